// Generated views of the Security menu and of Layer 2's filtering, QoS and port menus.
#include "TableRegistry.h"

#include "AacSshTables.h"
#include "AclTables.h"
#include "Dot1xTables.h"
#include "Layer2ProtectionTables.h"
#include "PortManagementTables.h"
#include "QosTables.h"
#include "RadiusTables.h"
#include "SecurityProtectionTables.h"

namespace {
// Security entries come first, followed by Layer 2's port, QoS, ACL and protection groups. The
// RADIUS rows match the notes in RadiusTables.h. AuthenticationModeSettingsVars,
// RadiusControlVars, RadiusCommandVars and RadiusAuthenticationInformationVars are kind 0 with no
// index. RadiusServerVars is kind 3 with one part, and RadiusAuthenticationVars and
// RadiusAuthenticatedPortVars are kind 2 with one part. Each count equals the number of
// Access::Index columns in its array, so if an array's index columns change, its count here must
// change too.
const DescriptorTableInfo kTables[] = {
    // Security
    {"AuthenticationModeSettingsVars", AuthenticationModeSettingsVars, 0, 0},
    {"Dot1xConfigurationVars", Dot1xConfigurationVars, 0, 0},
    {"Dot1xPortVars", Dot1xPortVars, 3, 1},
    {"Dot1xPortConfigurationVars", Dot1xPortConfigurationVars, 3, 1},
    {"Dot1xPortStatisticsVars", Dot1xPortStatisticsVars, 2, 1},
    {"Dot1xPortDiagnosticsVars", Dot1xPortDiagnosticsVars, 2, 1},
    {"Dot1xPortSessionStatisticsVars", Dot1xPortSessionStatisticsVars, 2, 1},
    {"Dot1xStateVars", Dot1xStateVars, 2, 2},
    {"Dot1xSessionInformationVars", Dot1xSessionInformationVars, 2, 2},
    {"RadiusControlVars", RadiusControlVars, 0, 0},
    {"RadiusCommandVars", RadiusCommandVars, 0, 0},
    {"RadiusServerVars", RadiusServerVars, 3, 1},
    {"RadiusAuthenticationInformationVars", RadiusAuthenticationInformationVars, 0, 0},
    {"RadiusAuthenticationVars", RadiusAuthenticationVars, 2, 1},
    {"RadiusAuthenticatedPortVars", RadiusAuthenticatedPortVars, 2, 1},
    {"AacControlVars", AacControlVars, 0, 0},
    {"AacInformationVars", AacInformationVars, 0, 0},
    {"AppAuthticationMethodGroupVars", AppAuthticationMethodGroupVars, 0, 0},
    {"AacServerVars", AacServerVars, 3, 1},
    {"SshManagementVars", SshManagementVars, 0, 0},
    {"SshAlgorithmControlVars", SshAlgorithmControlVars, 0, 0},
    {"SshAuthenticationMethodVars", SshAuthenticationMethodVars, 0, 0},
    {"BastionGlobalManagementVars", BastionGlobalManagementVars, 0, 0},
    {"IpMacBindingControlVars", IpMacBindingControlVars, 0, 0},
    {"IpMacBindingPortVars", IpMacBindingPortVars, 3, 1},
    {"IpMacBindingDhcpSnoopVars", IpMacBindingDhcpSnoopVars, 2, 1},
    {"IpMacBindingBlockedVars", IpMacBindingBlockedVars, 3, 2},
    {"DosPreventionVars", DosPreventionVars, 0, 0},
    {"DosPreventionControlVars", DosPreventionControlVars, 3, 1},
    {"MbaInformationVars", MbaInformationVars, 0, 0},
    {"MbaPortInformationVars", MbaPortInformationVars, 2, 2},
    {"MbaPortVars", MbaPortVars, 3, 1},
    {"MbaDatabaseVars", MbaDatabaseVars, 3, 1},
    {"DhcpServerScreeningGlobalSettingsVars", DhcpServerScreeningGlobalSettingsVars, 0, 0},
    {"DhcpServerScreeningPortSettingsVars", DhcpServerScreeningPortSettingsVars, 3, 1},
    // Layer 2
    {"Layer2DeviceGlobalSettingsVars", Layer2DeviceGlobalSettingsVars, 0, 0},
    {"PortInformationVars", PortInformationVars, 2, 2},
    {"PortControlVars", PortControlVars, 3, 2},
    {"ErrorPortVars", ErrorPortVars, 2, 1},
    {"JumboFrameSettingsVars", JumboFrameSettingsVars, 0, 0},
    {"PortSecurityTrapLogStateVars", PortSecurityTrapLogStateVars, 0, 0},
    {"PortSecurityControlVars", PortSecurityControlVars, 3, 1},
    {"TrunkInformationVars", TrunkInformationVars, 0, 0},
    {"TrunkLacpPortVars", TrunkLacpPortVars, 3, 1},
    {"TrunkVlanVars", TrunkVlanVars, 3, 1},
    {"QosSchedulingMechanismVars", QosSchedulingMechanismVars, 0, 0},
    {"QosBandwidthControlVars", QosBandwidthControlVars, 3, 1},
    {"QosSchedulingVars", QosSchedulingVars, 3, 1},
    {"Dot1pUserPriorityVars", Dot1pUserPriorityVars, 3, 1},
    {"Dot1pDefaultPriorityVars", Dot1pDefaultPriorityVars, 3, 1},
    {"CosPriorityVars", CosPriorityVars, 3, 1},
    {"CosTosPriorityVars", CosTosPriorityVars, 3, 1},
    {"CosDscpPriorityVars", CosDscpPriorityVars, 3, 1},
    {"PacketStormControlVars", PacketStormControlVars, 0, 0},
    {"PacketStormControlTableVars", PacketStormControlTableVars, 3, 1},
    {"AclInformationVars", AclInformationVars, 0, 0},
    {"AclMeterVars", AclMeterVars, 3, 2},
    {"AclMeteringInformationVars", AclMeteringInformationVars, 0, 0},
    {"AclCounterVars", AclCounterVars, 3, 2},
    {"AclMaskDeleteAllVars", AclMaskDeleteAllVars, 0, 0},
    {"PacketContentMaskVars", PacketContentMaskVars, 3, 1},
    {"PacketContentOffsetsVars", PacketContentOffsetsVars, 3, 2},
    {"AclPacketContentRuleOffsetsVars", AclPacketContentRuleOffsetsVars, 3, 3},
    {"CpuFilteringControlVars", CpuFilteringControlVars, 0, 0},
    {"Ipv6MaskCpuInterfaceFilteringVars", Ipv6MaskCpuInterfaceFilteringVars, 3, 1},
    {"TimeRangeAclVars", TimeRangeAclVars, 3, 2},
    {"TimeRangeCpuAclVars", TimeRangeCpuAclVars, 3, 2},
    {"LoopDetectControlVars", LoopDetectControlVars, 0, 0},
    {"LoopDetectPortVars", LoopDetectPortVars, 3, 1},
    {"BpduTunnelGlobalSettingsVars", BpduTunnelGlobalSettingsVars, 0, 0},
    {"BpduTunnelInformationVars", BpduTunnelInformationVars, 0, 0},
    {"BpduTunnelVars", BpduTunnelVars, 3, 1},
    {"BpduProtectionGlobalSettingsVars", BpduProtectionGlobalSettingsVars, 0, 0},
    {"BpduProtectionPortVars", BpduProtectionPortVars, 3, 1},
    {"PppoeGlobalStateVars", PppoeGlobalStateVars, 0, 0},
    {"PppoePortSettingsVars", PppoePortSettingsVars, 3, 1},
};
} // namespace

// Returns the Security and Layer 2 menu entries in list order. Every kind 0 entry here has index
// count 0, and every kind 2 or 3 entry has at least one part, such as
// AclPacketContentRuleOffsetsVars with three.
std::span<const DescriptorTableInfo> TableLists::SecurityMenus()
{
    // The span refers to kTables itself, and the array has static storage duration, so the span
    // stays valid for the whole run. Its size follows the array, so adding an entry means editing
    // the list and including the header that declares the new array.
    return kTables;
}
