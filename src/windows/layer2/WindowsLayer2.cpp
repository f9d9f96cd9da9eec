// Dedicated windows of LLDP, static filtering and NLB, bandwidth, port capability and protocol VLAN ports.
#include "windows/WindowRegistry.h"

// No window of this area is listed yet.
std::span<const DedicatedWindowInfo> WindowLists::Layer2Windows()
{
    return {};
}
