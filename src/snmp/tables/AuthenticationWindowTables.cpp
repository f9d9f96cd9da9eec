/*
 * Describes the columns of the authentication windows: the login and enable method lists, the
 * authentication servers, the members of server groups and the 802.1X diagnostics per station.
 * Each array gives one entry per column with its OID, label, syntax, access and optional value
 * list, closed by an all-null entry. One macro builds both method lists, so they keep the same
 * column layout and differ only in OID prefix, method value list and status label.
 */
#include "AuthenticationWindowTables.h"

#include "AclMaskTables.h"

// AAC is the authentication group prefix and DIAG the column prefix of the diagnostics entry; both
// are undefined at the end of the file.
#define AAC TRX_VENDOR_ARC ".12.5"
#define DIAG TRX_VENDOR_ARC ".12.3.6.3.1."

namespace {

// Login offers code 6 for local and has no 7, while the enable list below has 7 (local-enable) and
// no 6, so local login and local enable use different codes.
const KvOptionList LoginMethodTypeOptions{{1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "RADIUS"},
                                          {5, "server-group"}, {6, "local"}, {8, "none"}, {9, "other"}};
const KvOptionList EnableMethodTypeOptions{{1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "RADIUS"},
                                           {5, "server-group"}, {7, "local-enable"}, {8, "none"}, {9, "other"}};
// Only the first four method codes, without server-group, local, none or other.
const KvOptionList AuthProtocolOptions{{1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "RADIUS"}};
// A server group member's Row State takes add or delete rather than a RowStatus value.
const KvOptionList AddDeleteOptions{{1, "add"}, {2, "delete"}};

} // namespace

// Expands to a whole brace initializer: the list name as index, four pairs of method type and
// server group sharing one value list, and a status column at .10 using RowStatusGoDestroyOptions.
// STATUS only sets that column's label.
#define METHOD_LIST(ENTRY, TYPES, STATUS)                                                                   \
    {                                                                                                         \
        {ENTRY ".1", "Method List Name", Syntax::DisplayString, Access::Index},                              \
        {ENTRY ".2", "Method1 Type", Syntax::Integer, Access::ReadWrite, &TYPES},                             \
        {ENTRY ".3", "Method1 Server Group", Syntax::DisplayString, Access::ReadWrite},                       \
        {ENTRY ".4", "Method2 Type", Syntax::Integer, Access::ReadWrite, &TYPES},                             \
        {ENTRY ".5", "Method2 Server Group", Syntax::DisplayString, Access::ReadWrite},                       \
        {ENTRY ".6", "Method3 Type", Syntax::Integer, Access::ReadWrite, &TYPES},                             \
        {ENTRY ".7", "Method3 Server Group", Syntax::DisplayString, Access::ReadWrite},                       \
        {ENTRY ".8", "Method4 Type", Syntax::Integer, Access::ReadWrite, &TYPES},                             \
        {ENTRY ".9", "Method4 Server Group", Syntax::DisplayString, Access::ReadWrite},                       \
        {ENTRY ".10", STATUS, Syntax::Integer, Access::ReadWrite, &RowStatusGoDestroyOptions},                \
        {nullptr, nullptr, 0, 0},                                                                             \
    }

// Login labels column .10 Row Status, while enable labels the same column Method List Row Status.
const UISnmpVar LoginMethodListVars[] = METHOD_LIST(AAC ".3.1", LoginMethodTypeOptions, "Row Status");
const UISnmpVar EnableMethodListVars[] = METHOD_LIST(AAC ".4.1", EnableMethodTypeOptions, "Method List Row Status");
#undef METHOD_LIST

// Rows are keyed by server IP address and protocol, so one address can hold a separate row for
// each protocol.
const UISnmpVar ServerInformationVars[] = {
    {AAC ".10.1.1", "IP Address", Syntax::IpAddress, Access::Index},
    {AAC ".10.1.2", "Authtication Protocol", Syntax::Integer, Access::Index, &AuthProtocolOptions},
    {AAC ".10.1.3", "Authtication Port", Syntax::Integer, Access::ReadWrite},
    {AAC ".10.1.4", "Authtication Key", Syntax::DisplayString, Access::ReadWrite},
    {AAC ".10.1.5", "Timeout", Syntax::Integer, Access::ReadWrite},
    {AAC ".10.1.6", "Retry Count", Syntax::Integer, Access::ReadWrite},
    {AAC ".10.1.7", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusGoDestroyOptions},
    {nullptr, nullptr, 0, 0},
};

// Three index parts (group name, server IP and protocol); membership changes only through Row
// State.
const UISnmpVar ServerGroupMemberVars[] = {
    {AAC ".12.1.1", "Group Name", Syntax::DisplayString, Access::Index},
    {AAC ".12.1.2", "IP Address", Syntax::IpAddress, Access::Index},
    {AAC ".12.1.3", "Auth Protocol", Syntax::Integer, Access::Index, &AuthProtocolOptions},
    {AAC ".12.1.4", "Row State", Syntax::Integer, Access::ReadWrite, &AddDeleteOptions},
    {nullptr, nullptr, 0, 0},
};

// Laid out like MacStatisticVars: the MAC and port index parts have no column of their own and
// carry no OID, and the 18 counters follow from position 2.
const UISnmpVar MacAuthDiagnosticsVars[] = {
    {"", "PAE MAC Address", Syntax::MacAddress, Access::Index},
    {"", "PAE Port Number", Syntax::Integer, Access::Index},
    {DIAG "1", "Enters Connecting", Syntax::Counter32, Access::Read},
    {DIAG "2", "EAP Logoffs While Connecting", Syntax::Counter32, Access::Read},
    {DIAG "3", "Enters Authenticating", Syntax::Counter32, Access::Read},
    {DIAG "4", "Authtication Success While Authenticating", Syntax::Counter32, Access::Read},
    {DIAG "5", "Authtication Timeouts While Authenticating", Syntax::Counter32, Access::Read},
    {DIAG "6", "Authtication Fail While Authenticating", Syntax::Counter32, Access::Read},
    {DIAG "7", "Authtication Reauths While Authenticating", Syntax::Counter32, Access::Read},
    {DIAG "8", "Authtication EAP Starts While Authenticating", Syntax::Counter32, Access::Read},
    {DIAG "9", "Authtication EAP Logoff While Authenticating", Syntax::Counter32, Access::Read},
    {DIAG "10", "Authtication Reauths While Authenticated", Syntax::Counter32, Access::Read},
    {DIAG "11", "Authtication Eap Starts While Authenticated", Syntax::Counter32, Access::Read},
    {DIAG "12", "Authtication Eap Logoff While Authenticated", Syntax::Counter32, Access::Read},
    {DIAG "13", "Backend Responses", Syntax::Counter32, Access::Read},
    {DIAG "14", "Backend Access Challenges", Syntax::Counter32, Access::Read},
    {DIAG "15", "Backend Other Requests To Supplicant", Syntax::Counter32, Access::Read},
    {DIAG "16", "Backend NonNak Responses From Supplicant", Syntax::Counter32, Access::Read},
    {DIAG "17", "Backend Authtication Successes", Syntax::Counter32, Access::Read},
    {DIAG "18", "Backend Authtication Fails", Syntax::Counter32, Access::Read},
    {nullptr, nullptr, 0, 0},
};
#undef DIAG
#undef AAC
