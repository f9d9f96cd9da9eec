// Dedicated windows of access profiles, access rules and CPU interface filtering.
#include "TableRegistry.h"

#include "AclMaskTables.h"
#include "AclRuleTables.h"

namespace {
const DescriptorTableInfo kTables[] = {
    {"EthernetMaskVars", EthernetMaskVars, 3, 1},
    {"IpMaskVars", IpMaskVars, 3, 1},
    {"Ipv6MaskVars", Ipv6MaskVars, 3, 1},
    {"IpRuleVars", IpRuleVars, 3, 2},
    {"Ipv6RuleVars", Ipv6RuleVars, 3, 2},
    {"PacketContentRuleVars", PacketContentRuleVars, 3, 2},
};
} // namespace

std::span<const DescriptorTableInfo> TableLists::AclWindows()
{
    return kTables;
}
