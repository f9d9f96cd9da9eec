// Dedicated windows of VLANs, trunks, mirroring, traffic segmentation, IGMP and MLD snooping and multicast VLANs.
#include "TableRegistry.h"

// No table of this area is listed yet.
std::span<const DescriptorTableInfo> TableLists::VlanWindows()
{
    return {};
}
