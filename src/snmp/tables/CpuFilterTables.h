#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Layer 2 > CPU Interface Filtering: the masks and rules that filter what the switch hands
// to its own processor, kind 3, masks with one index column (the profile ID, 1-3), rules
// with two (profile ID, then access ID 1-5). Every column but the indexes is read-write
// unless marked ro; the arrays keep the order in which a set request carries the columns.
//
//   vendorArc.12.9.4.1.1  Ethernet masks (TCPUEthernetInformationForm)
//     .1 Profile ID   .2 Use VLAN   .3 MAC Address Mask State   .4/.5 source/destination
//     MAC mask (MacAddress)   .6 Use 802.1p   .7 Use Ethernet Type   .8 Row Status
//   vendorArc.12.9.4.2.1  IP masks (TCPUIPMaskInformationForm)
//     .1 Profile ID   .2 Use VLAN   .3 state   .4/.5 address masks (IpAddress)   .6 Use DSCP
//     .7 Use Protocol Type   .8 ICMP   .9 IGMP   .10/.11 TCP/UDP option   .12/.13 port
//     masks (DisplayString)   .14 TCP Flag Bit   .15 flag bit mask   .16 Protocol ID Option
//     .17 Protocol ID Mask, .18 User Mask (DisplayString)   .19 Row Status
//   vendorArc.12.9.4.3.1  packet content masks (TCPUUserMaskInfoForm)
//     .1 Profile ID   .2-.6 offset masks of frame bytes 1-15 ... 64-79 (16 octets)
//     .7 Row Status
//   vendorArc.12.9.5.1.1  Ethernet rules (TCPUEthernetInformationRuleForm)
//     .3 VLAN (DisplayString)   .4/.5 MAC addresses   .6 802.1p   .7 Ethernet Type (2
//     octets)   .8 Permit   .9 Row Status   .10 Port (port bitmap)
//   vendorArc.12.9.5.2.1  IP rules (TCPUIPRuleForm)
//     .3 VLAN   .4/.5 addresses   .6 DSCP   .7 Protocol (ro)   .8 Type   .9 Code   .10/.11
//     ports   .12 Flag Bits   .13 Protocol ID   .14 User Mask (4 octets)   .15 Permit
//     .16 Row Status   .17 Port
//   vendorArc.12.9.5.3.1  packet content rules (TCPUUserMaskRuleForm)
//     .3-.7 payload of frame bytes 1-15 ... 64-79 (16 octets)   .8 Permit   .9 Row Status
//     .10 Port
//   vendorArc.12.9.5.4.1  IPv6 rules (TCPUFilterIPV6RuleForm), profile ID 1-200
//     .3 Class   .4 Flowlabel (4 octets)   .5/.6 source/destination IPv6 address
//     .7 Permit   .8 Row Status (six values)   .9 Port

extern const KvOptionList CpuPermitOptions;   // 1 deny, 2 permit: CPU rules do not mirror

extern const UISnmpVar CpuEthernetMaskVars[];
extern const UISnmpVar CpuIpMaskVars[];
extern const UISnmpVar CpuPacketContentMaskVars[];
extern const UISnmpVar CpuEthernetRuleVars[];
extern const UISnmpVar CpuIpRuleVars[];
extern const UISnmpVar CpuPacketContentRuleVars[];
extern const UISnmpVar CpuIpv6RuleVars[];

// Positions of the variables the windows' rules name.
namespace CpuEthernetMask {
enum : int { Id, UseVlan, MaskState, SourceMask, DestinationMask, Use8021p, UseEthernetType, RowStatus };
}
namespace CpuIpMask {
enum : int {
    Id, UseVlan, MaskState, SourceMask, DestinationMask, UseDscp, ProtocolType, IcmpOption, IgmpOption, TcpOption,
    UdpOption, SourcePortMask, DestinationPortMask, TcpFlagBit, TcpFlagBitMask, ProtocolIdOption, ProtocolIdMask,
    UserMask, RowStatus
};
}
namespace CpuPacketContentMask {
enum : int { Id, Offset0, Offset16, Offset32, Offset48, Offset64, RowStatus };
}
namespace CpuEthernetRule {
enum : int { ProfileId, AccessId, Vlan, SourceMac, DestinationMac, Ieee8021p, EthernetType, Permit, RowStatus, Port };
}
namespace CpuIpRule {
enum : int {
    ProfileId, AccessId, Vlan, SourceIp, DestinationIp, Dscp, Protocol, Type, Code, SourcePort, DestinationPort,
    FlagBits, ProtocolId, UserMask, Permit, RowStatus, Port
};
}
namespace CpuPacketContentRule {
enum : int { ProfileId, AccessId, Offset0, Offset16, Offset32, Offset48, Offset64, Permit, RowStatus, Port };
}
namespace CpuIpv6Rule {
enum : int { ProfileId, AccessId, Class, FlowLabel, SourceIpv6, DestinationIpv6, Permit, RowStatus, Port };
}
