// Generated views of the Basic Configuration, RMON, Bridge, VLAN, SNMP V3, Layer 3 and
// Single IP menus.
#include "TableRegistry.h"

#include "AgentManagementTables.h"
#include "BasicConfigurationTables.h"
#include "BridgeTables.h"
#include "Dot1pTables.h"
#include "IfMibTables.h"
#include "Ipv6ManagementTables.h"
#include "Layer3Tables.h"
#include "PingTables.h"
#include "RmonTables.h"
#include "SingleIpTables.h"
#include "Snmpv3Tables.h"
#include "VlanMenuTables.h"

namespace {
// Kind 3 where the view edits or creates rows, 2 where it only reads them.
const DescriptorTableInfo kTables[] = {
    // Basic Configuration
    {"AlarmLinkSettingsVars", AlarmLinkSettingsVars, 0, 0},
    {"BasicInformationVars", BasicInformationVars, 0, 0},
    {"MibCapabilityVars", MibCapabilityVars, 2, 1},
    {"BasicManagementVars", BasicManagementVars, 0, 0},
    {"CpuUtilizationVars", CpuUtilizationVars, 0, 0},
    {"DramUtilizationVars", DramUtilizationVars, 2, 1},
    {"FlashUtilizationVars", FlashUtilizationVars, 2, 1},
    {"PortUtilizationVars", PortUtilizationVars, 2, 1},
    {"MultipleImageManagementVars", MultipleImageManagementVars, 3, 1},
    {"ConsoleModeControlVars", ConsoleModeControlVars, 0, 0},
    {"ArpClearAllStateVars", ArpClearAllStateVars, 0, 0},
    {"GratuitousArpInformationVars", GratuitousArpInformationVars, 0, 0},
    {"GratuitousArpVars", GratuitousArpVars, 3, 1},
    {"FdbClearAllStateVars", FdbClearAllStateVars, 0, 0},
    {"TrustedHostVars", TrustedHostVars, 3, 1},
    {"DeleteAllTrustedHostVars", DeleteAllTrustedHostVars, 0, 0},
    {"SystemTimeVars", SystemTimeVars, 0, 0},
    {"SystemLogGlobalVars", SystemLogGlobalVars, 0, 0},
    {"SmtpInformationVars", SmtpInformationVars, 0, 0},
    {"SmtpMailReceiverVars", SmtpMailReceiverVars, 3, 1},
    {"CableDiagnosticsVars", CableDiagnosticsVars, 3, 1},
    {"IfXTableVars", IfXTableVars, 3, 1},
    {"PingMaxConcurrentRequestsVars", PingMaxConcurrentRequestsVars, 0, 0},
    {"PingControlVars", PingControlVars, 3, 2},
    {"PingResultsVars", PingResultsVars, 2, 2},
    {"TraceRouteMaxConcurrentRequestsVars", TraceRouteMaxConcurrentRequestsVars, 0, 0},
    {"TraceRouteControlVars", TraceRouteControlVars, 3, 2},
    {"TraceRouteResultsVars", TraceRouteResultsVars, 2, 2},
    {"SaveChangesVars", SaveChangesVars, 0, 0},
    // RMON
    {"RmonControlVars", RmonControlVars, 0, 0},
    // Bridge
    {"Dot1dInformationVars", Dot1dInformationVars, 0, 0},
    {"Dot1dPortVars", Dot1dPortVars, 2, 1},
    {"ConfigurationIdentificationVars", ConfigurationIdentificationVars, 0, 0},
    {"MstpInstanceControlVars", MstpInstanceControlVars, 3, 1},
    {"PortStateInformationVars", PortStateInformationVars, 3, 1},
    {"PortMstpInformationVars", PortMstpInformationVars, 3, 2},
    // VLAN
    {"Dot1pBasicConfigureVars", Dot1pBasicConfigureVars, 0, 0},
    {"Dot1pDefaultUserPriorityVars", Dot1pDefaultUserPriorityVars, 3, 1},
    {"Dot1pTrafficClassVars", Dot1pTrafficClassVars, 3, 2},
    {"UnicastForwardingInformationVars", UnicastForwardingInformationVars, 2, 2},
    {"FilteringDatabaseVars", FilteringDatabaseVars, 2, 1},
    {"ProtocolVlanGroupVars", ProtocolVlanGroupVars, 3, 2},
    {"ProtocolVlanPortGroupPriorityVars", ProtocolVlanPortGroupPriorityVars, 3, 2},
    {"MacBasedVlanVars", MacBasedVlanVars, 3, 2},
    {"QinqGlobalStateVars", QinqGlobalStateVars, 0, 0},
    {"QinqPortVars", QinqPortVars, 3, 1},
    {"VlanTranslationCvidVars", VlanTranslationCvidVars, 3, 1},
    {"PvidAutoAssignmentStateSettingsVars", PvidAutoAssignmentStateSettingsVars, 0, 0},
    {"VlanAdvertisementVars", VlanAdvertisementVars, 3, 1},
    {"VlanMultiplyManagementVars", VlanMultiplyManagementVars, 0, 0},
    // SNMP V3
    {"SnmpEngineVars", SnmpEngineVars, 0, 0},
    {"MessageProcessingAndDispatchingVars", MessageProcessingAndDispatchingVars, 0, 0},
    {"SnmpTargetGeneralVars", SnmpTargetGeneralVars, 0, 0},
    {"SnmpTargetAddressVars", SnmpTargetAddressVars, 3, 1},
    {"SnmpTargetParametersVars", SnmpTargetParametersVars, 3, 1},
    {"UsmStatisticsVars", UsmStatisticsVars, 0, 0},
    {"UsmUserVars", UsmUserVars, 3, 2},
    {"VacmSecurityGroupVars", VacmSecurityGroupVars, 3, 2},
    {"VacmAccessVars", VacmAccessVars, 3, 4},
    {"VacmViewTreeFamilyVars", VacmViewTreeFamilyVars, 3, 2},
    {"SnmpNotifyVars", SnmpNotifyVars, 3, 1},
    {"SnmpNotifyFilterProfileVars", SnmpNotifyFilterProfileVars, 3, 1},
    {"SnmpNotifyFilterVars", SnmpNotifyFilterVars, 3, 2},
    {"SnmpCommunityVars", SnmpCommunityVars, 3, 1},
    {"CommunityTargetAddressVars", CommunityTargetAddressVars, 3, 1},
    // Layer 3
    {"IpControlVars", IpControlVars, 3, 1},
    {"Ipv6ControlVars", Ipv6ControlVars, 3, 1},
    {"Ipv6AddressControlVars", Ipv6AddressControlVars, 3, 3},
    {"AllIpInterfaceStateSettingsVars", AllIpInterfaceStateSettingsVars, 0, 0},
    {"Ipv6NeighborCacheDeleteVars", Ipv6NeighborCacheDeleteVars, 0, 0},
    {"Ipv6NeighborCacheVars", Ipv6NeighborCacheVars, 3, 3},
    {"DhcpRelayManagementVars", DhcpRelayManagementVars, 0, 0},
    {"DhcpLocalRelayStateVars", DhcpLocalRelayStateVars, 0, 0},
    {"DhcpLocalRelayVlanVars", DhcpLocalRelayVlanVars, 3, 1},
    // Single IP
    {"SingleIpControlVars", SingleIpControlVars, 0, 0},
    {"SingleIpInformationVars", SingleIpInformationVars, 0, 0},
    {"SingleIpCandidateSwitchVars", SingleIpCandidateSwitchVars, 2, 1},
    {"SingleIpGroupVars", SingleIpGroupVars, 2, 1},
    {"SingleIpNeighborVars", SingleIpNeighborVars, 2, 2},
};
} // namespace

// Returns the registry entries of the Basic Configuration, RMON, Bridge, VLAN, SNMP V3, Layer 3
// and Single IP menus, in the order the list gives them under its menu headings. Each entry pairs
// the array's identifier, written as a string, with the array itself, followed by the kind and the
// number of index parts. Every kind 0 entry here has count 0, and every kind 2 or 3 entry has at
// least one part. VacmAccessVars, for example, is an editable table with four parts, and
// Ipv6AddressControlVars has three.
std::span<const DescriptorTableInfo> TableLists::BasicMenus()
{
    // kTables is a namespace-scope array with static storage duration, so the returned span stays
    // valid for the whole run and callers may keep it. Its length comes from the array's bound, so
    // a new entry needs only a line in the list and the include of the header that declares its
    // array. The compiler never compares the name string with the array, so the string must be
    // kept equal to the identifier by hand, as every entry above does.
    return kTables;
}
