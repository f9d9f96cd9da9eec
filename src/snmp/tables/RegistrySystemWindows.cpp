// Dedicated windows of time, log and mail, update files, DHCP relay, spanning tree, Ethernet control and pause, addresses, routes and members.
#include "TableRegistry.h"

// No table of this area is listed yet.
std::span<const DescriptorTableInfo> TableLists::SystemWindows()
{
    return {};
}
