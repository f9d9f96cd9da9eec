// Dedicated windows of authentication, SSH and SSL, IP-MAC binding and port and network protection.
#include "windows/WindowRegistry.h"

#include "ARPSpoofingPreventMgmtForm.h"
#include "BastionCtrlForm.h"
#include "CertificateFileForm.h"
#include "DiagnosticsInformationForm.h"
#include "EnableMethodForm.h"
#include "FilterDHCPPermitForm.h"
#include "GuestVlanForm.h"
#include "IPMACBindingForm.h"
#include "LoginMethodListForm.h"
#include "MBAControlForm.h"
#include "PrtSecDelCtrlForm.h"
#include "SSHUserCtrlList.h"
#include "SSLManagementForm.h"
#include "ServerInformationForm.h"
#include "frmACCServerCtrl.h"

namespace {
// Pairs each security window class name with the factory that creates that class. The text must
// match the class in the template, or the name opens a different window. A new window needs a row
// here and its header above.
const DedicatedWindowInfo kWindows[] = {
    {"TDiagnosticsInformationForm", &CreateDedicatedWindow<TDiagnosticsInformationForm>},
    {"TGuestVlanForm", &CreateDedicatedWindow<TGuestVlanForm>},
    {"TLoginMethodListForm", &CreateDedicatedWindow<TLoginMethodListForm>},
    {"TEnableMethodForm", &CreateDedicatedWindow<TEnableMethodForm>},
    {"TServerInformationForm", &CreateDedicatedWindow<TServerInformationForm>},
    {"TfrmACCServerCtrl", &CreateDedicatedWindow<TfrmACCServerCtrl>},
    {"TSSHUserCtrlList", &CreateDedicatedWindow<TSSHUserCtrlList>},
    {"TSSLManagementForm", &CreateDedicatedWindow<TSSLManagementForm>},
    {"TCertificateFileForm", &CreateDedicatedWindow<TCertificateFileForm>},
    {"TBastionCtrlForm", &CreateDedicatedWindow<TBastionCtrlForm>},
    {"TIPMACBindingForm", &CreateDedicatedWindow<TIPMACBindingForm>},
    {"TMBAControlForm", &CreateDedicatedWindow<TMBAControlForm>},
    {"TFilterDHCPPermitForm", &CreateDedicatedWindow<TFilterDHCPPermitForm>},
    {"TPrtSecDelCtrlForm", &CreateDedicatedWindow<TPrtSecDelCtrlForm>},
    {"TARPSpoofingPreventMgmtForm", &CreateDedicatedWindow<TARPSpoofingPreventMgmtForm>},
};
} // namespace

// Returns a view of the whole static array. The array lives for the whole program, so the span
// never dangles. The order of the rows is the order the caller receives them in.
std::span<const DedicatedWindowInfo> WindowLists::SecurityWindows()
{
    return kWindows;
}
