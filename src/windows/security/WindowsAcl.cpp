// Dedicated windows of access profiles, access rules and CPU interface filtering.
#include "windows/WindowRegistry.h"

#include "CPUEthernetInformationForm.h"
#include "CPUEthernetInformationRuleForm.h"
#include "CPUFilterIPV6RuleForm.h"
#include "CPUIPMaskInformationForm.h"
#include "CPUIPRuleForm.h"
#include "CPUUserMaskInfoForm.h"
#include "CPUUserMaskRuleForm.h"
#include "EthernetInformationRuleForm.h"
#include "EthernetMaskInformationForm.h"
#include "IPMaskInformationForm.h"
#include "IPRuleUnit.h"
#include "IPv6MaskInfoForm.h"
#include "Ipv6RuleForm.h"
#include "PacketContentRuleForm.h"

namespace {
// Pairs each access-list window class name with the factory that creates that class. The text must
// match the class in the template, or the name opens a different window. A new window needs a row
// here and its header above.
const DedicatedWindowInfo kWindows[] = {
    {"TEthernetMaskInformationForm", &CreateDedicatedWindow<TEthernetMaskInformationForm>},
    {"TIPMaskInformationForm", &CreateDedicatedWindow<TIPMaskInformationForm>},
    {"TIPv6MaskInfoForm", &CreateDedicatedWindow<TIPv6MaskInfoForm>},
    {"TEthernetInformationRuleForm", &CreateDedicatedWindow<TEthernetInformationRuleForm>},
    {"TIPRuleForm", &CreateDedicatedWindow<TIPRuleForm>},
    {"TIpv6RuleForm", &CreateDedicatedWindow<TIpv6RuleForm>},
    {"TPacketContentRuleForm", &CreateDedicatedWindow<TPacketContentRuleForm>},
    {"TCPUEthernetInformationForm", &CreateDedicatedWindow<TCPUEthernetInformationForm>},
    {"TCPUEthernetInformationRuleForm", &CreateDedicatedWindow<TCPUEthernetInformationRuleForm>},
    {"TCPUIPMaskInformationForm", &CreateDedicatedWindow<TCPUIPMaskInformationForm>},
    {"TCPUIPRuleForm", &CreateDedicatedWindow<TCPUIPRuleForm>},
    {"TCPUUserMaskInfoForm", &CreateDedicatedWindow<TCPUUserMaskInfoForm>},
    {"TCPUUserMaskRuleForm", &CreateDedicatedWindow<TCPUUserMaskRuleForm>},
    {"TCPUFilterIPV6RuleForm", &CreateDedicatedWindow<TCPUFilterIPV6RuleForm>},
};
} // namespace

// Returns a view of the whole static array. The array lives for the whole program, so the span
// never dangles. The order of the rows is the order the caller receives them in.
std::span<const DedicatedWindowInfo> WindowLists::AclWindows()
{
    return kWindows;
}
