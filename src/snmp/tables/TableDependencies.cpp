#include "TableDependencies.h"

namespace {

const TableDependency kDependencies[] = {
    // A port's PVID names a static VLAN.
    {"PortVlanVars", "VlanStaticVars"},
    // Access rules belong to their profile (the first index).
    {"EthernetRuleVars", "EthernetMaskVars"},
    {"IpRuleVars", "IpMaskVars"},
    {"Ipv6RuleVars", "Ipv6MaskVars"},
    {"PacketContentRuleVars", "PacketContentMaskVars"},
    {"CpuEthernetRuleVars", "CpuEthernetMaskVars"},
    {"CpuIpRuleVars", "CpuIpMaskVars"},
    {"CpuPacketContentRuleVars", "CpuPacketContentMaskVars"},
};

} // namespace

std::span<const TableDependency> TableDependencies()
{
    return kDependencies;
}
