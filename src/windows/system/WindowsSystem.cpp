// Dedicated windows of time, log and mail, update files, DHCP relay, spanning tree, Ethernet control and pause, addresses, routes and members.
#include "windows/WindowRegistry.h"

// No window of this area is listed yet.
std::span<const DedicatedWindowInfo> WindowLists::SystemWindows()
{
    return {};
}
