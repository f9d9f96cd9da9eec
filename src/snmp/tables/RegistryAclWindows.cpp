// Dedicated windows of access profiles, access rules and CPU interface filtering.
#include "TableRegistry.h"

#include "AclMaskTables.h"
#include "AclRuleTables.h"
#include "CpuFilterTables.h"

namespace {
// Each entry holds a name, an array, a kind and an index count. Every mask table is kind 3 with
// one index part and every rule table is kind 3 with two, in both the ACL set and the CPU
// filtering set. The compiler does not check the name string against the array's identifier.
const DescriptorTableInfo kTables[] = {
    {"EthernetMaskVars", EthernetMaskVars, 3, 1},
    {"IpMaskVars", IpMaskVars, 3, 1},
    {"Ipv6MaskVars", Ipv6MaskVars, 3, 1},
    {"EthernetRuleVars", EthernetRuleVars, 3, 2},
    {"IpRuleVars", IpRuleVars, 3, 2},
    {"Ipv6RuleVars", Ipv6RuleVars, 3, 2},
    {"PacketContentRuleVars", PacketContentRuleVars, 3, 2},
    {"CpuEthernetMaskVars", CpuEthernetMaskVars, 3, 1},
    {"CpuIpMaskVars", CpuIpMaskVars, 3, 1},
    {"CpuPacketContentMaskVars", CpuPacketContentMaskVars, 3, 1},
    {"CpuEthernetRuleVars", CpuEthernetRuleVars, 3, 2},
    {"CpuIpRuleVars", CpuIpRuleVars, 3, 2},
    {"CpuPacketContentRuleVars", CpuPacketContentRuleVars, 3, 2},
    {"CpuIpv6RuleVars", CpuIpv6RuleVars, 3, 2},
};
} // namespace

std::span<const DescriptorTableInfo> TableLists::AclWindows()
{
    // The span takes its size from the array's bound, so adding an entry needs no change here.
    return kTables;
}
