// Dedicated windows of time, log and mail, update files, DHCP relay, spanning tree, Ethernet control and pause, addresses, routes and members.
#include "windows/WindowRegistry.h"

#include "BOOTCtrlTableForm.h"
#include "CurrentTimeForm.h"
#include "SMTPControlForm.h"
#include "SystemLogServerForm.h"
#include "TimeRangeForm.h"
#include "frmAgentSupportedUpdateFiles.h"
#include "frmNetwroktime.h"
#include "frmSummerTime.h"

namespace {
const DedicatedWindowInfo kWindows[] = {
    // Time, log and mail, update files and DHCP relay.
    {"TCurrentTimeForm", &CreateDedicatedWindow<TCurrentTimeForm>},
    {"TfrmNetwroktime", &CreateDedicatedWindow<TfrmNetwroktime>},
    {"TfrmSummerTime", &CreateDedicatedWindow<TfrmSummerTime>},
    {"TTimeRangeForm", &CreateDedicatedWindow<TTimeRangeForm>},
    {"TSystemLogServerForm", &CreateDedicatedWindow<TSystemLogServerForm>},
    {"TSMTPControlForm", &CreateDedicatedWindow<TSMTPControlForm>},
    {"TfrmAgentSupportedUpdateFiles", &CreateDedicatedWindow<TfrmAgentSupportedUpdateFiles>},
    {"TBOOTCtrlTableForm", &CreateDedicatedWindow<TBOOTCtrlTableForm>},
};
} // namespace

std::span<const DedicatedWindowInfo> WindowLists::SystemWindows()
{
    return kWindows;
}
