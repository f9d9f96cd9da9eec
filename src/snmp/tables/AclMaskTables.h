#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Layer 2 > ACL: the access profiles (masks) of the dedicated mask windows, kind 3 with one
// index column each, and the option lists that the mask and rule windows share.
//
//   vendorArc.12.9.2.1.1  Ethernet masks  (TEthernetMaskInformationForm)
//     .1 Ethernet Mask ID (INTEGER, index)   .2 Use VLAN          .3 MAC Address Mask State
//     .4/.5 source/destination MAC mask      .6 Use 802.1p        .7 Use Ethernet Type
//     .12 VLAN Mask (OCTET STRING)           .8 Row Status
//   vendorArc.12.9.2.2.1  IP masks  (TIPMaskInformationForm)
//     .1 Profile ID (index), .2-.17 VLAN, address, DSCP, protocol and port options and masks,
//     .24 VLAN Mask, .19 Row Status
//   vendorArc.12.9.2.4.1  IPv6 masks  (TIPv6MaskInfoForm)
//     .1 Profile ID (index), .2 Class, .3 Flow label, .4 state, .5 source mask, .7 Row
//     Status, .11 protocol type, .12/.13 TCP/UDP option, .14/.15 port masks
// Every column but the index is read-write; the arrays keep the order in which a set
// request carries the columns.

extern const KvOptionList AclEnabledDisabledOptions;   // 1 enabled, 2 disabled
extern const KvOptionList AclEnableDisableOptions;     // 1 enable, 2 disable
extern const KvOptionList RowStatusGoDestroyOptions;   // 1 active, 4 createAndGo, 6 destroy
extern const KvOptionList AclPortMaskOptions;          // TCP and UDP options: other, dst-addr ...
extern const KvOptionList AclIpProtocolOptions;        // none, icmp, igmp, tcp, udp, protocolId
extern const KvOptionList AclIpv6ProtocolOptions;      // none, tcp, udp
extern const KvOptionList MacMaskStateOptions;         // other, dst-mac-addr, src-mac-addr, dst-src-mac-addr
extern const KvOptionList IpMaskStateOptions;          // other, dst-ip-addr, src-ip-addr, dst-src-ip-addr
extern const KvOptionList IcmpOptionOptions;           // none, type, code, type-code

extern const UISnmpVar EthernetMaskVars[];
extern const UISnmpVar IpMaskVars[];
extern const UISnmpVar Ipv6MaskVars[];

// Positions of the variables the windows' rules name.
namespace EthernetMask {
enum : int { Id, UseVlan, MaskState, SourceMask, DestinationMask, Use8021p, UseEthernetType, VlanMask, RowStatus };
}
namespace IpMask {
enum : int {
    Id, UseVlan, MaskState, SourceMask, DestinationMask, UseDscp, ProtocolType, IcmpOption, IgmpOption, TcpOption,
    UdpOption, SourcePortMask, DestinationPortMask, TcpFlagBit, TcpFlagBitMask, ProtocolIdOption, ProtocolId,
    VlanMask, RowStatus
};
}
namespace Ipv6Mask {
enum : int {
    Id, Class, FlowLabel, MaskState, SourceMask, RowStatus, ProtocolType, TcpOption, UdpOption, SourcePortMask,
    DestinationPortMask
};
}
