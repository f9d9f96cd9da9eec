// Dedicated windows of LLDP, static filtering and NLB, bandwidth, port capability and protocol VLAN ports.
#include "TableRegistry.h"

#include "LldpWindowTables.h"
#include "PortBandwidthWindowTables.h"
#include "StaticFilterTables.h"

namespace {
// Of these window tables, StaticUnicastVars and StaticMulticastVars are editable with three index
// parts, and NlbMulticastVars is editable with two.
const DescriptorTableInfo kTables[] = {
    {"LldpGlobalSettingsVars", LldpGlobalSettingsVars, 0, 0},
    {"LldpPortConfigVars", LldpPortConfigVars, 3, 1},
    {"LldpLocalSystemDataVars", LldpLocalSystemDataVars, 0, 0},
    {"LldpRemoteSystemVars", LldpRemoteSystemVars, 2, 3},
    {"LldpConfigVlanNameVars", LldpConfigVlanNameVars, 3, 2},
    {"LldpConfigProtocolVlanVars", LldpConfigProtocolVlanVars, 3, 2},
    {"LldpConfigProtocolVars", LldpConfigProtocolVars, 3, 2},
    {"LldpDot3PortConfigVars", LldpDot3PortConfigVars, 3, 1},
    {"LldpDot3LocalLinkAggVars", LldpDot3LocalLinkAggVars, 2, 1},
    {"LldpDot3RemoteLinkAggVars", LldpDot3RemoteLinkAggVars, 2, 3},
    {"CoSBandwidthVars", CoSBandwidthVars, 3, 2},
    {"PortCapabilitiesVars", PortCapabilitiesVars, 2, 1},
    {"ProtocolPortVars", ProtocolPortVars, 3, 2},
    {"StaticUnicastVars", StaticUnicastVars, 3, 3},
    {"StaticMulticastVars", StaticMulticastVars, 3, 3},
    {"NlbUnicastVars", NlbUnicastVars, 3, 1},
    {"NlbMulticastVars", NlbMulticastVars, 3, 2},
};
} // namespace

// Returns this list as a span whose size is the array's bound.
std::span<const DescriptorTableInfo> TableLists::Layer2Windows()
{
    // kTables has static storage duration, so the span remains valid.
    return kTables;
}
