// Dedicated windows of VLANs, trunks, mirroring, traffic segmentation, IGMP and MLD snooping and multicast VLANs.
#include "windows/WindowRegistry.h"

// No window of this area is listed yet.
std::span<const DedicatedWindowInfo> WindowLists::VlanWindows()
{
    return {};
}
