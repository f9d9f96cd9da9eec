// Generated views of Layer 2's LLDP, CFM, 802.3 OAM, 802.3ad, ERPS, IGMP and MLD snooping and multicast filter menus.
#include "TableRegistry.h"

// No table of this area is listed yet.
std::span<const DescriptorTableInfo> TableLists::Layer2Menus()
{
    return {};
}
