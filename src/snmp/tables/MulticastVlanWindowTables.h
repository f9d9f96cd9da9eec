#pragma once

#include "BasicMenuOptions.h"
#include "snmp/UISnmpVar.h"

// Layer 2 > IGMP Snooping > Multicast VLAN: the dedicated multicast VLAN windows, in the
// TRX-5504L's own subtree. Port lists are port bitmaps (first octet's high bit is port 1).
//
//   vendorArc.11.113.1.4.2.7.8.1  multicast VLANs, index .1 VLAN ID: .2 VLAN Name, .3 Source
//                                 Port, .4 Member Port, .5 Tag Member Port, .6 State
//                                 {1 enabled, 2 disabled}, .7 Replace Source IP, .8 Row
//                                 Status, .9 Untag Source Port, .10 Remap Priority (-1..7),
//                                 .11 Replace Priority {1 enabled, 2 disabled} (rc)
//                                                                              TISMVLANForm
//   vendorArc.11.113.1.4.2.7.9.1  address ranges of the multicast VLANs, index .1 VLAN ID,
//                                 .2 From IP, .3 To IP (also read): .4 Status (RowStatus)
//                                                                    TIGMPMulticastVlanForm

// Kind 3, one index column.
extern const UISnmpVar IsmVlanVars[];
namespace IsmVlan {
enum : int { VlanId, VlanName, SourcePort, MemberPort, TagMemberPort, State, ReplaceSourceIp, RowStatus,
             UntagSourcePort, RemapPriority, ReplacePriority };
}

// Kind 2, three index columns (the third one also read as a column).
extern const UISnmpVar IsmVlanGroupVars[];
namespace IsmVlanGroup {
enum : int { VlanId, FromIp, ToIp, Status };
}
