// Dedicated windows of LLDP, static filtering and NLB, bandwidth, port capability and protocol VLAN ports.
#include "TableRegistry.h"

// No table of this area is listed yet.
std::span<const DescriptorTableInfo> TableLists::Layer2Windows()
{
    return {};
}
