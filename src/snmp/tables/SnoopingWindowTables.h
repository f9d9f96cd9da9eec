#pragma once

#include "BasicMenuOptions.h"
#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Layer 2 > IGMP Snooping and MLD Snooping: the dedicated snooping windows. VLANs are
// numbered by their VID; port lists are port bitmaps (first octet's high bit is port 1).
// Index columns written "(no OID)" have no column of their own: their values come from
// the instance.
//
//   vendorArc.12.73.3.1.4.1        IGMP router ports, index VID (no OID): .5 Static, .15
//                                  Forbidden Router Ports (rw); .10 Dynamic (ro)
//   vendorArc.12.34.3.4.1          MLD router ports, index .1 VLAN ID: .2 Static, .4
//                                  Forbidden Port List (rw); .3 Dynamic Port List (ro)
//   vendorArc.12.73.2.1.2.1        IGMP groups, index VID (no OID), .1 source, .2 group
//                                  (IpAddress): .3 include, .4 exclude, .5 router ports (32
//                                  ports), .6 up time, .7 expiry time, .8 report count (ro)
//   vendorArc.12.34.3.5.1          MLD groups, index .1 VLAN ID, .2 group, .3 source (IPv6
//                                  addresses): .4 include, .5 exclude port maps (ro)
//   vendorArc.12.73.3.1.3.1        data-driven groups, index VID (no OID), .1 group
//                                  (IpAddress): .2 router ports, .3 up time, .4 expiry time
//                                  (ro); .100 Clear Group {1 other, 2 clear} (rw)
//   vendorArc.11.113.1.4.2.7.12.2  clearing of dynamic IP multicast entries (scalars): .1
//                                  VLAN ID, .2 IP, .3 Action {1 all, 2 vlan, 3 group,
//                                  4 other} (rw)

extern const KvOptionList ClearGroupOptions;        // 1 other, 2 clear
extern const KvOptionList MulticastActionOptions;   // 1 all, 2 vlan, 3 group, 4 other

// Router ports, IGMP and MLD alike: kind 2, one index column.
extern const UISnmpVar IgmpRouterPortVars[];
extern const UISnmpVar MldRouterPortVars[];
namespace RouterPort {
enum : int { Vid, StaticPorts, DynamicPorts, ForbiddenPorts };
}

// Kind 2, three index columns, read-only.
extern const UISnmpVar IgmpGroupVars[];
namespace IgmpGroup {
enum : int { Vid, SourceAddress, GroupAddress, IncludePorts, ExcludePorts, RouterPorts, UpTime, ExpiryTime,
             ReportCount };
}

// Kind 3, three index columns, read-only.
extern const UISnmpVar MldGroupVars[];
namespace MldGroup {
enum : int { VlanId, GroupAddress, SourceAddress, IncludePorts, ExcludePorts };
}

// Kind 3, two index columns.
extern const UISnmpVar IgmpDataDrivenGroupVars[];
namespace DataDrivenGroup {
enum : int { Vid, GroupAddress, RouterPorts, UpTime, ExpiryTime, ClearGroup };
}

// Kind 0.
extern const UISnmpVar IgmpClearDynamicMulticastVars[];
namespace ClearDynamicMulticast {
enum : int { VlanId, Ip, Action };
}
