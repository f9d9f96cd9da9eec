#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Layer 2 > ACL: the access rules of the dedicated rule windows, kind 3 with two index
// columns each (the mask or profile ID the rule belongs to, then its access ID).
//
//   vendorArc.12.9.3.1.1     Ethernet rules (TEthernetInformationRuleForm): .14 ports (port
//                            bitmap), .15 Row Status
//   vendorArc.12.9.3.2.1     IP rules (TIPRuleForm): .7 Protocol read-only, .21 ports
//                            (port bitmap), .22 Row Status
//   vendorArc.12.9.3.4.1     IPv6 rules (TIpv6RuleForm): .11 ports, .12 Row Status
//   vendorArc.12.9.3.10.1.1  packet content rules (TPacketContentRuleForm): .13 ports,
//                            .21 Row Status
// The arrays keep the order in which a set request carries the columns.

extern const KvOptionList AclPermitOptions;   // 1 deny, 2 permit, 3 mirror

extern const UISnmpVar EthernetRuleVars[];
extern const UISnmpVar IpRuleVars[];
extern const UISnmpVar Ipv6RuleVars[];
extern const UISnmpVar PacketContentRuleVars[];

// Positions of the variables the windows' rules name.
namespace EthernetRule {
enum : int {
    MaskId, AccessId, Vlan, SourceMac, DestinationMac, Ieee8021p, EthernetType, EnablePriority, Priority,
    ReplacePriority, EnableReplaceDscp, ReplaceDscp, Permit, Port, RowStatus, RxRate, MaskVlan, MaskSourceMac,
    MaskDestinationMac
};
}
namespace IpRule {
enum : int {
    ProfileId, AccessId, Vlan, SourceIp, DestinationIp, Dscp, Protocol, Type, Code, SourcePort, DestinationPort,
    FlagBits, ProtocolId, EnablePriority, Priority, ReplacePriority, EnableReplaceDscp, ReplaceDscp, Permit, Port,
    RowStatus, RxRate, MaskVlan, MaskSourceIp, MaskDestinationIp, MaskSourcePort, MaskDestinationPort
};
}
namespace Ipv6Rule {
enum : int {
    ProfileId, AccessId, Class, FlowLabel, SourceIpv6, EnablePriority, Priority, ReplacePriority, Permit, Port,
    RowStatus, EnableReplaceDscp, ReplaceDscp, Protocol, SourcePort, DestinationPort, MaskSourceIp, MaskSourcePort,
    MaskDestinationPort
};
}
namespace PacketContentRule {
enum : int {
    ProfileId, AccessId, SourceMac, DestinationMac, CTag, STag, EnablePriority, Priority, ReplacePriority,
    EnableReplaceDscp, ReplaceDscp, Permit, Port, RowStatus, MaskSourceMac, MaskDestinationMac, MaskCTag, MaskSTag
};
}
