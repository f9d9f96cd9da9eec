/*
 * Describes the clock, network time, summer time, time range, syslog host, SMTP, update file and
 * DHCP relay variables as null-terminated UISnmpVar arrays. Alongside them are the option lists
 * that map their integer values to names. The position enums in the header index into these
 * arrays, so an entry moved or removed here must be matched by a change to its enum. Summer time
 * is split into three arrays, so its status, its repeating schedule and its annual schedule can
 * each be read and written apart.
 */
#include "SystemTimeLogTables.h"

#include "BasicMenuOptions.h"

namespace {

// These lists have internal linkage and are reached only through the option pointers of the arrays
// below. Their first values differ: TimeSourceOptions starts at 0, SyslogSeverityOptions at 1, and
// TransferTypeOptions and LoadTypeOptions at 2.
const KvOptionList TimeSourceOptions{{0, "system"}, {1, "server1"}, {2, "server2"}};
const KvOptionList SummerTimeStatusOptions{{0, "disable"}, {1, "repeating"}, {2, "annual"}};
const KvOptionList SyslogFacilityOptions{{0, "local0"}, {1, "local1"}, {2, "local2"}, {3, "local3"},
                                         {4, "local4"}, {5, "local5"}, {6, "local6"}, {7, "local7"}};
const KvOptionList SyslogSeverityOptions{{1, "all"}, {2, "warning"}, {3, "informational"}};
const KvOptionList SendTestOptions{{1, "send"}, {2, "noAction"}};
const KvOptionList TransferTypeOptions{{2, "network-load"}, {3, "out-of-band-load"}};
const KvOptionList LoadTypeOptions{{2, "upload"}, {3, "download"}};
const KvOptionList FileControlOptions{{2, "inactive"}, {3, "start"}, {4, "delete"}, {5, "config-as-bootup-fw"}};

} // namespace

// TIME has no trailing dot, so each entry adds its own leading dot and sub-arc, as in TIME
// ".11.1".
#define TIME TRX_VENDOR_ARC ".12.10"
// The clock label carries an example of the expected date format. Current Clock is the only
// writable entry.
const UISnmpVar CurrentTimeVars[] = {
    {TIME ".1", "Time Capacity", Syntax::Bits, Access::Read},
    {TIME ".2", "Current Clock(Example 1992-5-26,13:30:15.0)", Syntax::DateAndTime, Access::ReadWrite},
    {TIME ".3", "Clock Reset On Reboot", Syntax::Integer, Access::Read, &TrueFalseOptions},
    {nullptr, nullptr, 0, 0},
};

// Time Source is the only read-only entry here. The 30-99999 range appears only in the label and
// is not checked in this table.
const UISnmpVar NetworkTimeVars[] = {
    {TIME ".11.1", "Network Time State", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {TIME ".11.2", "Time Source", Syntax::Integer, Access::Read, &TimeSourceOptions},
    {TIME ".11.3", "Server1 IP Address", Syntax::IpAddress, Access::ReadWrite},
    {TIME ".11.4", "Server2 IP Address", Syntax::IpAddress, Access::ReadWrite},
    {TIME ".11.5", "Poll Interval (30-99999 sec)", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar SummerTimeStatusVars[] = {
    {TIME ".12.1", "Summer Time Status", Syntax::Integer, Access::ReadWrite, &SummerTimeStatusOptions},
    {TIME ".12.2", "Summer Time Offset", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// Start and end are raw octet strings: six octets each for the repeating schedule, and four each
// for the annual one below.
const UISnmpVar SummerTimeRepeatVars[] = {
    {TIME ".12.3", "Repeat Summer Time Start", Syntax::OctetString, Access::ReadWrite},
    {TIME ".12.4", "Repeat Summer Time End", Syntax::OctetString, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar SummerTimeAnnualVars[] = {
    {TIME ".12.5", "Annual Summer Time Start", Syntax::OctetString, Access::ReadWrite},
    {TIME ".12.6", "Annual Summer Time End", Syntax::OctetString, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};
#undef TIME

#define RANGE TRX_VENDOR_ARC ".12.50.3.1.1."
// Indexed by the range name itself, a display string. Rows are created or removed through Status.
const UISnmpVar TimeRangeVars[] = {
    {RANGE "1", "Range Name", Syntax::DisplayString, Access::Index},
    {RANGE "2", "Select Days", Syntax::DisplayString, Access::ReadWrite},
    {RANGE "3", "Start Time", Syntax::DisplayString, Access::ReadWrite},
    {RANGE "4", "End Time", Syntax::DisplayString, Access::ReadWrite},
    {RANGE "5", "Status", Syntax::Integer, Access::ReadWrite, &ShortRowStatusOptions},
    {nullptr, nullptr, 0, 0},
};
#undef RANGE

#define HOST TRX_VENDOR_ARC ".12.12.2.1."
const UISnmpVar SyslogHostVars[] = {
    {HOST "1", "Server Index", Syntax::Integer, Access::Index},
    {HOST "2", "IP Address", Syntax::IpAddress, Access::ReadWrite},
    {HOST "3", "Facility", Syntax::Integer, Access::ReadWrite, &SyslogFacilityOptions},
    {HOST "4", "Severity", Syntax::Integer, Access::ReadWrite, &SyslogSeverityOptions},
    {HOST "5", "UDP Port", Syntax::Integer, Access::ReadWrite},
    {HOST "6", "State", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {HOST "7", "Row Status", Syntax::Integer, Access::ReadWrite, &ShortRowStatusOptions},
    {nullptr, nullptr, 0, 0},
};
#undef HOST

#define SMTP TRX_VENDOR_ARC ".12.29.1."
// The last entry is an action, not a setting: writing 1 (send) sends, while 2 is noAction.
const UISnmpVar SmtpControlVars[] = {
    {SMTP "1", "SMTP Status", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {SMTP "2", "SMTP Server Address", Syntax::IpAddress, Access::ReadWrite},
    {SMTP "3", "SMTP Server Port", Syntax::Integer, Access::ReadWrite},
    {SMTP "4", "SMTP Self Mail Address", Syntax::DisplayString, Access::ReadWrite},
    {SMTP "5", "SMTP Test Messsage Subject", Syntax::DisplayString, Access::ReadWrite},
    {SMTP "6", "SMTP Test Message Content", Syntax::DisplayString, Access::ReadWrite},
    {SMTP "7", "SMTP Send Test Message", Syntax::Integer, Access::ReadWrite, &SendTestOptions},
    {nullptr, nullptr, 0, 0},
};
#undef SMTP

#define FILE_ENTRY TRX_VENDOR_ARC ".12.1.2.1.1."
// There is no column 11, so the last entry, UpdateFile::Ipv6Address at position 10, has OID .12.
const UISnmpVar UpdateFileVars[] = {
    {FILE_ENTRY "1", "File Index", Syntax::Integer, Access::Index},
    {FILE_ENTRY "2", "File Description", Syntax::DisplayString, Access::ReadWrite},
    {FILE_ENTRY "3", "File Address", Syntax::IpAddress, Access::ReadWrite},
    {FILE_ENTRY "4", "File Transfer Type", Syntax::Integer, Access::ReadWrite, &TransferTypeOptions},
    {FILE_ENTRY "5", "File", Syntax::DisplayString, Access::ReadWrite},
    {FILE_ENTRY "6", "File Locate ID", Syntax::Integer, Access::ReadWrite},
    {FILE_ENTRY "7", "File Load Type", Syntax::Integer, Access::ReadWrite, &LoadTypeOptions},
    {FILE_ENTRY "8", "File Control", Syntax::Integer, Access::ReadWrite, &FileControlOptions},
    {FILE_ENTRY "9", "File BIncrement", Syntax::Integer, Access::ReadWrite, &TrueFalseOptions},
    {FILE_ENTRY "10", "Multiple Image Control ID", Syntax::Integer, Access::ReadWrite},
    {FILE_ENTRY "12", "File IPv6 Address", Syntax::Ipv6Address, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};
#undef FILE_ENTRY

#define RELAY TRX_VENDOR_ARC ".12.42.3.1.1."
// Both index columns have OIDs of their own. Row Status is the only writable column, and it takes
// the full RowStatusOptions rather than ShortRowStatusOptions.
const UISnmpVar DhcpRelayServerVars[] = {
    {RELAY "1", "Interface Name", Syntax::DisplayString, Access::Index},
    {RELAY "2", "DHCP Server IP", Syntax::IpAddress, Access::Index},
    {RELAY "3", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};
#undef RELAY
