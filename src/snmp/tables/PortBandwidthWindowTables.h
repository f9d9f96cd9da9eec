#pragma once

#include "snmp/UISnmpVar.h"

// The per-class transmit limits, the port capabilities and the protocol VLAN port groups
// of their dedicated windows.
//
//   vendorArc.12.61.3.9.1       CoS bandwidth, index port, class   TCoSBrandwidthctrlForm (kind 3, 2 index)
//     .1  CoS Bandwidth Port         INTEGER 1..28                  index
//     .2  CoS Bandwidth CoS ID       INTEGER 0..7                   index
//     .4  CoS Bandwidth Maximum Rate INTEGER Kbit/s, 0 no limit or 64..1024000   rw
//   1.3.6.1.2.1.17.6.1.1.4.1    P-BRIDGE dot1dPortCapabilitiesTable, index port
//                               TPortCapabilities8021dForm (kind 2, 1 index)
//     .1  Port Capabilities          BITS, shown in hexadecimal     ro
//   1.3.6.1.2.1.17.7.1.5.2.1    Q-BRIDGE dot1vProtocolPortTable, index port, group ID
//                               Tdot1vProtocolPortForm (kind 3, 2 index), with the vendor
//                               column vendorArc.12.16.1.2.1.1 (VlanMenuTables.h) of the
//                               same instance
//     .1  Group ID                   INTEGER 1..2147483647          index
//     .2  Group VID                  INTEGER 1..4094                rc
//     .3  Row Status                 RowStatus                      rc

extern const UISnmpVar CoSBandwidthVars[];
extern const UISnmpVar PortCapabilitiesVars[];
extern const UISnmpVar ProtocolPortVars[];

namespace CoSBandwidth {
enum : int { Port, ClassId, MaxRate };
}
namespace PortCapabilities {
enum : int { Port, Capabilities };
}
namespace ProtocolPort {
enum : int { BasePort, GroupId, GroupVid, GroupPriority, RowStatus };
}
