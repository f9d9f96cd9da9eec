// Dedicated windows of authentication, SSH and SSL, IP-MAC binding and port and network protection.
#include "windows/WindowRegistry.h"

// No window of this area is listed yet.
std::span<const DedicatedWindowInfo> WindowLists::SecurityWindows()
{
    return {};
}
