/*
 * Constant descriptor tables for the vendor's AAC and SSH subtrees, plus one table for the Bastion
 * engine. Each table is a null-terminated array of UISnmpVar records giving OID, label, type code,
 * access bits and, for enumerated integers, an option list that turns agent values into labels.
 * The two option lists kept local to this file serve only the server protocol and rekey columns.
 * The shared lists come from the included headers. The arrays are read-only data and are walked
 * with CountDescriptors.
 */
#include "AacSshTables.h"

#include "AgentManagementTables.h"
#include "SecurityMenuOptions.h"

// Adjacent string literals concatenate at compile time, so AAC ".2.1" becomes TRX_VENDOR_ARC
// ".12.5.2.1" and SSH ".1.3" becomes TRX_VENDOR_ARC ".12.6.1.3".
#define AAC TRX_VENDOR_ARC ".12.5"
#define SSH TRX_VENDOR_ARC ".12.6"

namespace {

// 0: no server in this slot of the group.
const KvOptionList ServerProtocolOptions{{0, "none"}, {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "RADIUS"}};
// The agent's codes 1 to 4 map to these labels, so a value of 4 is displayed as never.
const KvOptionList RekeyTimeoutOptions{{1, "10min"}, {2, "30min"}, {3, "60min"}, {4, "never"}};

} // namespace

// Every table ends with a record whose Oid is null, and CountDescriptors stops there. Without it
// the count would run past the array. Here the count is 1.
const UISnmpVar AacControlVars[] = {
    {AAC ".1.1", "Authentication Status", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {nullptr, nullptr, 0, 0},
};

// The ranges in the labels are text only: nothing in the table limits what may be entered. The
// first four entries are read-only counts, and only the last two carry Write.
const UISnmpVar AacInformationVars[] = {
    {AAC ".2.1", "Login Method Lists", Syntax::Integer, Access::Read},
    {AAC ".2.2", "Enable Method Lists", Syntax::Integer, Access::Read},
    {AAC ".2.3", "Server Groups", Syntax::Integer, Access::Read},
    {AAC ".2.4", "Server Hosts", Syntax::Integer, Access::Read},
    {AAC ".2.5", "Response Timeout (1-255 sec)", Syntax::Integer, Access::ReadWrite},
    {AAC ".2.6", "User Attempts (1-255)", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// All eight entries are writable DisplayString columns under ".7.1", one login and one enable list
// for each of console, Telnet, SSH and HTTP.
const UISnmpVar AppAuthticationMethodGroupVars[] = {
    {AAC ".7.1.1", "Console Login Method List", Syntax::DisplayString, Access::ReadWrite},
    {AAC ".7.1.2", "Console Enable Method List", Syntax::DisplayString, Access::ReadWrite},
    {AAC ".7.1.3", "Telnet Login Method List", Syntax::DisplayString, Access::ReadWrite},
    {AAC ".7.1.4", "Telnet Enable Method List", Syntax::DisplayString, Access::ReadWrite},
    {AAC ".7.1.5", "SSH Login Method List", Syntax::DisplayString, Access::ReadWrite},
    {AAC ".7.1.6", "SSH Enable Method List", Syntax::DisplayString, Access::ReadWrite},
    {AAC ".7.1.7", "HTTP Login Method List", Syntax::DisplayString, Access::ReadWrite},
    {AAC ".7.1.8", "HTTP Enable Method List", Syntax::DisplayString, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// Group Name is the only index column and has no Read bit. It also lacks the Implied bit, so it is
// not treated as an implied-length index. Eight slots follow, each an IpAddress and a protocol,
// and protocol 0 labels an unused slot "none". The last column uses RowStatusOptions.
const UISnmpVar AacServerVars[] = {
    {AAC ".9.1.1", "Group Name", Syntax::DisplayString, Access::Index},
    {AAC ".9.1.2", "Server1 IP Address", Syntax::IpAddress, Access::ReadWrite},
    {AAC ".9.1.3", "Server1 Protocol", Syntax::Integer, Access::ReadWrite, &ServerProtocolOptions},
    {AAC ".9.1.4", "Server2 IP Address", Syntax::IpAddress, Access::ReadWrite},
    {AAC ".9.1.5", "Server2 Protocol", Syntax::Integer, Access::ReadWrite, &ServerProtocolOptions},
    {AAC ".9.1.6", "Server3 IP Address", Syntax::IpAddress, Access::ReadWrite},
    {AAC ".9.1.7", "Server3 Protocol", Syntax::Integer, Access::ReadWrite, &ServerProtocolOptions},
    {AAC ".9.1.8", "Server4 IP Address", Syntax::IpAddress, Access::ReadWrite},
    {AAC ".9.1.9", "Server4 Protocol", Syntax::Integer, Access::ReadWrite, &ServerProtocolOptions},
    {AAC ".9.1.10", "Server5 IP Address", Syntax::IpAddress, Access::ReadWrite},
    {AAC ".9.1.11", "Server5 Protocol", Syntax::Integer, Access::ReadWrite, &ServerProtocolOptions},
    {AAC ".9.1.12", "Server6 IP Address", Syntax::IpAddress, Access::ReadWrite},
    {AAC ".9.1.13", "Server6 Protocol", Syntax::Integer, Access::ReadWrite, &ServerProtocolOptions},
    {AAC ".9.1.14", "Server7 IP Address", Syntax::IpAddress, Access::ReadWrite},
    {AAC ".9.1.15", "Server7 Protocol", Syntax::Integer, Access::ReadWrite, &ServerProtocolOptions},
    {AAC ".9.1.16", "Server8 IP Address", Syntax::IpAddress, Access::ReadWrite},
    {AAC ".9.1.17", "Server8 Protocol", Syntax::Integer, Access::ReadWrite, &ServerProtocolOptions},
    {AAC ".9.1.18", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// As with the AAC limits, the ranges given in these labels are not enforced by the descriptors.
const UISnmpVar SshManagementVars[] = {
    {SSH ".1.1", "SSH Server Status", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {SSH ".1.2", "SSH Version", Syntax::DisplayString, Access::Read},
    {SSH ".1.3", "Max Auth Fail Attempts (2-20)", Syntax::Integer, Access::ReadWrite},
    {SSH ".1.4", "Rekey Timeout", Syntax::Integer, Access::ReadWrite, &RekeyTimeoutOptions},
    {SSH ".1.5", "Max Session (1-8)", Syntax::Integer, Access::ReadWrite},
    {SSH ".1.6", "Connection Timeout (120-600 sec)", Syntax::Integer, Access::ReadWrite},
    {SSH ".1.7", "Listened Port", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// All fourteen algorithm switches share EnabledDisabledOptions, so each shows the same two labels.
const UISnmpVar SshAlgorithmControlVars[] = {
    {SSH ".3.1.1", "3DES Encryption", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {SSH ".3.1.2", "AES128 Encryption", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {SSH ".3.1.3", "AES192 Encryption", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {SSH ".3.1.4", "AES256 Encryption", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {SSH ".3.1.5", "Arcfour Encryption", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {SSH ".3.1.6", "Blowfish Encryption", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {SSH ".3.1.7", "Cast128 Encryption", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {SSH ".3.1.8", "Twofish128 Encryption", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {SSH ".3.1.9", "Twofish192 Encryption", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {SSH ".3.1.10", "Twofish256 Encryption", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {SSH ".3.1.11", "HMAC-MD5 Data Integrity", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {SSH ".3.1.12", "HMAC-SHA1 Data Integrity", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {SSH ".3.1.13", "RSA Public Key", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {SSH ".3.1.14", "DSA Public Key", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {nullptr, nullptr, 0, 0},
};

// The three SSH authentication methods are switched through the same shared option list as the
// algorithms.
const UISnmpVar SshAuthenticationMethodVars[] = {
    {SSH ".3.2.1", "Host-Based Authentication", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {SSH ".3.2.2", "Password Authentication", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {SSH ".3.2.3", "Public Key Authentication", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {nullptr, nullptr, 0, 0},
};

// The OIDs are spelled out under ".12.19" instead of through a macro. The state column uses
// DisabledEnabledOptions, a different list from the EnabledDisabledOptions used elsewhere. The
// Counter32 entry is read-only.
const UISnmpVar BastionGlobalManagementVars[] = {
    {TRX_VENDOR_ARC ".12.19.1.1", "Bastion Engine State", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {TRX_VENDOR_ARC ".12.19.1.2", "Exhausted Mode Entries", Syntax::Counter32, Access::Read},
    {nullptr, nullptr, 0, 0},
};
