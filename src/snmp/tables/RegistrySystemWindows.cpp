// Dedicated windows of time, log and mail, update files, DHCP relay, spanning tree, Ethernet control and pause, addresses, routes and members.
#include "TableRegistry.h"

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
};
} // namespace

std::span<const DescriptorTableInfo> TableLists::SystemWindows()
{
    return kTables;
}
