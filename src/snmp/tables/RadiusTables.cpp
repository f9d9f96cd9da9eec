/*
 * Defines the RADIUS and authentication-mode descriptor arrays declared in RadiusTables.h. Each
 * row gives an OID under AUTH, a label, a syntax and an access, and for enumerated INTEGERs the
 * address of an option list that names the values. The header declares the arrays without a bound,
 * so each array ends in a row whose OID and label are nullptr. RegistrySecurityMenus.cpp registers
 * the arrays by name, and each kind and index count there matches the header's notes.
 */
#include "RadiusTables.h"

#include "AgentManagementTables.h"
#include "SecurityMenuOptions.h"

// String literals join here, so AUTH ".1.1" becomes TRX_VENDOR_ARC ".12.3.1.1".
#define AUTH TRX_VENDOR_ARC ".12.3"

namespace {

// Keys are the INTEGER values, so for example 3 selects mac-based. The rows below store only the
// addresses of these lists, and those addresses are constants.
const KvOptionList AuthenticationModeOptions{{1, "none"}, {2, "port-based"}, {3, "mac-based"}};
const KvOptionList AuthenticationProtocolOptions{{1, "local"}, {2, "radius-eap"}};
const KvOptionList AuthorizedOptions{{1, "authorized"}, {2, "unauthorized"}};

} // namespace

// Three read-write scalars; the third uses the shared enabled/disabled list from the included
// headers.
const UISnmpVar AuthenticationModeSettingsVars[] = {
    {AUTH ".1.1", "Authentication Mode", Syntax::Integer, Access::ReadWrite, &AuthenticationModeOptions},
    {AUTH ".1.2", "Authentication Protocol", Syntax::Integer, Access::ReadWrite, &AuthenticationProtocolOptions},
    {AUTH ".1.3", "Forward EAPOL PDU", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {nullptr, nullptr, 0, 0},
};

// Timeout and Retransmit have no option list, so they are edited as plain integers. Their 1-255
// range appears only in the labels, and nothing in these rows checks it.
const UISnmpVar RadiusControlVars[] = {
    {AUTH ".2.1", "Timeout (1-255 sec)", Syntax::Integer, Access::ReadWrite},
    {AUTH ".2.2", "Retransmit (1-255)", Syntax::Integer, Access::ReadWrite},
    {AUTH ".2.3", "Accounting State", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {nullptr, nullptr, 0, 0},
};

// These are actions, not settings: each uses the none/start list, in which 2 starts the action.
const UISnmpVar RadiusCommandVars[] = {
    {AUTH ".7.1", "Clear Statistics", Syntax::Integer, Access::ReadWrite, &NoneStartOptions},
    {AUTH ".7.2", "Reauthenticate All Ports", Syntax::Integer, Access::ReadWrite, &NoneStartOptions},
    {AUTH ".7.3", "Initialize All Ports", Syntax::Integer, Access::ReadWrite, &NoneStartOptions},
    {nullptr, nullptr, 0, 0},
};

// The single Access::Index column comes first, which matches the registration as kind 3 with one
// index part.
const UISnmpVar RadiusServerVars[] = {
    {AUTH ".2.4.1.1", "Index", Syntax::Integer, Access::Index},
    {AUTH ".2.4.1.2", "IP Address", Syntax::IpAddress, Access::ReadWrite},
    {AUTH ".2.4.1.3", "Authentication Port", Syntax::Integer, Access::ReadWrite},
    {AUTH ".2.4.1.4", "Accounting Port", Syntax::Integer, Access::ReadWrite},
    {AUTH ".2.4.1.5", "State", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar RadiusAuthenticationInformationVars[] = {
    {AUTH ".3.1", "Invalid Server Addresses", Syntax::Counter32, Access::Read},
    {AUTH ".3.2", "Client Identifier", Syntax::DisplayString, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// These per-server statistics are read-only. Pending Requests is the only Gauge32, and Round Trip
// Time is in TimeTicks, which are hundredths of a second.
const UISnmpVar RadiusAuthenticationVars[] = {
    {AUTH ".3.3.1.1", "Server Index", Syntax::Integer, Access::Index},
    {AUTH ".3.3.1.2", "Server Address", Syntax::IpAddress, Access::Read},
    {AUTH ".3.3.1.3", "Server Port", Syntax::Integer, Access::Read},
    {AUTH ".3.3.1.4", "Round Trip Time", Syntax::TimeTicks, Access::Read},
    {AUTH ".3.3.1.5", "Access Requests", Syntax::Counter32, Access::Read},
    {AUTH ".3.3.1.6", "Access Retransmissions", Syntax::Counter32, Access::Read},
    {AUTH ".3.3.1.7", "Access Accepts", Syntax::Counter32, Access::Read},
    {AUTH ".3.3.1.8", "Access Rejects", Syntax::Counter32, Access::Read},
    {AUTH ".3.3.1.9", "Access Challenges", Syntax::Counter32, Access::Read},
    {AUTH ".3.3.1.10", "Malformed Access Responses", Syntax::Counter32, Access::Read},
    {AUTH ".3.3.1.11", "Bad Authenticators", Syntax::Counter32, Access::Read},
    {AUTH ".3.3.1.12", "Pending Requests", Syntax::Gauge32, Access::Read},
    {AUTH ".3.3.1.13", "Timeouts", Syntax::Counter32, Access::Read},
    {AUTH ".3.3.1.14", "Unknown Types", Syntax::Counter32, Access::Read},
    {AUTH ".3.3.1.15", "Packets Dropped", Syntax::Counter32, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// ReadableFormOf maps Syntax::MacAddress to the Mac form whatever the OID, so this MAC column
// needs no kReadableColumns entry.
const UISnmpVar RadiusAuthenticatedPortVars[] = {
    {AUTH ".8.1.1.1", "Port", Syntax::Integer, Access::Index},
    {AUTH ".8.1.1.2", "Authenticated State", Syntax::Integer, Access::Read, &AuthorizedOptions},
    {AUTH ".8.1.1.3", "User Name", Syntax::DisplayString, Access::Read},
    {AUTH ".8.1.1.4", "MAC Address", Syntax::MacAddress, Access::Read},
    {AUTH ".8.1.1.5", "Assigned VLAN", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};
