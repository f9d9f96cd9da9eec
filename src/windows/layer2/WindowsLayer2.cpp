// Dedicated windows of LLDP, static filtering and NLB, bandwidth, port capability and protocol VLAN ports.
#include "windows/WindowRegistry.h"

#include "CoSBrandwidthctrlForm.h"
#include "FormLLDPConfig.h"
#include "LLDPConfigProtocolForm.h"
#include "LLDPConfigProtocolVLANForm.h"
#include "LLDPConfigVLANNameForm.h"
#include "LLDPDot3LinkAggForm.h"
#include "LLDPDot3PortConfigForm.h"
#include "LLDPDot3RemoteLinkAggForm.h"
#include "LLDPLocSysDataForm.h"
#include "LLDPPortConfigForm.h"
#include "LLDPRemoteForm.h"
#include "MulticastFilterInformationForm.h"
#include "NLBMulticastFDBForm.h"
#include "NLBUnicastFDBForm.h"
#include "PortCapabilities8021dForm.h"
#include "UnicastFilterInformationForm.h"
#include "dot1vProtocolPortForm.h"

namespace {
// Each row pairs a window's name with CreateDedicatedWindow instantiated for the class of that
// same name. The anonymous namespace keeps this kWindows apart from the array of the same name in
// the VLAN list. Adding a window takes its header in the includes above and one row here. The
// order of the rows is the order the span gives.
const DedicatedWindowInfo kWindows[] = {
    {"TFormLLDPConfig", &CreateDedicatedWindow<TFormLLDPConfig>},
    {"TLLDPPortConfigForm", &CreateDedicatedWindow<TLLDPPortConfigForm>},
    {"TLLDPLocSysDataForm", &CreateDedicatedWindow<TLLDPLocSysDataForm>},
    {"TLLDPRemoteForm", &CreateDedicatedWindow<TLLDPRemoteForm>},
    {"TLLDPConfigVLANNameForm", &CreateDedicatedWindow<TLLDPConfigVLANNameForm>},
    {"TLLDPConfigProtocolVLANForm", &CreateDedicatedWindow<TLLDPConfigProtocolVLANForm>},
    {"TLLDPConfigProtocolForm", &CreateDedicatedWindow<TLLDPConfigProtocolForm>},
    {"TLLDPDot3PortConfigForm", &CreateDedicatedWindow<TLLDPDot3PortConfigForm>},
    {"TLLDPDot3LinkAggForm", &CreateDedicatedWindow<TLLDPDot3LinkAggForm>},
    {"TLLDPDot3RemoteLinkAggForm", &CreateDedicatedWindow<TLLDPDot3RemoteLinkAggForm>},
    {"TCoSBrandwidthctrlForm", &CreateDedicatedWindow<TCoSBrandwidthctrlForm>},
    {"TPortCapabilities8021dForm", &CreateDedicatedWindow<TPortCapabilities8021dForm>},
    {"Tdot1vProtocolPortForm", &CreateDedicatedWindow<Tdot1vProtocolPortForm>},
    {"TUnicastFilterInformationForm", &CreateDedicatedWindow<TUnicastFilterInformationForm>},
    {"TMulticastFilterInformationForm", &CreateDedicatedWindow<TMulticastFilterInformationForm>},
    {"TNLBUnicastFDBForm", &CreateDedicatedWindow<TNLBUnicastFDBForm>},
    {"TNLBMulticastFDBForm", &CreateDedicatedWindow<TNLBMulticastFDBForm>},
};
} // namespace

// The span views the array without copying it and stays valid for the whole run, since the array
// has static storage. Its length comes from the array, so a new row needs no change here.
std::span<const DedicatedWindowInfo> WindowLists::Layer2Windows()
{
    return kWindows;
}
