/*
 * Defines descriptor arrays of the kind a TViewerSection shows, one per scalar group or table.
 * Each UISnmpVar entry pairs an object identifier with a display label, a value syntax and access
 * flags, and may add an option list that names enumerated integer values. In scalar groups every
 * entry is a separate object. In tables every entry is a column, and columns flagged kIndex make
 * up a row's identity. Each array ends with TABLE_END, and the option lists and access constants
 * in the anonymous namespace are visible only inside this file.
 */
#include "ViewerTables.h"

namespace {

// Each pair maps an integer value to the name shown for it. Only these eight interface types have
// names, so any other type value an agent returns finds no entry in this list.
const KvOptionList IfTypeOptions{{1, "other"},          {6, "ethernetCsmacd"},  {24, "softwareLoopback"},
                                 {53, "propVirtual"},   {117, "gigabitEthernet"}, {135, "l2vlan"},
                                 {136, "l3ipvlan"},     {161, "ieee8023adLag"}};
// Shared by the Admin Status and Oper Status columns of IfTableVars and by the Oper Status column
// of IfLastChangeVars, so one change here affects all three columns.
const KvOptionList IfStatusOptions{{1, "up"},      {2, "down"},       {3, "testing"},       {4, "unknown"},
                                   {5, "dormant"}, {6, "notPresent"}, {7, "lowerLayerDown"}};
// Used by Authentication Traps in SnmpCounterVars and by Link Traps in IfLastChangeVars. Like
// TruthOptions, it counts from 1 and 2 rather than from 0 and 1.
const KvOptionList EnabledOptions{{1, "enabled"}, {2, "disabled"}};
// Used by the Promiscuous and Connector columns of IfLastChangeVars; a value of 2 means false
// here, not 0.
const KvOptionList TruthOptions{{1, "true"}, {2, "false"}};
const KvOptionList IpForwardingOptions{{1, "forwarding"}, {2, "notForwarding"}};
// Used only by the Type column of IpNetToMediaVars.
const KvOptionList NetToMediaTypeOptions{{1, "other"}, {2, "invalid"}, {3, "dynamic"}, {4, "static"}};
// Holds the same values 1 to 4 as CidrRouteTypeOptions, but 3 and 4 carry different names. Each
// route table must keep its own list; swapping them would mislabel every route type.
const KvOptionList RouteTypeOptions{{1, "other"}, {2, "invalid"}, {3, "direct"}, {4, "indirect"}};
const KvOptionList CidrRouteTypeOptions{{1, "other"}, {2, "reject"}, {3, "local"}, {4, "remote"}};
// Shared by the Protocol columns of IpRouteTableVars and IpCidrRouteTableVars. The values run
// without gaps from 1 to 14.
const KvOptionList RouteProtoOptions{{1, "other"}, {2, "local"},  {3, "netmgmt"},    {4, "icmp"},     {5, "egp"},
                                     {6, "ggp"},   {7, "hello"},  {8, "rip"},        {9, "is-is"},    {10, "es-is"},
                                     {11, "ciscoIgrp"}, {12, "bbnSpfIgp"}, {13, "ospf"}, {14, "bgp"}};
// Used only by the Status column of IpCidrRouteTableVars. The RMON tables use EntryStatusOptions
// instead, whose numbering has different meanings.
const KvOptionList RowStatusOptions{{1, "active"},       {2, "notInService"}, {3, "notReady"},
                                    {4, "createAndGo"},  {5, "createAndWait"}, {6, "destroy"}};
// Names the Duplex column of Dot3StatsVars.
const KvOptionList DuplexOptions{{1, "unknown"}, {2, "halfDuplex"}, {3, "fullDuplex"}};
// Names the Rate Control column of Dot3StatsVars; here 3 means unknown, unlike DuplexOptions,
// where unknown is 1.
const KvOptionList RateControlOptions{{1, "rateControlOff"}, {2, "rateControlOn"}, {3, "unknown"}};
// Shared by the Status columns of EtherStatsVars, HistoryControlVars, AlarmTableVars and
// EventTableVars.
const KvOptionList EntryStatusOptions{{1, "valid"}, {2, "createRequest"}, {3, "underCreation"}, {4, "invalid"}};
// Used by the Sample Type column of AlarmTableVars.
const KvOptionList SampleTypeOptions{{1, "absoluteValue"}, {2, "deltaValue"}};
// Used by the Startup Alarm column of AlarmTableVars; value 3 combines the first two.
const KvOptionList StartupAlarmOptions{{1, "risingAlarm"}, {2, "fallingAlarm"}, {3, "risingOrFallingAlarm"}};
// Used by the Type column of EventTableVars.
const KvOptionList EventTypeOptions{{1, "none"}, {2, "log"}, {3, "snmptrap"}, {4, "logandtrap"}};
// Used by Bridge Type in the BridgeBaseVars scalar group.
const KvOptionList BridgeTypeOptions{{1, "unknown"}, {2, "transparent-only"}, {3, "sourceroute-only"}, {4, "srt"}};
// Used by the Status column of TpFdbTableVars.
const KvOptionList FdbStatusOptions{{1, "other"}, {2, "invalid"}, {3, "learned"}, {4, "self"}, {5, "mgmt"}};

// The two access bits are combined with a bitwise OR. The column is part of the row's identity and
// is also readable, so its value can be shown as an ordinary column.
constexpr int kIndex = Access::Index | Access::Read;
// An ordinary readable object or column with no part in the row's identity.
constexpr int kRead = Access::Read;
// An index column that the table does not make readable: decoded from the instance.
constexpr int kHiddenIndex = Access::Index;

} // namespace

// Expands to an aggregate initializer with a null identifier, a null label and zero syntax and
// access. Every array below places it as its last element, and the shown code gives no other
// length for the arrays.
#define TABLE_END {nullptr, nullptr, 0, 0}

// A scalar group, so each object is one row of name, value and rate. Up Time is TimeTicks, not a
// counter syntax, and every entry is plain kRead.
const UISnmpVar SystemGroupVars[] = {
    {"1.3.6.1.2.1.1.1", "Description", Syntax::DisplayString, kRead},
    {"1.3.6.1.2.1.1.2", "Object ID", Syntax::ObjectId, kRead},
    {"1.3.6.1.2.1.1.3", "Up Time", Syntax::TimeTicks, kRead},
    {"1.3.6.1.2.1.1.4", "Contact", Syntax::DisplayString, kRead},
    {"1.3.6.1.2.1.1.5", "Name", Syntax::DisplayString, kRead},
    {"1.3.6.1.2.1.1.6", "Location", Syntax::DisplayString, kRead},
    {"1.3.6.1.2.1.1.7", "Services", Syntax::Integer, kRead},
    TABLE_END,
};

// An interface table with a single readable index column, Index, which identifies each row. Type
// and both status columns are named through option lists, and Speed is a Gauge32.
const UISnmpVar IfTableVars[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Index", Syntax::Integer, kIndex},
    {"1.3.6.1.2.1.2.2.1.2", "Description", Syntax::DisplayString, kRead},
    {"1.3.6.1.2.1.2.2.1.3", "Type", Syntax::Integer, kRead, &IfTypeOptions},
    {"1.3.6.1.2.1.2.2.1.4", "MTU", Syntax::Integer, kRead},
    {"1.3.6.1.2.1.2.2.1.5", "Speed", Syntax::Gauge32, kRead},
    {"1.3.6.1.2.1.2.2.1.6", "Physical Address", Syntax::MacAddress, kRead},
    {"1.3.6.1.2.1.2.2.1.7", "Admin Status", Syntax::Integer, kRead, &IfStatusOptions},
    {"1.3.6.1.2.1.2.2.1.8", "Oper Status", Syntax::Integer, kRead, &IfStatusOptions},
    {"1.3.6.1.2.1.2.2.1.9", "Last Change", Syntax::TimeTicks, kRead},
    TABLE_END,
};

// Uses the same Index and Description columns as IfTableVars, followed by the interface traffic
// columns. All of them are Counter32 except Out Queue Length, which is a Gauge32 and so does not
// accumulate.
const UISnmpVar IfCounterVars[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Index", Syntax::Integer, kIndex},
    {"1.3.6.1.2.1.2.2.1.2", "Description", Syntax::DisplayString, kRead},
    {"1.3.6.1.2.1.2.2.1.10", "In Octets", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.2.2.1.11", "In Unicast", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.2.2.1.12", "In Non-Unicast", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.2.2.1.13", "In Discards", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.2.2.1.14", "In Errors", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.2.2.1.15", "In Unknown Protocols", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.2.2.1.16", "Out Octets", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.2.2.1.17", "Out Unicast", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.2.2.1.18", "Out Non-Unicast", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.2.2.1.19", "Out Discards", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.2.2.1.20", "Out Errors", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.2.2.1.21", "Out Queue Length", Syntax::Gauge32, kRead},
    TABLE_END,
};

// A scalar group of three settings. Object .13 sits here rather than in IpCounterVars, which skips
// from .12 to .14 for that reason.
const UISnmpVar IpSettingVars[] = {
    {"1.3.6.1.2.1.4.1", "Forwarding", Syntax::Integer, kRead, &IpForwardingOptions},
    {"1.3.6.1.2.1.4.2", "Default TTL", Syntax::Integer, kRead},
    {"1.3.6.1.2.1.4.13", "Reassembly Timeout (s)", Syntax::Integer, kRead},
    TABLE_END,
};

// Each row is identified by two index columns, the interface and the IP address. These entries are
// not in numeric order of their last arc: .3 comes before .2, so that both index columns lead the
// array.
const UISnmpVar IpNetToMediaVars[] = {
    {"1.3.6.1.2.1.4.22.1.1", "Interface", Syntax::Integer, kIndex},
    {"1.3.6.1.2.1.4.22.1.3", "IP Address", Syntax::IpAddress, kIndex},
    {"1.3.6.1.2.1.4.22.1.2", "Physical Address", Syntax::MacAddress, kRead},
    {"1.3.6.1.2.1.4.22.1.4", "Type", Syntax::Integer, kRead, &NetToMediaTypeOptions},
    TABLE_END,
};

// A scalar group of Counter32 objects. The arcs .13 and .20 to .22 are absent: .13 is in
// IpSettingVars, and .20 to .22 are the roots of the address, route and net-to-media tables in
// this file.
const UISnmpVar IpCounterVars[] = {
    {"1.3.6.1.2.1.4.3", "In Receives", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.4.4", "In Header Errors", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.4.5", "In Address Errors", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.4.6", "Forwarded Datagrams", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.4.7", "In Unknown Protocols", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.4.8", "In Discards", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.4.9", "In Delivers", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.4.10", "Out Requests", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.4.11", "Out Discards", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.4.12", "Out No Routes", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.4.14", "Reassembly Required", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.4.15", "Reassembly OK", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.4.16", "Reassembly Failures", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.4.17", "Fragmentation OK", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.4.18", "Fragmentation Failures", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.4.19", "Fragments Created", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.4.23", "Routing Discards", Syntax::Counter32, kRead},
    TABLE_END,
};

// Each row is identified by the IP Address column; Interface is an ordinary readable column here,
// not an index.
const UISnmpVar IpAddrTableVars[] = {
    {"1.3.6.1.2.1.4.20.1.1", "IP Address", Syntax::IpAddress, kIndex},
    {"1.3.6.1.2.1.4.20.1.2", "Interface", Syntax::Integer, kRead},
    {"1.3.6.1.2.1.4.20.1.3", "Net Mask", Syntax::IpAddress, kRead},
    {"1.3.6.1.2.1.4.20.1.4", "Broadcast Bit", Syntax::Integer, kRead},
    {"1.3.6.1.2.1.4.20.1.5", "Reassembly Max Size", Syntax::Integer, kRead},
    TABLE_END,
};

// Only Destination is an index column. The remaining columns are listed in display order, not by
// their last arc, with .11 placed right after the index.
const UISnmpVar IpRouteTableVars[] = {
    {"1.3.6.1.2.1.4.21.1.1", "Destination", Syntax::IpAddress, kIndex},
    {"1.3.6.1.2.1.4.21.1.11", "Mask", Syntax::IpAddress, kRead},
    {"1.3.6.1.2.1.4.21.1.7", "Next Hop", Syntax::IpAddress, kRead},
    {"1.3.6.1.2.1.4.21.1.2", "Interface", Syntax::Integer, kRead},
    {"1.3.6.1.2.1.4.21.1.8", "Type", Syntax::Integer, kRead, &RouteTypeOptions},
    {"1.3.6.1.2.1.4.21.1.9", "Protocol", Syntax::Integer, kRead, &RouteProtoOptions},
    {"1.3.6.1.2.1.4.21.1.10", "Age (s)", Syntax::Integer, kRead},
    {"1.3.6.1.2.1.4.21.1.3", "Metric", Syntax::Integer, kRead},
    TABLE_END,
};

// Each row is identified by four index columns: Destination, Mask, TOS and Next Hop. A row
// therefore differs from another in any one of the four, and several routes to the same
// destination can appear as separate rows.
const UISnmpVar IpCidrRouteTableVars[] = {
    {"1.3.6.1.2.1.4.24.4.1.1", "Destination", Syntax::IpAddress, kIndex},
    {"1.3.6.1.2.1.4.24.4.1.2", "Mask", Syntax::IpAddress, kIndex},
    {"1.3.6.1.2.1.4.24.4.1.3", "TOS", Syntax::Integer, kIndex},
    {"1.3.6.1.2.1.4.24.4.1.4", "Next Hop", Syntax::IpAddress, kIndex},
    {"1.3.6.1.2.1.4.24.4.1.5", "Interface", Syntax::Integer, kRead},
    {"1.3.6.1.2.1.4.24.4.1.6", "Type", Syntax::Integer, kRead, &CidrRouteTypeOptions},
    {"1.3.6.1.2.1.4.24.4.1.7", "Protocol", Syntax::Integer, kRead, &RouteProtoOptions},
    {"1.3.6.1.2.1.4.24.4.1.8", "Age (s)", Syntax::Integer, kRead},
    {"1.3.6.1.2.1.4.24.4.1.11", "Metric", Syntax::Integer, kRead},
    {"1.3.6.1.2.1.4.24.4.1.16", "Status", Syntax::Integer, kRead, &RowStatusOptions},
    TABLE_END,
};

// A scalar group of 26 Counter32 objects with consecutive arcs from .1 to .26. The In entries come
// first, then the Out entries in the same order.
const UISnmpVar IcmpCounterVars[] = {
    {"1.3.6.1.2.1.5.1", "In Messages", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.5.2", "In Errors", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.5.3", "In Destination Unreachable", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.5.4", "In Time Exceeded", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.5.5", "In Parameter Problems", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.5.6", "In Source Quenches", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.5.7", "In Redirects", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.5.8", "In Echo Requests", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.5.9", "In Echo Replies", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.5.10", "In Timestamp Requests", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.5.11", "In Timestamp Replies", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.5.12", "In Address Mask Requests", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.5.13", "In Address Mask Replies", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.5.14", "Out Messages", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.5.15", "Out Errors", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.5.16", "Out Destination Unreachable", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.5.17", "Out Time Exceeded", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.5.18", "Out Parameter Problems", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.5.19", "Out Source Quenches", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.5.20", "Out Redirects", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.5.21", "Out Echo Requests", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.5.22", "Out Echo Replies", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.5.23", "Out Timestamp Requests", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.5.24", "Out Timestamp Replies", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.5.25", "Out Address Mask Requests", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.5.26", "Out Address Mask Replies", Syntax::Counter32, kRead},
    TABLE_END,
};

// A scalar group of four Counter32 objects; .5 is absent because it is the root of
// UdpListenerVars.
const UISnmpVar UdpCounterVars[] = {
    {"1.3.6.1.2.1.7.1", "In Datagrams", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.7.2", "No Ports", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.7.3", "In Errors", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.7.4", "Out Datagrams", Syntax::Counter32, kRead},
    TABLE_END,
};

// Both entries are index columns, so each row shows only the values that identify it, a local
// address and a port, with no further columns.
const UISnmpVar UdpListenerVars[] = {
    {"1.3.6.1.2.1.7.5.1.1", "Local Address", Syntax::IpAddress, kIndex},
    {"1.3.6.1.2.1.7.5.1.2", "Local Port", Syntax::Integer, kIndex},
    TABLE_END,
};

// A scalar group that skips arcs .7 and .23. Authentication Traps is an Integer named through
// EnabledOptions, so it is a setting among the counters, not a counter itself.
const UISnmpVar SnmpCounterVars[] = {
    {"1.3.6.1.2.1.11.1", "In Packets", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.11.2", "Out Packets", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.11.3", "In Bad Versions", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.11.4", "In Bad Community Names", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.11.5", "In Bad Community Uses", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.11.6", "In ASN.1 Parse Errors", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.11.8", "In Too Bigs", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.11.9", "In No Such Names", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.11.10", "In Bad Values", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.11.11", "In Read Onlys", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.11.12", "In General Errors", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.11.13", "In Total Request Variables", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.11.14", "In Total Set Variables", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.11.15", "In Get Requests", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.11.16", "In Get Nexts", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.11.17", "In Set Requests", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.11.18", "In Get Responses", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.11.19", "In Traps", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.11.20", "Out Too Bigs", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.11.21", "Out No Such Names", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.11.22", "Out Bad Values", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.11.24", "Out General Errors", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.11.25", "Out Get Requests", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.11.26", "Out Get Nexts", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.11.27", "Out Set Requests", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.11.28", "Out Get Responses", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.11.29", "Out Traps", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.11.30", "Authentication Traps", Syntax::Integer, kRead, &EnabledOptions},
    {"1.3.6.1.2.1.11.31", "Silent Drops", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.11.32", "Proxy Drops", Syntax::Counter32, kRead},
    TABLE_END,
};

const UISnmpVar IfLastChangeVars[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Index", Syntax::Integer, kIndex},
    {"1.3.6.1.2.1.31.1.1.1.1", "Name", Syntax::DisplayString, kRead},
    {"1.3.6.1.2.1.31.1.1.1.18", "Alias", Syntax::DisplayString, kRead},
    {"1.3.6.1.2.1.2.2.1.8", "Oper Status", Syntax::Integer, kRead, &IfStatusOptions},
    {"1.3.6.1.2.1.2.2.1.9", "Last Change", Syntax::TimeTicks, kRead},
    {"1.3.6.1.2.1.31.1.1.1.15", "High Speed (Mb/s)", Syntax::Gauge32, kRead},
    {"1.3.6.1.2.1.31.1.1.1.14", "Link Traps", Syntax::Integer, kRead, &EnabledOptions},
    {"1.3.6.1.2.1.31.1.1.1.16", "Promiscuous", Syntax::Integer, kRead, &TruthOptions},
    {"1.3.6.1.2.1.31.1.1.1.17", "Connector", Syntax::Integer, kRead, &TruthOptions},
    {"1.3.6.1.2.1.31.1.1.1.19", "Discontinuity Time", Syntax::TimeTicks, kRead},
    {"1.3.6.1.2.1.31.1.1.1.6", "HC In Octets", Syntax::Counter64, kRead},
    {"1.3.6.1.2.1.31.1.1.1.7", "HC In Unicast", Syntax::Counter64, kRead},
    {"1.3.6.1.2.1.31.1.1.1.8", "HC In Multicast", Syntax::Counter64, kRead},
    {"1.3.6.1.2.1.31.1.1.1.9", "HC In Broadcast", Syntax::Counter64, kRead},
    {"1.3.6.1.2.1.31.1.1.1.10", "HC Out Octets", Syntax::Counter64, kRead},
    {"1.3.6.1.2.1.31.1.1.1.11", "HC Out Unicast", Syntax::Counter64, kRead},
    {"1.3.6.1.2.1.31.1.1.1.12", "HC Out Multicast", Syntax::Counter64, kRead},
    {"1.3.6.1.2.1.31.1.1.1.13", "HC Out Broadcast", Syntax::Counter64, kRead},
    TABLE_END,
};

// Each row is identified by the Index column. Duplex and Rate Control are named settings placed at
// the two ends of the Counter32 error columns, and the gaps in the arcs (.12, .14, .15, .17, .20)
// are left out.
const UISnmpVar Dot3StatsVars[] = {
    {"1.3.6.1.2.1.10.7.2.1.1", "Index", Syntax::Integer, kIndex},
    {"1.3.6.1.2.1.10.7.2.1.19", "Duplex", Syntax::Integer, kRead, &DuplexOptions},
    {"1.3.6.1.2.1.10.7.2.1.2", "Alignment Errors", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.10.7.2.1.3", "FCS Errors", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.10.7.2.1.4", "Single Collisions", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.10.7.2.1.5", "Multiple Collisions", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.10.7.2.1.6", "SQE Test Errors", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.10.7.2.1.7", "Deferred Transmissions", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.10.7.2.1.8", "Late Collisions", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.10.7.2.1.9", "Excessive Collisions", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.10.7.2.1.10", "MAC Transmit Errors", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.10.7.2.1.11", "Carrier Sense Errors", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.10.7.2.1.13", "Frame Too Longs", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.10.7.2.1.16", "MAC Receive Errors", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.10.7.2.1.18", "Symbol Errors", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.10.7.2.1.21", "Rate Control", Syntax::Integer, kRead, &RateControlOptions},
    TABLE_END,
};

// The columns appear in display order, not by arc: Drop Events (.3) follows Multicast. The labels
// from 64 Octets to 1024-1518 are packet-size ranges in octets, and Owner and Status end each row.
const UISnmpVar EtherStatsVars[] = {
    {"1.3.6.1.2.1.16.1.1.1.1", "Index", Syntax::Integer, kIndex},
    {"1.3.6.1.2.1.16.1.1.1.2", "Data Source", Syntax::ObjectId, kRead},
    {"1.3.6.1.2.1.16.1.1.1.4", "Octets", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.16.1.1.1.5", "Packets", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.16.1.1.1.6", "Broadcast", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.16.1.1.1.7", "Multicast", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.16.1.1.1.3", "Drop Events", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.16.1.1.1.8", "CRC Align Errors", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.16.1.1.1.9", "Undersize", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.16.1.1.1.10", "Oversize", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.16.1.1.1.11", "Fragments", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.16.1.1.1.12", "Jabbers", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.16.1.1.1.13", "Collisions", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.16.1.1.1.14", "64 Octets", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.16.1.1.1.15", "65-127", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.16.1.1.1.16", "128-255", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.16.1.1.1.17", "256-511", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.16.1.1.1.18", "512-1023", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.16.1.1.1.19", "1024-1518", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.16.1.1.1.20", "Owner", Syntax::DisplayString, kRead},
    {"1.3.6.1.2.1.16.1.1.1.21", "Status", Syntax::Integer, kRead, &EntryStatusOptions},
    TABLE_END,
};

// Each row describes one history collection and is identified by Index. The header describes
// TViewerSection::SetInstance as taking one such entry, and this Index value is that instance.
const UISnmpVar HistoryControlVars[] = {
    {"1.3.6.1.2.1.16.2.1.1.1", "Index", Syntax::Integer, kIndex},
    {"1.3.6.1.2.1.16.2.1.1.2", "Data Source", Syntax::ObjectId, kRead},
    {"1.3.6.1.2.1.16.2.1.1.5", "Interval (s)", Syntax::Integer, kRead},
    {"1.3.6.1.2.1.16.2.1.1.3", "Buckets Requested", Syntax::Integer, kRead},
    {"1.3.6.1.2.1.16.2.1.1.4", "Buckets Granted", Syntax::Integer, kRead},
    {"1.3.6.1.2.1.16.2.1.1.6", "Owner", Syntax::DisplayString, kRead},
    {"1.3.6.1.2.1.16.2.1.1.7", "Status", Syntax::Integer, kRead, &EntryStatusOptions},
    TABLE_END,
};

// The only index column is Sample (.2); arc .1 is not a column here. A row is therefore identified
// only by its sample number, beneath the instance set with SetInstance. Utilization is an Integer
// percentage, not a counter.
const UISnmpVar EtherHistoryVars[] = {
    {"1.3.6.1.2.1.16.2.2.1.2", "Sample", Syntax::Integer, kIndex},
    {"1.3.6.1.2.1.16.2.2.1.3", "Interval Start", Syntax::TimeTicks, kRead},
    {"1.3.6.1.2.1.16.2.2.1.4", "Drop Events", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.16.2.2.1.5", "Octets", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.16.2.2.1.6", "Packets", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.16.2.2.1.7", "Broadcast", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.16.2.2.1.8", "Multicast", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.16.2.2.1.9", "CRC Align Errors", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.16.2.2.1.10", "Undersize", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.16.2.2.1.11", "Oversize", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.16.2.2.1.12", "Fragments", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.16.2.2.1.13", "Jabbers", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.16.2.2.1.14", "Collisions", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.16.2.2.1.15", "Utilization (%)", Syntax::Integer, kRead},
    TABLE_END,
};

// Each row is one alarm, identified by Index. Variable holds an object identifier and Value is an
// Integer. The two thresholds and the two event numbers are plain readable columns, and Interval
// (.2) is placed after Variable (.3).
const UISnmpVar AlarmTableVars[] = {
    {"1.3.6.1.2.1.16.3.1.1.1", "Index", Syntax::Integer, kIndex},
    {"1.3.6.1.2.1.16.3.1.1.3", "Variable", Syntax::ObjectId, kRead},
    {"1.3.6.1.2.1.16.3.1.1.2", "Interval (s)", Syntax::Integer, kRead},
    {"1.3.6.1.2.1.16.3.1.1.4", "Sample Type", Syntax::Integer, kRead, &SampleTypeOptions},
    {"1.3.6.1.2.1.16.3.1.1.5", "Value", Syntax::Integer, kRead},
    {"1.3.6.1.2.1.16.3.1.1.6", "Startup Alarm", Syntax::Integer, kRead, &StartupAlarmOptions},
    {"1.3.6.1.2.1.16.3.1.1.7", "Rising Threshold", Syntax::Integer, kRead},
    {"1.3.6.1.2.1.16.3.1.1.8", "Falling Threshold", Syntax::Integer, kRead},
    {"1.3.6.1.2.1.16.3.1.1.9", "Rising Event", Syntax::Integer, kRead},
    {"1.3.6.1.2.1.16.3.1.1.10", "Falling Event", Syntax::Integer, kRead},
    {"1.3.6.1.2.1.16.3.1.1.11", "Owner", Syntax::DisplayString, kRead},
    {"1.3.6.1.2.1.16.3.1.1.12", "Status", Syntax::Integer, kRead, &EntryStatusOptions},
    TABLE_END,
};

// Each row is one event, identified by Index. Arc .4 is left out, and Last Time Sent is a
// TimeTicks value.
const UISnmpVar EventTableVars[] = {
    {"1.3.6.1.2.1.16.9.1.1.1", "Index", Syntax::Integer, kIndex},
    {"1.3.6.1.2.1.16.9.1.1.2", "Description", Syntax::DisplayString, kRead},
    {"1.3.6.1.2.1.16.9.1.1.3", "Type", Syntax::Integer, kRead, &EventTypeOptions},
    {"1.3.6.1.2.1.16.9.1.1.5", "Last Time Sent", Syntax::TimeTicks, kRead},
    {"1.3.6.1.2.1.16.9.1.1.6", "Owner", Syntax::DisplayString, kRead},
    {"1.3.6.1.2.1.16.9.1.1.7", "Status", Syntax::Integer, kRead, &EntryStatusOptions},
    TABLE_END,
};

// A scalar group that draws from two subtrees, 17.1 and 17.4. Aging Time (.2) is listed before
// Learned Entry Discards (.1), and the discards are the group's only Counter32.
const UISnmpVar BridgeBaseVars[] = {
    {"1.3.6.1.2.1.17.1.1", "Bridge Address", Syntax::MacAddress, kRead},
    {"1.3.6.1.2.1.17.1.2", "Ports", Syntax::Integer, kRead},
    {"1.3.6.1.2.1.17.1.3", "Bridge Type", Syntax::Integer, kRead, &BridgeTypeOptions},
    {"1.3.6.1.2.1.17.4.2", "Aging Time (s)", Syntax::Integer, kRead},
    {"1.3.6.1.2.1.17.4.1", "Learned Entry Discards", Syntax::Counter32, kRead},
    TABLE_END,
};

// Each row is identified by a MAC address index column, with the Port column beside it and the
// Status named through FdbStatusOptions.
const UISnmpVar TpFdbTableVars[] = {
    {"1.3.6.1.2.1.17.4.3.1.1", "MAC Address", Syntax::MacAddress, kIndex},
    {"1.3.6.1.2.1.17.4.3.1.2", "Port", Syntax::Integer, kRead},
    {"1.3.6.1.2.1.17.4.3.1.3", "Status", Syntax::Integer, kRead, &FdbStatusOptions},
    TABLE_END,
};

// Each row is identified by the Port index column. Max Info is a size in octets, while the three
// frame columns are Counter32.
const UISnmpVar TpPortTableVars[] = {
    {"1.3.6.1.2.1.17.4.4.1.1", "Port", Syntax::Integer, kIndex},
    {"1.3.6.1.2.1.17.4.4.1.2", "Max Info (octets)", Syntax::Integer, kRead},
    {"1.3.6.1.2.1.17.4.4.1.3", "In Frames", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.17.4.4.1.4", "Out Frames", Syntax::Counter32, kRead},
    {"1.3.6.1.2.1.17.4.4.1.5", "In Discards", Syntax::Counter32, kRead},
    TABLE_END,
};
