// Dedicated windows of access profiles, access rules and CPU interface filtering.
#include "TableRegistry.h"

// No table of this area is listed yet.
std::span<const DescriptorTableInfo> TableLists::AclWindows()
{
    return {};
}
