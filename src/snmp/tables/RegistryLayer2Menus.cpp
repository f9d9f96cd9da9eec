// Generated views of Layer 2's LLDP, CFM, 802.3 OAM, 802.3ad, ERPS, IGMP and MLD snooping and multicast filter menus.
#include "TableRegistry.h"

#include "AggregatorTables.h"
#include "CfmTables.h"
#include "Dot3OamTables.h"
#include "ErpsTables.h"
#include "IgmpSnoopingTables.h"
#include "LldpDot1Tables.h"
#include "LldpDot3Tables.h"
#include "LldpTables.h"
#include "MldSnoopingTables.h"
#include "MulticastFilterTables.h"

namespace {
// The groups run in this order: Multicast Filter, IGMP and MLD snooping, 802.3ad, LLDP, ERPS,
// 802.3 OAM and CFM. Each remote LLDP table has more index parts than its local counterpart, for
// example three for LldpDot3RemotePortVars against one for LldpDot3LocalPortVars. The CFM
// linktrace replies and MEP data tables are read-only, with five and four parts. Order within the
// list matters for the 802.3ad group, so move entries only with that in mind.
const DescriptorTableInfo kTables[] = {
    // Multicast Filter
    {"MulticastFilterVars", MulticastFilterVars, 3, 1},
    {"MulticastFilterPortInformationVars", MulticastFilterPortInformationVars, 2, 1},
    {"MulticastFilterPortVars", MulticastFilterPortVars, 3, 1},
    {"MulticastFilterPortMaxGroupVars", MulticastFilterPortMaxGroupVars, 3, 1},
    // IGMP Snooping
    {"IgmpSnoopingGlobalVars", IgmpSnoopingGlobalVars, 0, 0},
    {"IgmpManagementInformationVars", IgmpManagementInformationVars, 0, 0},
    {"IgmpControlVars", IgmpControlVars, 3, 1},
    {"IgmpQueryInformationVars", IgmpQueryInformationVars, 2, 1},
    {"IgmpSnoopingHostVars", IgmpSnoopingHostVars, 2, 4},
    {"IgmpAccessAuthenticationVars", IgmpAccessAuthenticationVars, 3, 1},
    {"IgmpDynamicIpMulticastMaxEntryVars", IgmpDynamicIpMulticastMaxEntryVars, 0, 0},
    // MLD Snooping
    {"MldSnoopingGlobalVars", MldSnoopingGlobalVars, 0, 0},
    {"MldSnoopingControlVars", MldSnoopingControlVars, 3, 1},
    {"MldSnoopingCounterTotalRxQueryVars", MldSnoopingCounterTotalRxQueryVars, 2, 1},
    // 802.3 ad: the aggregator view first, so that the shared entry is not taken for a port table
    {"AggregatorVars", AggregatorVars, 3, 1},
    {"AggregatorPortListVars", AggregatorPortListVars, 2, 1},
    {"AggregatorPortVars", AggregatorPortVars, 3, 1},
    // LLDP
    {"LldpConfigManagementAddressVars", LldpConfigManagementAddressVars, 3, 2},
    {"LldpStatisticsVars", LldpStatisticsVars, 0, 0},
    {"LldpTxPortVars", LldpTxPortVars, 2, 1},
    {"LldpRxPortVars", LldpRxPortVars, 2, 1},
    {"LldpLocalPortVars", LldpLocalPortVars, 2, 1},
    {"LldpLocalManagementAddressVars", LldpLocalManagementAddressVars, 2, 2},
    {"LldpRemoteManagementAddressVars", LldpRemoteManagementAddressVars, 2, 5},
    {"LldpRemoteUnknownTlvVars", LldpRemoteUnknownTlvVars, 2, 4},
    {"LldpDot1PortVlanVars", LldpDot1PortVlanVars, 3, 1},
    {"LldpDot1LocalPortVlanIdVars", LldpDot1LocalPortVlanIdVars, 2, 1},
    {"LldpDot1LocalVlanNameVars", LldpDot1LocalVlanNameVars, 2, 2},
    {"LldpDot1LocalProtocolVlanVars", LldpDot1LocalProtocolVlanVars, 2, 2},
    {"LldpDot1LocalProtocolVars", LldpDot1LocalProtocolVars, 2, 2},
    {"LldpDot1RemotePortVlanIdVars", LldpDot1RemotePortVlanIdVars, 2, 3},
    {"LldpDot1RemoteVlanNameVars", LldpDot1RemoteVlanNameVars, 2, 4},
    {"LldpDot1RemoteProtocolVlanVars", LldpDot1RemoteProtocolVlanVars, 2, 4},
    {"LldpDot1RemoteProtocolVars", LldpDot1RemoteProtocolVars, 2, 4},
    {"LldpDot3LocalPortVars", LldpDot3LocalPortVars, 2, 1},
    {"LldpDot3LocalPowerVars", LldpDot3LocalPowerVars, 2, 1},
    {"LldpDot3LocalMaxFrameSizeVars", LldpDot3LocalMaxFrameSizeVars, 2, 1},
    {"LldpDot3RemotePortVars", LldpDot3RemotePortVars, 2, 3},
    {"LldpDot3RemotePowerVars", LldpDot3RemotePowerVars, 2, 3},
    {"LldpDot3RemoteMaxFrameSizeVars", LldpDot3RemoteMaxFrameSizeVars, 2, 3},
    // ERPS
    {"ErpsGlobalSettingsVars", ErpsGlobalSettingsVars, 0, 0},
    {"ErpsVlanVars", ErpsVlanVars, 3, 1},
    // 802.3 OAM
    {"Dot3OamVars", Dot3OamVars, 3, 1},
    {"Dot3OamPeerVars", Dot3OamPeerVars, 2, 1},
    {"Dot3OamLoopbackVars", Dot3OamLoopbackVars, 3, 1},
    {"Dot3OamStatisticsVars", Dot3OamStatisticsVars, 2, 1},
    {"Dot3OamEventConfigurationVars", Dot3OamEventConfigurationVars, 3, 1},
    {"Dot3OamEventLogVars", Dot3OamEventLogVars, 2, 2},
    // CFM
    {"CfmGlobalStateVars", CfmGlobalStateVars, 0, 0},
    {"CfmPortVars", CfmPortVars, 3, 1},
    {"CfmStackVars", CfmStackVars, 2, 4},
    {"CfmMdVars", CfmMdVars, 3, 1},
    {"CfmMaNetVars", CfmMaNetVars, 3, 2},
    {"CfmMaComponentVars", CfmMaComponentVars, 3, 3},
    {"CfmMaMepListVars", CfmMaMepListVars, 3, 3},
    {"CfmMepVars", CfmMepVars, 3, 3},
    {"CfmLinktraceRepliesVars", CfmLinktraceRepliesVars, 2, 5},
    {"CfmMepDataVars", CfmMepDataVars, 2, 4},
};
} // namespace

// Returns the Layer 2 menu entries in list order. In this list every kind 0 entry has no index
// part, and every kind 2 or 3 entry has at least one.
std::span<const DescriptorTableInfo> TableLists::Layer2Menus()
{
    // The span views the static array directly, so it lives for the whole run. It takes its size
    // from the array, so entries can be added without touching this function.
    return kTables;
}
