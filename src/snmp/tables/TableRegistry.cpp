#include "TableRegistry.h"

#include "AgentManagementTables.h"
#include "Dot1pTables.h"
#include "Snmpv3Tables.h"

#include <array>

// Add every new descriptor table here (with the shape its view or window gives it): the
// simulator serves exactly what this list names.
namespace {

const DescriptorTableInfo kTables[] = {
    {"(none)", nullptr, 0, 0},
    {"MibCapabilityVars", MibCapabilityVars, 2, 1},
    {"UserPriorityRegenVars", UserPriorityRegenVars, 2, 2},
    {"VacmAccessVars", VacmAccessVars, 3, 4},
};

} // namespace

std::span<const DescriptorTableInfo> AllDescriptorTables()
{
    // The first row only keeps the array non-empty until tables are listed.
    return std::span<const DescriptorTableInfo>(kTables).subspan(1);
}
