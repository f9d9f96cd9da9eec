// Dedicated windows of time, log and mail, update files, DHCP relay, spanning tree, Ethernet control and pause, addresses, routes and members.
#include "TableRegistry.h"

#include "AddressRouteMemberTables.h"
#include "EtherLikeControlTables.h"
#include "SpanningTreeTables.h"
#include "SystemTimeLogTables.h"

namespace {
const DescriptorTableInfo kTables[] = {
    {"CurrentTimeVars", CurrentTimeVars, 0, 0},
    {"NetworkTimeVars", NetworkTimeVars, 0, 0},
    {"SummerTimeStatusVars", SummerTimeStatusVars, 0, 0},
    {"SummerTimeRepeatVars", SummerTimeRepeatVars, 0, 0},
    {"SummerTimeAnnualVars", SummerTimeAnnualVars, 0, 0},
    {"TimeRangeVars", TimeRangeVars, 3, 1},
    {"SyslogHostVars", SyslogHostVars, 3, 1},
    {"SmtpControlVars", SmtpControlVars, 0, 0},
    {"UpdateFileVars", UpdateFileVars, 3, 1},
    {"DhcpRelayServerVars", DhcpRelayServerVars, 2, 2},
    // Spanning tree, Ethernet control and pause, addresses, routes and members. The windows'
    // smaller lists over the same objects (the STP state and settings, the per-port
    // counters, the member switch dialog's row) need no entry of their own.
    {"StpGlobalVars", StpGlobalVars, 0, 0},
    {"Dot3ControlVars", Dot3ControlVars, 2, 1},
    {"Dot3PauseVars", Dot3PauseVars, 2, 1},
    {"ArpVars", ArpVars, 3, 3},
    {"Ipv6StaticRouteVars", Ipv6StaticRouteVars, 3, 4},
    {"MemberSwitchVars", MemberSwitchVars, 3, 1},
    {"MacStatisticVars", MacStatisticVars, 2, 2},
};
} // namespace

std::span<const DescriptorTableInfo> TableLists::SystemWindows()
{
    return kTables;
}
