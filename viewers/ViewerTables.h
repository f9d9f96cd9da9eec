#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// The standard objects the viewer windows show, as descriptor tables of the request
// engine. Every group comes from its standard: MIB-II system, interfaces, ip, icmp, udp
// and snmp (RFC 1213), IF-MIB ifXTable (RFC 2863), the IP forwarding table (RFC 2096),
// EtherLike-MIB (RFC 3635), RMON statistics, history, alarm and event groups (RFC 2819)
// and BRIDGE-MIB (RFC 4188). Tables list their index columns first.

// MIB-II.
extern const UISnmpVar SystemGroupVars[];
extern const UISnmpVar IfTableVars[];
extern const UISnmpVar IfCounterVars[];
extern const UISnmpVar IpSettingVars[];
extern const UISnmpVar IpNetToMediaVars[];
extern const UISnmpVar IpCounterVars[];
extern const UISnmpVar IpAddrTableVars[];
extern const UISnmpVar IpRouteTableVars[];
extern const UISnmpVar IpCidrRouteTableVars[];
extern const UISnmpVar IcmpCounterVars[];
extern const UISnmpVar UdpCounterVars[];
extern const UISnmpVar UdpListenerVars[];
extern const UISnmpVar SnmpCounterVars[];

// IF-MIB: ifTable's last change beside ifXTable.
extern const UISnmpVar IfLastChangeVars[];

// EtherLike-MIB.
extern const UISnmpVar Dot3StatsVars[];

// RMON.
extern const UISnmpVar EtherStatsVars[];
extern const UISnmpVar HistoryControlVars[];
extern const UISnmpVar EtherHistoryVars[];
extern const UISnmpVar AlarmTableVars[];
extern const UISnmpVar EventTableVars[];

// BRIDGE-MIB.
extern const UISnmpVar BridgeBaseVars[];
extern const UISnmpVar TpFdbTableVars[];
extern const UISnmpVar TpPortTableVars[];

// Positions in HistoryControlVars.
namespace HistoryControlColumn {
enum : int { Index = 0, DataSource = 1, Interval = 2 };
}

// Positions in EtherHistoryVars, which is read below one historyControlIndex (the list's
// instance) and so starts with the sample index.
namespace EtherHistoryColumn {
enum : int { SampleIndex = 0, IntervalStart = 1, Octets = 3, Pkts = 4, Broadcast = 5, Multicast = 6,
             CrcAlign = 7, Collisions = 12, Utilization = 13 };
}
