// Generated views of the Security menu and of Layer 2's filtering, QoS and port menus.
#include "TableRegistry.h"

#include "AclTables.h"

namespace {
const DescriptorTableInfo kTables[] = {
    {"AclMaskDeleteAllVars", AclMaskDeleteAllVars, 0, 0},
};
} // namespace

std::span<const DescriptorTableInfo> TableLists::SecurityMenus()
{
    return kTables;
}
