// Dedicated windows of access profiles, access rules and CPU interface filtering.
#include "windows/WindowRegistry.h"

#include "EthernetMaskInformationForm.h"
#include "IPMaskInformationForm.h"
#include "IPRuleUnit.h"
#include "IPv6MaskInfoForm.h"
#include "Ipv6RuleForm.h"
#include "PacketContentRuleForm.h"

namespace {
const DedicatedWindowInfo kWindows[] = {
    {"TEthernetMaskInformationForm", &CreateDedicatedWindow<TEthernetMaskInformationForm>},
    {"TIPMaskInformationForm", &CreateDedicatedWindow<TIPMaskInformationForm>},
    {"TIPv6MaskInfoForm", &CreateDedicatedWindow<TIPv6MaskInfoForm>},
    {"TIPRuleForm", &CreateDedicatedWindow<TIPRuleForm>},
    {"TIpv6RuleForm", &CreateDedicatedWindow<TIpv6RuleForm>},
    {"TPacketContentRuleForm", &CreateDedicatedWindow<TPacketContentRuleForm>},
};
} // namespace

std::span<const DedicatedWindowInfo> WindowLists::AclWindows()
{
    return kWindows;
}
