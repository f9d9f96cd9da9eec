/*
 * Defines the 802.1X windows' column lists. The port tables come from the standard PAE MIB, and
 * the per-host state and session tables from the device's own MAC-based branch. File-local option
 * lists decode the enumerated columns; the Host variants carry the same numbers as their standard
 * counterparts but hyphenated labels. Every per-port array reuses the port table's port number
 * column as its index, and the host arrays are keyed by MAC address and port through index columns
 * with empty OIDs. Each array ends with an all-null entry.
 */
#include "Dot1xTables.h"

#include "SecurityMenuOptions.h"

// Root of the 802.1X PAE MIB objects; column OIDs are built by appending to it, e.g. PAE
// ".2.1.1.6" for Controlled Port Control.
#define PAE "1.0.8802.1.1.1.1"
// Vendor branch for the per-host tables: .1.1 holds state and .4.1 holds sessions.
#define MAC_AUTH TRX_VENDOR_ARC ".12.3.6"

namespace {

// TruthValue encoding: 1 is true and 2 is false, so a zero read would match no label.
const KvOptionList TruthOptions{{1, "true"}, {2, "false"}};
const KvOptionList PaeStateOptions{{1, "initialize"},     {2, "disconnected"}, {3, "connecting"}, {4, "authenticating"},
                                   {5, "authenticated"},  {6, "aborting"},     {7, "held"},       {8, "forceAuth"},
                                   {9, "forceUnauth"},    {10, "restart"}};
// Eight backend states; HostBackendStateOptions below stops at 7, with no ignore.
const KvOptionList BackendStateOptions{{1, "request"}, {2, "response"}, {3, "success"},    {4, "fail"},
                                       {5, "timeout"}, {6, "idle"},     {7, "initialize"}, {8, "ignore"}};
// Starts at 0, not 1: 0 is both directions and 1 is inbound only.
const KvOptionList ControlledDirectionsOptions{{0, "both"}, {1, "in"}};
const KvOptionList PortStatusOptions{{1, "authorized"}, {2, "unauthorized"}};
const KvOptionList PortControlOptions{{1, "forceUnauthorized"}, {2, "auto"}, {3, "forceAuthorized"}};
const KvOptionList AuthenticMethodOptions{{1, "remoteAuthServer"}, {2, "localAuthServer"}};
// Values need not be contiguous: 999 marks a session that has not ended, after causes 1 to 7.
const KvOptionList TerminateCauseOptions{
    {1, "supplicantLogoff"},       {2, "portFailure"}, {3, "supplicantRestart"}, {4, "reauthFailed"},
    {5, "authControlForceUnauth"}, {6, "portReInit"},  {7, "portAdminDisabled"}, {999, "notTerminatedYet"}};

// The same values as the device's own MIB names them.
const KvOptionList HostPaeStateOptions{{1, "initialize"},    {2, "disconnected"}, {3, "connecting"},
                                       {4, "authenticating"}, {5, "authenticated"}, {6, "aborting"},
                                       {7, "held"},           {8, "force-auth"},    {9, "force-unauth"}};
// The host list lacks value 8, so a host row reporting it has no label here.
const KvOptionList HostBackendStateOptions{{1, "request"}, {2, "response"}, {3, "success"},   {4, "fail"},
                                           {5, "timeout"}, {6, "idle"},     {7, "initialize"}};
const KvOptionList HostAuthenticMethodOptions{{1, "remote-auth-server"}, {2, "local-auth-server"}};
// Same codes as TerminateCauseOptions, including 999, with hyphenated labels.
const KvOptionList HostTerminateCauseOptions{
    {1, "supplicant-logoff"},         {2, "port-failure"}, {3, "supplicant-restart"},  {4, "reauth-failed"},
    {5, "auth-control-force-unauth"}, {6, "port-reinit"},  {7, "port-admin-disabled"}, {999, "not-terminated-yet"}};

} // namespace

// Kind 0 window with a single scalar, the system-wide auth control switch.
const UISnmpVar Dot1xConfigurationVars[] = {
    {PAE ".1.1", "System Auth Control", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {nullptr, nullptr, 0, 0},
};

// Protocol Version and Capabilities are read only. Initialize and Reauthenticate are writable and
// take 1 for true, 2 for false.
const UISnmpVar Dot1xPortVars[] = {
    {PAE ".1.2.1.1", "Port Number", Syntax::Integer, Access::Index},
    {PAE ".1.2.1.2", "Protocol Version", Syntax::Gauge32, Access::Read},
    {PAE ".1.2.1.3", "Capabilities", Syntax::Bits, Access::Read},
    {PAE ".1.2.1.4", "Initialize", Syntax::Integer, Access::ReadWrite, &TruthOptions},
    {PAE ".1.2.1.5", "Reauthenticate", Syntax::Integer, Access::ReadWrite, &TruthOptions},
    {nullptr, nullptr, 0, 0},
};

// Although its columns sit under .2.1.1, the index is the port number column of the .1.2.1 port
// table, so both windows key rows identically.
const UISnmpVar Dot1xPortConfigurationVars[] = {
    {PAE ".1.2.1.1", "Port Number", Syntax::Integer, Access::Index},
    {PAE ".2.1.1.1", "PAE State", Syntax::Integer, Access::Read, &PaeStateOptions},
    {PAE ".2.1.1.2", "Backend Auth State", Syntax::Integer, Access::Read, &BackendStateOptions},
    {PAE ".2.1.1.3", "Admin Controlled Directions", Syntax::Integer, Access::ReadWrite, &ControlledDirectionsOptions},
    {PAE ".2.1.1.4", "Oper Controlled Directions", Syntax::Integer, Access::Read, &ControlledDirectionsOptions},
    {PAE ".2.1.1.5", "Controlled Port Status", Syntax::Integer, Access::Read, &PortStatusOptions},
    {PAE ".2.1.1.6", "Controlled Port Control", Syntax::Integer, Access::ReadWrite, &PortControlOptions},
    {PAE ".2.1.1.7", "Quiet Period", Syntax::Gauge32, Access::ReadWrite},
    {PAE ".2.1.1.8", "TX Period", Syntax::Gauge32, Access::ReadWrite},
    {PAE ".2.1.1.9", "Supplicant Timeout", Syntax::Gauge32, Access::ReadWrite},
    {PAE ".2.1.1.10", "Server Timeout", Syntax::Gauge32, Access::ReadWrite},
    {PAE ".2.1.1.11", "Max Request", Syntax::Gauge32, Access::ReadWrite},
    {PAE ".2.1.1.12", "ReAuth Period", Syntax::Gauge32, Access::ReadWrite},
    {PAE ".2.1.1.13", "ReAuth Enabled", Syntax::Integer, Access::ReadWrite, &TruthOptions},
    {PAE ".2.1.1.14", "Key TX Enabled", Syntax::Integer, Access::ReadWrite, &TruthOptions},
    {nullptr, nullptr, 0, 0},
};

// EAPOL frame counters per port, all read only; the last frame source decodes as a MAC address.
const UISnmpVar Dot1xPortStatisticsVars[] = {
    {PAE ".1.2.1.1", "Port Number", Syntax::Integer, Access::Index},
    {PAE ".2.2.1.1", "EAPOL Frames RX", Syntax::Counter32, Access::Read},
    {PAE ".2.2.1.2", "EAPOL Frames TX", Syntax::Counter32, Access::Read},
    {PAE ".2.2.1.3", "EAPOL Start Frames RX", Syntax::Counter32, Access::Read},
    {PAE ".2.2.1.4", "EAPOL Logoff Frames RX", Syntax::Counter32, Access::Read},
    {PAE ".2.2.1.5", "EAPOL Response ID Frames RX", Syntax::Counter32, Access::Read},
    {PAE ".2.2.1.6", "EAPOL Response Frames RX", Syntax::Counter32, Access::Read},
    {PAE ".2.2.1.7", "EAPOL Request ID Frames TX", Syntax::Counter32, Access::Read},
    {PAE ".2.2.1.8", "EAPOL Request Frames TX", Syntax::Counter32, Access::Read},
    {PAE ".2.2.1.9", "Invalid EAPOL Frames RX", Syntax::Counter32, Access::Read},
    {PAE ".2.2.1.10", "EAP Length Error Frames RX", Syntax::Counter32, Access::Read},
    {PAE ".2.2.1.11", "Last EAPOL Frame Version", Syntax::Gauge32, Access::Read},
    {PAE ".2.2.1.12", "Last EAPOL Frame Source", Syntax::MacAddress, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Eighteen read-only state machine and backend counters per port.
const UISnmpVar Dot1xPortDiagnosticsVars[] = {
    {PAE ".1.2.1.1", "Port Number", Syntax::Integer, Access::Index},
    {PAE ".2.3.1.1", "Enters Connecting", Syntax::Counter32, Access::Read},
    {PAE ".2.3.1.2", "EAP Logoffs While Connecting", Syntax::Counter32, Access::Read},
    {PAE ".2.3.1.3", "Enters Authenticating", Syntax::Counter32, Access::Read},
    {PAE ".2.3.1.4", "Success While Authenticating", Syntax::Counter32, Access::Read},
    {PAE ".2.3.1.5", "Timeouts While Authenticating", Syntax::Counter32, Access::Read},
    {PAE ".2.3.1.6", "Fail While Authenticating", Syntax::Counter32, Access::Read},
    {PAE ".2.3.1.7", "Reauths While Authenticating", Syntax::Counter32, Access::Read},
    {PAE ".2.3.1.8", "EAP Starts While Authenticating", Syntax::Counter32, Access::Read},
    {PAE ".2.3.1.9", "EAP Logoff While Authenticating", Syntax::Counter32, Access::Read},
    {PAE ".2.3.1.10", "Reauths While Authenticated", Syntax::Counter32, Access::Read},
    {PAE ".2.3.1.11", "EAP Starts While Authenticated", Syntax::Counter32, Access::Read},
    {PAE ".2.3.1.12", "EAP Logoff While Authenticated", Syntax::Counter32, Access::Read},
    {PAE ".2.3.1.13", "Backend Responses", Syntax::Counter32, Access::Read},
    {PAE ".2.3.1.14", "Backend Access Challenges", Syntax::Counter32, Access::Read},
    {PAE ".2.3.1.15", "Backend Other Requests To Supplicant", Syntax::Counter32, Access::Read},
    {PAE ".2.3.1.16", "Backend NonNak Responses From Supplicant", Syntax::Counter32, Access::Read},
    {PAE ".2.3.1.17", "Backend Auth Successes", Syntax::Counter32, Access::Read},
    {PAE ".2.3.1.18", "Backend Auth Fails", Syntax::Counter32, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Octet counts use Counter64 and frame counts Counter32. Authentic Method and Terminate Cause
// decode through the standard labels.
const UISnmpVar Dot1xPortSessionStatisticsVars[] = {
    {PAE ".1.2.1.1", "Port Number", Syntax::Integer, Access::Index},
    {PAE ".2.4.1.1", "Session Octets RX", Syntax::Counter64, Access::Read},
    {PAE ".2.4.1.2", "Session Octets TX", Syntax::Counter64, Access::Read},
    {PAE ".2.4.1.3", "Session Frames RX", Syntax::Counter32, Access::Read},
    {PAE ".2.4.1.4", "Session Frames TX", Syntax::Counter32, Access::Read},
    {PAE ".2.4.1.5", "Session ID", Syntax::DisplayString, Access::Read},
    {PAE ".2.4.1.6", "Authentic Method", Syntax::Integer, Access::Read, &AuthenticMethodOptions},
    {PAE ".2.4.1.7", "Session Time", Syntax::TimeTicks, Access::Read},
    {PAE ".2.4.1.8", "Terminate Cause", Syntax::Integer, Access::Read, &TerminateCauseOptions},
    {PAE ".2.4.1.9", "User Name", Syntax::DisplayString, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Both index columns have empty OIDs: the MAC address and port number form the row index without
// being columns. Every data column is read only and decodes through the Host option lists or
// PortStatusOptions.
const UISnmpVar Dot1xStateVars[] = {
    {"", "PAE MAC Address", Syntax::MacAddress, Access::Index},
    {"", "PAE Port Number", Syntax::Integer, Access::Index},
    {MAC_AUTH ".1.1.1", "Auth PAE State", Syntax::Integer, Access::Read, &HostPaeStateOptions},
    {MAC_AUTH ".1.1.2", "Backend State", Syntax::Integer, Access::Read, &HostBackendStateOptions},
    {MAC_AUTH ".1.1.3", "Port Status", Syntax::Integer, Access::Read, &PortStatusOptions},
    {MAC_AUTH ".1.1.4", "VLAN ID", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Same index pair as the state table; the columns mirror the per-port session table but use the
// Host label lists.
const UISnmpVar Dot1xSessionInformationVars[] = {
    {"", "PAE MAC Address", Syntax::MacAddress, Access::Index},
    {"", "PAE Port Number", Syntax::Integer, Access::Index},
    {MAC_AUTH ".4.1.1", "Session Octets RX", Syntax::Counter64, Access::Read},
    {MAC_AUTH ".4.1.2", "Session Octets TX", Syntax::Counter64, Access::Read},
    {MAC_AUTH ".4.1.3", "Session Frames RX", Syntax::Counter32, Access::Read},
    {MAC_AUTH ".4.1.4", "Session Frames TX", Syntax::Counter32, Access::Read},
    {MAC_AUTH ".4.1.5", "Session ID", Syntax::DisplayString, Access::Read},
    {MAC_AUTH ".4.1.6", "Authentic Method", Syntax::Integer, Access::Read, &HostAuthenticMethodOptions},
    {MAC_AUTH ".4.1.7", "Session Time", Syntax::TimeTicks, Access::Read},
    {MAC_AUTH ".4.1.8", "Terminate Cause", Syntax::Integer, Access::Read, &HostTerminateCauseOptions},
    {MAC_AUTH ".4.1.9", "User Name", Syntax::DisplayString, Access::Read},
    {nullptr, nullptr, 0, 0},
};
