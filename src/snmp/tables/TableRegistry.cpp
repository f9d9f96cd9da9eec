#include "TableRegistry.h"

#include "AclTables.h"
#include "AgentManagementTables.h"
#include "Dot1pTables.h"
#include "IfMibTables.h"
#include "Ipv6ManagementTables.h"
#include "MainWindowTables.h"
#include "PingTables.h"
#include "RmonTables.h"
#include "Snmpv3Tables.h"

#include <array>

// Add every new descriptor table here (with the shape its view or window gives it): the
// simulator serves exactly what this list names.
namespace {

const DescriptorTableInfo kTables[] = {
    {"(none)", nullptr, 0, 0},
    {"MibCapabilityVars", MibCapabilityVars, 2, 1},
    {"BasicManagementVars", BasicManagementVars, 0, 0},
    {"TrustedHostVars", TrustedHostVars, 3, 1},
    {"SaveChangesVars", SaveChangesVars, 0, 0},
    {"ArpClearAllStateVars", ArpClearAllStateVars, 0, 0},
    {"FdbClearAllStateVars", FdbClearAllStateVars, 0, 0},
    {"DeleteAllTrustedHostVars", DeleteAllTrustedHostVars, 0, 0},
    {"AclMaskDeleteAllVars", AclMaskDeleteAllVars, 0, 0},
    {"Ipv6NeighborCacheDeleteVars", Ipv6NeighborCacheDeleteVars, 0, 0},
    {"RmonControlVars", RmonControlVars, 0, 0},
    {"RmonStateVars", RmonStateVars, 0, 0},
    {"StpVersionVars", StpVersionVars, 0, 0},
    {"FrontPanelLedStatusVars", FrontPanelLedStatusVars, 1, 0},
    {"PingControlVars", PingControlVars, 3, 2},
    {"IfXTableVars", IfXTableVars, 3, 1},
    {"UserPriorityRegenVars", UserPriorityRegenVars, 2, 2},
    {"VacmAccessVars", VacmAccessVars, 3, 4},
};

} // namespace

std::span<const DescriptorTableInfo> AllDescriptorTables()
{
    // The first row only keeps the array non-empty until tables are listed.
    return std::span<const DescriptorTableInfo>(kTables).subspan(1);
}
