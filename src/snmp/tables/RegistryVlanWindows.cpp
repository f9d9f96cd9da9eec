// Dedicated windows of VLANs, trunks, mirroring, traffic segmentation, IGMP and MLD snooping and multicast VLANs.
#include "TableRegistry.h"

#include "MulticastVlanWindowTables.h"
#include "SnoopingWindowTables.h"
#include "TrunkMirrorTables.h"
#include "VlanWindowTables.h"

namespace {
// The IGMP and MLD group tables both take three index parts, but of the two only MldGroupVars is
// registered as kind 3.
const DescriptorTableInfo kTables[] = {
    {"VlanGeneralVars", VlanGeneralVars, 0, 0},
    {"PortVlanVars", PortVlanVars, 2, 1},
    {"VlanStaticVars", VlanStaticVars, 3, 1},
    {"VlanStaticScalarVars", VlanStaticScalarVars, 0, 0},
    {"VlanCurrentVars", VlanCurrentVars, 3, 2},
    {"VlanCurrentScalarVars", VlanCurrentScalarVars, 0, 0},
    {"PortTrunkVars", PortTrunkVars, 3, 1},
    {"PortMirrorVars", PortMirrorVars, 0, 0},
    {"TrafficSegmentationVars", TrafficSegmentationVars, 3, 1},
    {"IgmpRouterPortVars", IgmpRouterPortVars, 2, 1},
    {"MldRouterPortVars", MldRouterPortVars, 2, 1},
    {"IgmpGroupVars", IgmpGroupVars, 2, 3},
    {"MldGroupVars", MldGroupVars, 3, 3},
    {"IgmpDataDrivenGroupVars", IgmpDataDrivenGroupVars, 3, 2},
    {"IgmpClearDynamicMulticastVars", IgmpClearDynamicMulticastVars, 0, 0},
    {"IsmVlanVars", IsmVlanVars, 3, 1},
    {"IsmVlanGroupVars", IsmVlanGroupVars, 2, 3},
};
} // namespace

// Returns the list as a span over the static array, sized by its bound, so the span stays valid
// for the whole run.
std::span<const DescriptorTableInfo> TableLists::VlanWindows()
{
    return kTables;
}
