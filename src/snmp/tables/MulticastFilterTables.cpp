/*
 * Defines the multicast filter profile and per-port lists, all under MULTICAST_FILTER, with their
 * access and full-action names. Profiles are managed through a Row Status column whose names come
 * from AgentManagementTables.h. Per-port settings are split across three tables, each keyed by its
 * own Port column. Each list ends with an all-null entry.
 */
#include "MulticastFilterTables.h"

#include "AgentManagementTables.h"

// Common prefix: profiles sit under .2.1, port access under .3.1, group limits under .4.1 and port
// information under .5.1.
#define MULTICAST_FILTER TRX_VENDOR_ARC ".11.113.1.4.2.22"

// Names for the port Access column: 1 permit, 2 deny.
const KvOptionList MulticastFilterAccessOptions{{1, "permit"}, {2, "deny"}};
// Names for Action When Full: 1 drop, 2 replace.
const KvOptionList MulticastFilterFullActionOptions{{1, "drop"}, {2, "replace"}};

// Profile ID is the only index. From and To Address are IpAddress values bounding the profile's
// range.
const UISnmpVar MulticastFilterVars[] = {
    {MULTICAST_FILTER ".2.1.1", "Profile ID", Syntax::Integer, Access::Index},
    {MULTICAST_FILTER ".2.1.2", "Profile Name", Syntax::DisplayString, Access::ReadWrite},
    {MULTICAST_FILTER ".2.1.3", "From Address", Syntax::IpAddress, Access::ReadWrite},
    {MULTICAST_FILTER ".2.1.4", "To Address", Syntax::IpAddress, Access::ReadWrite},
    {MULTICAST_FILTER ".2.1.5", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// Every column is read-only. The profile list arrives as text, not as separate rows.
const UISnmpVar MulticastFilterPortInformationVars[] = {
    {MULTICAST_FILTER ".5.1.1", "Port", Syntax::Integer, Access::Index},
    {MULTICAST_FILTER ".5.1.2", "Profile ID List", Syntax::DisplayString, Access::Read},
    {MULTICAST_FILTER ".5.1.3", "Current Groups", Syntax::Gauge32, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Add and Delete Profile ID are plain read-write integers with no option list; positions 2 and 3
// are the command columns.
const UISnmpVar MulticastFilterPortVars[] = {
    {MULTICAST_FILTER ".3.1.1", "Port", Syntax::Integer, Access::Index},
    {MULTICAST_FILTER ".3.1.2", "Access", Syntax::Integer, Access::ReadWrite, &MulticastFilterAccessOptions},
    {MULTICAST_FILTER ".3.1.3", "Add Profile ID", Syntax::Integer, Access::ReadWrite},
    {MULTICAST_FILTER ".3.1.4", "Delete Profile ID", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// Max Group is a free integer, and the full-group action picks from
// MulticastFilterFullActionOptions.
const UISnmpVar MulticastFilterPortMaxGroupVars[] = {
    {MULTICAST_FILTER ".4.1.1", "Port", Syntax::Integer, Access::Index},
    {MULTICAST_FILTER ".4.1.2", "Max Group", Syntax::Integer, Access::ReadWrite},
    {MULTICAST_FILTER ".4.1.3", "Action When Full", Syntax::Integer, Access::ReadWrite, &MulticastFilterFullActionOptions},
    {nullptr, nullptr, 0, 0},
};
