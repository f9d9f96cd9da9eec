// Dedicated windows of time, log and mail, update files, DHCP relay, spanning tree, Ethernet control and pause, addresses, routes and members.
#include "windows/WindowRegistry.h"

#include "ARPConfigForm.h"
#include "BOOTCtrlTableForm.h"
#include "CurrentTimeForm.h"
#include "Dot3ControlForm.h"
#include "Dot3PauseForm.h"
#include "frmAgentSupportedUpdateFiles.h"
#include "frmNetwroktime.h"
#include "frmSummerTime.h"
#include "Ipv6StaticRouteForm.h"
#include "MacStatisticTableForm.h"
#include "MSInformationForm.h"
#include "SMTPControlForm.h"
#include "SpanningTreeAlgorithmForm.h"
#include "STP_Info.h"
#include "SystemLogServerForm.h"
#include "TimeRangeForm.h"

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
    // Spanning tree, Ethernet control and pause, addresses, routes and members.
    {"TARPConfigForm", &CreateDedicatedWindow<TARPConfigForm>},
    {"Tdot3ControlForm", &CreateDedicatedWindow<Tdot3ControlForm>},
    {"Tdot3PauseForm", &CreateDedicatedWindow<Tdot3PauseForm>},
    {"TSpanningTreeAlgorithmForm", &CreateDedicatedWindow<TSpanningTreeAlgorithmForm>},
    {"TSTP_Info", &CreateDedicatedWindow<TSTP_Info>},
    {"TMacStatisticTableForm", &CreateDedicatedWindow<TMacStatisticTableForm>},
    {"TIpv6StaticRouteForm", &CreateDedicatedWindow<TIpv6StaticRouteForm>},
    {"TMSInformationForm", &CreateDedicatedWindow<TMSInformationForm>},
};
} // namespace

std::span<const DedicatedWindowInfo> WindowLists::SystemWindows()
{
    return kWindows;
}
