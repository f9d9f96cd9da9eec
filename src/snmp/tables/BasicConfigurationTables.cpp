/*
 * Defines the variable arrays and value lists behind the Basic Configuration views: the alarm
 * scalars, system time, system log settings, mail figures and receivers, and the per-port cable
 * test. Each UISnmpVar row pairs an OID with a label, a syntax, an access and, for enumerated
 * columns, the option list that names its values, and each array closes with an all-null row.
 * Vendor OIDs are built by adjacent string-literal concatenation, so TRX_VENDOR_ARC must expand to
 * a string literal and every full OID exists at compile time.
 */
#include "BasicConfigurationTables.h"

const KvOptionList AlarmOutputOptions{{1, "none"}, {2, "relay"}, {3, "trap"}, {4, "relay-and-trap"}};
const KvOptionList AlarmStatusOptions{{1, "normal"}, {2, "alarm"}};

// The three alarm switches use DisabledEnabledOptions, encoded 2 disabled and 3 enabled, so 1 has
// no name there; Alarm Status is the one read-only entry and reports 1 normal or 2 alarm.
const UISnmpVar AlarmLinkSettingsVars[] = {
    {TRX_VENDOR_ARC ".11.113.1.4.2.1.3.1", "Link Down Alarm", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {TRX_VENDOR_ARC ".11.113.1.4.2.1.3.2", "Link Up Alarm", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {TRX_VENDOR_ARC ".11.113.1.4.2.1.3.3", "Power Failure Alarm", Syntax::Integer, Access::ReadWrite,
     &DisabledEnabledOptions},
    {TRX_VENDOR_ARC ".11.113.1.4.2.1.3.4", "Alarm Output", Syntax::Integer, Access::ReadWrite, &AlarmOutputOptions},
    {TRX_VENDOR_ARC ".11.113.1.4.2.1.3.5", "Alarm Status", Syntax::Integer, Access::Read, &AlarmStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// Time Zone is the only writable entry and counts minutes from UTC, so a zone eight hours ahead is
// 480 and one five hours behind is -300, both inside -779..839.
const UISnmpVar SystemTimeVars[] = {
    {TRX_VENDOR_ARC ".12.10.10.1", "Current Time", Syntax::DisplayString, Access::Read},
    {TRX_VENDOR_ARC ".12.10.10.2", "System Up Time", Syntax::DisplayString, Access::Read},
    {TRX_VENDOR_ARC ".12.10.10.3", "System Boot Time", Syntax::DisplayString, Access::Read},
    {TRX_VENDOR_ARC ".12.10.10.4", "System Time Zone (-779-839)", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

const KvOptionList LogSaveModeOptions{{1, "on-demand"}, {2, "time-interval"}, {3, "log-trigger"}};

const UISnmpVar SystemLogGlobalVars[] = {
    {TRX_VENDOR_ARC ".12.12.3.1", "System Log State", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {TRX_VENDOR_ARC ".12.12.3.2", "Save Mode", Syntax::Integer, Access::ReadWrite, &LogSaveModeOptions},
    {TRX_VENDOR_ARC ".12.12.3.3", "Save Time Interval (1-65535 min)", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// Sent and failed mails are Counter32 values that only grow, while the queue length is a Gauge32
// because it falls as mails leave.
const UISnmpVar SmtpInformationVars[] = {
    {TRX_VENDOR_ARC ".12.29.2.1", "Sent Mails", Syntax::Counter32, Access::Read},
    {TRX_VENDOR_ARC ".12.29.2.2", "Failed Mails", Syntax::Counter32, Access::Read},
    {TRX_VENDOR_ARC ".12.29.2.3", "Mails In Queue", Syntax::Gauge32, Access::Read},
    {TRX_VENDOR_ARC ".12.29.2.4", "Last Sent Time", Syntax::DisplayString, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Index runs 1..8, so at most eight receivers; one is added by writing 4 (createAndGo) to Row
// Status at position 2 under a free index and removed by writing 6.
const UISnmpVar SmtpMailReceiverVars[] = {
    {TRX_VENDOR_ARC ".12.29.3.1.1.1", "Index", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".12.29.3.1.1.2", "Mail Receiver Address", Syntax::DisplayString, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.29.3.1.1.3", "Row Status", Syntax::Integer, Access::ReadWrite, &ShortRowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

const KvOptionList CableTestActionOptions{{1, "none"}, {2, "start"}};
const KvOptionList LinkStatusOptions{{1, "link-up"}, {2, "link-down"}};
const KvOptionList CablePairStatusOptions{{1, "ok"},      {2, "open"},     {3, "short"},        {4, "crosstalk"},
                                          {5, "unknown"}, {6, "no-cable"}, {7, "not-supported"}};

// Pair n's status is column 2n+2 and its length 2n+3, each at array position one less: pair 3's
// status is column .8 at position 7 and its length .9 at position 8.
const UISnmpVar CableDiagnosticsVars[] = {
    {TRX_VENDOR_ARC ".12.58.1.1.1.1", "Port", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".12.58.1.1.1.2", "Action", Syntax::Integer, Access::ReadWrite, &CableTestActionOptions},
    {TRX_VENDOR_ARC ".12.58.1.1.1.3", "Link Status", Syntax::Integer, Access::Read, &LinkStatusOptions},
    {TRX_VENDOR_ARC ".12.58.1.1.1.4", "Pair 1 Status", Syntax::Integer, Access::Read, &CablePairStatusOptions},
    {TRX_VENDOR_ARC ".12.58.1.1.1.5", "Pair 1 Length (m)", Syntax::Integer, Access::Read},
    {TRX_VENDOR_ARC ".12.58.1.1.1.6", "Pair 2 Status", Syntax::Integer, Access::Read, &CablePairStatusOptions},
    {TRX_VENDOR_ARC ".12.58.1.1.1.7", "Pair 2 Length (m)", Syntax::Integer, Access::Read},
    {TRX_VENDOR_ARC ".12.58.1.1.1.8", "Pair 3 Status", Syntax::Integer, Access::Read, &CablePairStatusOptions},
    {TRX_VENDOR_ARC ".12.58.1.1.1.9", "Pair 3 Length (m)", Syntax::Integer, Access::Read},
    {TRX_VENDOR_ARC ".12.58.1.1.1.10", "Pair 4 Status", Syntax::Integer, Access::Read, &CablePairStatusOptions},
    {TRX_VENDOR_ARC ".12.58.1.1.1.11", "Pair 4 Length (m)", Syntax::Integer, Access::Read},
    {TRX_VENDOR_ARC ".12.58.1.1.1.12", "Cable Length (m)", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};
