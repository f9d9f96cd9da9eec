// Generated views of the Basic Configuration, RMON, Bridge, VLAN, SNMP V3, Layer 3 and
// Single IP menus.
#include "TableRegistry.h"

#include "AgentManagementTables.h"
#include "IfMibTables.h"
#include "Ipv6ManagementTables.h"
#include "PingTables.h"
#include "RmonTables.h"
#include "Snmpv3Tables.h"

namespace {
const DescriptorTableInfo kTables[] = {
    {"MibCapabilityVars", MibCapabilityVars, 2, 1},
    {"BasicManagementVars", BasicManagementVars, 0, 0},
    {"TrustedHostVars", TrustedHostVars, 3, 1},
    {"SaveChangesVars", SaveChangesVars, 0, 0},
    {"ArpClearAllStateVars", ArpClearAllStateVars, 0, 0},
    {"FdbClearAllStateVars", FdbClearAllStateVars, 0, 0},
    {"DeleteAllTrustedHostVars", DeleteAllTrustedHostVars, 0, 0},
    {"Ipv6NeighborCacheDeleteVars", Ipv6NeighborCacheDeleteVars, 0, 0},
    {"RmonControlVars", RmonControlVars, 0, 0},
    {"PingControlVars", PingControlVars, 3, 2},
    {"IfXTableVars", IfXTableVars, 3, 1},
    {"VacmAccessVars", VacmAccessVars, 3, 4},
};
} // namespace

std::span<const DescriptorTableInfo> TableLists::BasicMenus()
{
    return kTables;
}
