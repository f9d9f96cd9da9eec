// Dedicated windows of VLANs, trunks, mirroring, traffic segmentation, IGMP and MLD snooping and multicast VLANs.
#include "windows/WindowRegistry.h"

#include "IGMPMulticastVlanForm.h"
#include "IGMPRouterPortsForm.h"
#include "IGMPSnoopingClearDnyIpMultForm.h"
#include "IGMPSnoopingDataDrivenLearingGroupForm.h"
#include "IGMP_SnoopingGroupTableForm.h"
#include "ISMVLANForm.h"
#include "MLD_SnoopingGroupForm.h"
#include "MLD_SnoopingRouterPortsForm.h"
#include "PortMirrorForm.h"
#include "PortTrunkForm.h"
#include "TrafficSegmentationForm.h"
#include "VLanCurrentTableForm.h"
#include "VLanGeneralInfoForm.h"
#include "VLanPortInfomationForm.h"
#include "VlanStaticFormUnit.h"

namespace {
// Fifteen name-to-factory rows, each string spelled exactly as its class, including Infomation and
// Learing. The anonymous namespace keeps this array from clashing with the layer 2 list of the
// same name.
const DedicatedWindowInfo kWindows[] = {
    {"TVLanGeneralInfoForm", &CreateDedicatedWindow<TVLanGeneralInfoForm>},
    {"TVLanPortInfomationForm", &CreateDedicatedWindow<TVLanPortInfomationForm>},
    {"TVlanStaticForm", &CreateDedicatedWindow<TVlanStaticForm>},
    {"TVLanCurrentTableForm", &CreateDedicatedWindow<TVLanCurrentTableForm>},
    {"TPortTrunkForm", &CreateDedicatedWindow<TPortTrunkForm>},
    {"TPortMirrorForm", &CreateDedicatedWindow<TPortMirrorForm>},
    {"TTrafficSegmentationForm", &CreateDedicatedWindow<TTrafficSegmentationForm>},
    {"TIGMP_SnoopingGroupTableForm", &CreateDedicatedWindow<TIGMP_SnoopingGroupTableForm>},
    {"TIGMPSnoopingDataDrivenLearingGroupForm", &CreateDedicatedWindow<TIGMPSnoopingDataDrivenLearingGroupForm>},
    {"TIGMPRouterPortsForm", &CreateDedicatedWindow<TIGMPRouterPortsForm>},
    {"TIGMPSnoopingClearDnyIpMultForm", &CreateDedicatedWindow<TIGMPSnoopingClearDnyIpMultForm>},
    {"TMLD_SnoopingGroupForm", &CreateDedicatedWindow<TMLD_SnoopingGroupForm>},
    {"TMLD_SnoopingRouterPortsForm", &CreateDedicatedWindow<TMLD_SnoopingRouterPortsForm>},
    {"TISMVLANForm", &CreateDedicatedWindow<TISMVLANForm>},
    {"TIGMPMulticastVlanForm", &CreateDedicatedWindow<TIGMPMulticastVlanForm>},
};
} // namespace

// The span views the static array, so callers can keep it for the whole run. Its length follows
// the array, so rows can be added without changing this function.
std::span<const DedicatedWindowInfo> WindowLists::VlanWindows()
{
    return kWindows;
}
