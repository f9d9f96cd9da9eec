/*
 * Defines the ping and traceroute variable lists and the names for operation status and address
 * type. Each tool has a read-write scalar for its request limit, a control table that is written
 * to start a test, and a results table read afterwards. The results lists reuse the control
 * table's two DisplayString index columns, owner and test name, so a result row is found by the
 * same key as the control row that started it. Both tools share the status and address-type lists.
 * Each list ends with an all-null entry.
 */
#include "PingTables.h"

// Oper Status names for both result tables: 1 enabled, 2 disabled, 3 completed.
const KvOptionList OperationStatusOptions{{1, "enabled"}, {2, "disabled"}, {3, "completed"}};
// The keys jump from 4 to 16, so values 5-15 have no name here.
const KvOptionList InetAddressTypeOptions{{0, "unknown"}, {1, "ipv4"}, {2, "ipv6"}, {3, "ipv4z"},
                                          {4, "ipv6z"},   {16, "dns"}};

// A single read-write Gauge32 scalar for the ping limit.
const UISnmpVar PingMaxConcurrentRequestsVars[] = {
    {"1.3.6.1.2.1.80.1.1", "Max Concurrent Requests", Syntax::Gauge32, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// Only some columns are listed; the numbers skip .3, .5 and .9-.22. Target Address is written as
// text here but read back as InetAddress in the results. Row Status uses ShortRowStatusOptions.
const UISnmpVar PingControlVars[] = {
    {"1.3.6.1.2.1.80.1.2.1.1", "Owner Index", Syntax::DisplayString, Access::Index},
    {"1.3.6.1.2.1.80.1.2.1.2", "Test Name", Syntax::DisplayString, Access::Index},
    {"1.3.6.1.2.1.80.1.2.1.4", "Target Address", Syntax::DisplayString, Access::ReadWrite},
    {"1.3.6.1.2.1.80.1.2.1.6", "Time Out", Syntax::Gauge32, Access::ReadWrite},
    {"1.3.6.1.2.1.80.1.2.1.7", "Probe Count", Syntax::Gauge32, Access::ReadWrite},
    {"1.3.6.1.2.1.80.1.2.1.8", "Admin Status", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.2.1.80.1.2.1.23", "Row Status", Syntax::Integer, Access::ReadWrite, &ShortRowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// The first two entries carry the control table's .2.1.1 and .2.1.2 OIDs, not .3.1 columns, so
// result rows are keyed like control rows.
const UISnmpVar PingResultsVars[] = {
    {"1.3.6.1.2.1.80.1.2.1.1", "Owner Index", Syntax::DisplayString, Access::Index},
    {"1.3.6.1.2.1.80.1.2.1.2", "Test Name", Syntax::DisplayString, Access::Index},
    {"1.3.6.1.2.1.80.1.3.1.1", "Oper Status", Syntax::Integer, Access::Read, &OperationStatusOptions},
    {"1.3.6.1.2.1.80.1.3.1.2", "Target Address Type", Syntax::Integer, Access::Read, &InetAddressTypeOptions},
    {"1.3.6.1.2.1.80.1.3.1.3", "Target Address", Syntax::InetAddress, Access::Read},
    {"1.3.6.1.2.1.80.1.3.1.4", "Min RTT (ms)", Syntax::Gauge32, Access::Read},
    {"1.3.6.1.2.1.80.1.3.1.5", "Max RTT (ms)", Syntax::Gauge32, Access::Read},
    {"1.3.6.1.2.1.80.1.3.1.6", "Average RTT (ms)", Syntax::Gauge32, Access::Read},
    {"1.3.6.1.2.1.80.1.3.1.7", "Probe Responses", Syntax::Gauge32, Access::Read},
    {"1.3.6.1.2.1.80.1.3.1.8", "Sent Probes", Syntax::Gauge32, Access::Read},
    {"1.3.6.1.2.1.80.1.3.1.9", "RTT Sum Of Squares", Syntax::Gauge32, Access::Read},
    {"1.3.6.1.2.1.80.1.3.1.10", "Last Good Probe", Syntax::DateAndTime, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Same single-scalar shape as the ping limit, under .81.
const UISnmpVar TraceRouteMaxConcurrentRequestsVars[] = {
    {"1.3.6.1.2.1.81.1.1", "Max Concurrent Requests", Syntax::Gauge32, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// Same pattern as the ping control list, but here Admin Status is column .21 and Row Status is
// .27.
const UISnmpVar TraceRouteControlVars[] = {
    {"1.3.6.1.2.1.81.1.2.1.1", "Owner Index", Syntax::DisplayString, Access::Index},
    {"1.3.6.1.2.1.81.1.2.1.2", "Test Name", Syntax::DisplayString, Access::Index},
    {"1.3.6.1.2.1.81.1.2.1.4", "Target Address", Syntax::DisplayString, Access::ReadWrite},
    {"1.3.6.1.2.1.81.1.2.1.7", "Time Out", Syntax::Gauge32, Access::ReadWrite},
    {"1.3.6.1.2.1.81.1.2.1.8", "Probes Per Hop", Syntax::Gauge32, Access::ReadWrite},
    {"1.3.6.1.2.1.81.1.2.1.9", "Port", Syntax::Gauge32, Access::ReadWrite},
    {"1.3.6.1.2.1.81.1.2.1.10", "Max TTL", Syntax::Gauge32, Access::ReadWrite},
    {"1.3.6.1.2.1.81.1.2.1.21", "Admin Status", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.2.1.81.1.2.1.27", "Row Status", Syntax::Integer, Access::ReadWrite, &ShortRowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// Again keyed by the control table's owner and test name. Unlike the ping results, it reports hop
// and probe progress and attempt counts instead of round-trip times.
const UISnmpVar TraceRouteResultsVars[] = {
    {"1.3.6.1.2.1.81.1.2.1.1", "Owner Index", Syntax::DisplayString, Access::Index},
    {"1.3.6.1.2.1.81.1.2.1.2", "Test Name", Syntax::DisplayString, Access::Index},
    {"1.3.6.1.2.1.81.1.3.1.1", "Oper Status", Syntax::Integer, Access::Read, &OperationStatusOptions},
    {"1.3.6.1.2.1.81.1.3.1.2", "Current Hop Count", Syntax::Gauge32, Access::Read},
    {"1.3.6.1.2.1.81.1.3.1.3", "Current Probe Count", Syntax::Gauge32, Access::Read},
    {"1.3.6.1.2.1.81.1.3.1.4", "Target Address Type", Syntax::Integer, Access::Read, &InetAddressTypeOptions},
    {"1.3.6.1.2.1.81.1.3.1.5", "Target Address", Syntax::InetAddress, Access::Read},
    {"1.3.6.1.2.1.81.1.3.1.6", "Test Attempts", Syntax::Gauge32, Access::Read},
    {"1.3.6.1.2.1.81.1.3.1.7", "Test Successes", Syntax::Gauge32, Access::Read},
    {"1.3.6.1.2.1.81.1.3.1.8", "Last Good Path", Syntax::DateAndTime, Access::Read},
    {nullptr, nullptr, 0, 0},
};
