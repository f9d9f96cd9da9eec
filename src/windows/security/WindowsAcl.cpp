// Dedicated windows of access profiles, access rules and CPU interface filtering.
#include "windows/WindowRegistry.h"

// No window of this area is listed yet.
std::span<const DedicatedWindowInfo> WindowLists::AclWindows()
{
    return {};
}
