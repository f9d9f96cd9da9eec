/*
 * Builds the SSH user table and the two SSL scalar groups. Each OID is a prefix macro joined to a
 * suffix string at compile time, and the value names stay private to this file. Both macros are
 * undefined at the end so they go no further.
 */
#include "SecureAccessWindowTables.h"

#include "SecurityMenuOptions.h"

// Ends with a dot, so its suffixes carry none: SSH_USER "2" gives TRX_VENDOR_ARC ".12.6.4.1.1.2".
#define SSH_USER TRX_VENDOR_ARC ".12.6.4.1.1."
// Has no trailing dot, so each suffix opens with one, as SSL ".2.4" does.
#define SSL TRX_VENDOR_ARC ".12.7"

namespace {

const KvOptionList SshAuthModeOptions{{1, "hostbased"}, {2, "password"}, {3, "publickey"}};
const KvOptionList CertificateControlOptions{{1, "other"}, {2, "inactive"}, {3, "start"}, {4, "delete"}};
const KvOptionList CertificateStatusOptions{{1, "none"}, {2, "rsa"}, {3, "dsa"}};

} // namespace

// Entry order must follow the SshUser enum, from UserName 0 to HostIp 3. Inserting an entry shifts
// every later position the windows' rules use.
const UISnmpVar SshUserVars[] = {
    {SSH_USER "1", "UserName", Syntax::DisplayString, Access::Index},
    {SSH_USER "2", "Authtication Mode", Syntax::Integer, Access::ReadWrite, &SshAuthModeOptions},
    {SSH_USER "3", "Host Name", Syntax::DisplayString, Access::ReadWrite},
    {SSH_USER "4", "Host IP", Syntax::IpAddress, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar SslManagementVars[] = {
    {SSL ".1.1", "Status Admin", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {SSL ".1.2", "Cipher Suites", Syntax::Bits, Access::ReadWrite},
    {SSL ".1.3", "Cache Timeout", Syntax::Gauge32, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// Order matches CertificateFile, from IpAddress 0 to ShowStatus 4.
const UISnmpVar CertificateFileVars[] = {
    {SSL ".2.1", "Certificate File IP Address", Syntax::IpAddress, Access::ReadWrite},
    {SSL ".2.2", "Certificate File Path", Syntax::DisplayString, Access::ReadWrite},
    {SSL ".2.3", "Certificate Key File Path", Syntax::DisplayString, Access::ReadWrite},
    {SSL ".2.4", "Certificate File Control", Syntax::Integer, Access::ReadWrite, &CertificateControlOptions},
    {SSL ".2.5", "Certificate File Show Status", Syntax::Integer, Access::Read, &CertificateStatusOptions},
    {nullptr, nullptr, 0, 0},
};
#undef SSL
#undef SSH_USER
