/*
 * Describes the ERPS global scalars and the per-ring table as column-descriptor arrays over a
 * vendor subtree, with their value-label lists defined first. RowStatusOptions, used by the ring
 * table's last column, comes from AgentManagementTables.h, which is why that header is included.
 */
#include "ErpsTables.h"

#include "AgentManagementTables.h"
#include "Layer2MenuOptions.h"

#define ERPS TRX_VENDOR_ARC ".12.78"
// ERPS_RING nests on ERPS, so ERPS_RING ".3" expands to TRX_VENDOR_ARC ".12.78.3.1.1.3", the Admin
// West Port column.
#define ERPS_RING ERPS ".3.1.1"

const KvOptionList ErpsPortStateOptions{{1, "forwarding"}, {2, "blocking"}, {3, "signal-fail"}};
// Shared by Admin RPL Port and Operational RPL Port, so the configured and the running value show
// the same labels.
const KvOptionList ErpsRplPortOptions{{1, "west-port"}, {2, "east-port"}, {3, "none"}};
// The operational RPL owner uses active and inactive, unlike the admin owner column, which takes
// the enabled list.
const KvOptionList ErpsRplOwnerStateOptions{{1, "active"}, {2, "inactive"}};
const KvOptionList ErpsRevertiveOptions{{1, "revertive"}, {2, "non-revertive"}};
const KvOptionList ErpsNodeStateOptions{{1, "init"},          {2, "idle"},          {3, "protection"},
                                        {4, "manual-switch"}, {5, "forced-switch"}, {6, "pending"}};
const KvOptionList ErpsVersionOptions{{1, "v1"}, {2, "v2"}};

// Three scalars with no index column. Each suffix is group .1 followed by the object number, so
// ".1.3" is ERPS Trap.
const UISnmpVar ErpsGlobalSettingsVars[] = {
    {ERPS ".1.1", "ERPS State", Syntax::Integer, Access::ReadWrite, &Layer2EnabledOptions},
    {ERPS ".1.2", "ERPS Log", Syntax::Integer, Access::ReadWrite, &Layer2EnabledOptions},
    {ERPS ".1.3", "ERPS Trap", Syntax::Integer, Access::ReadWrite, &Layer2EnabledOptions},
    {nullptr, nullptr, 0, 0},
};

// The ring row is keyed by the R-APS VLAN alone. Admin West Port and Admin East Port carry no
// option list, so their values show as plain numbers.
const UISnmpVar ErpsVlanVars[] = {
    {ERPS_RING ".1", "R-APS VLAN", Syntax::Integer, Access::Index},
    {ERPS_RING ".2", "Ring State", Syntax::Integer, Access::ReadWrite, &Layer2EnabledOptions},
    {ERPS_RING ".3", "Admin West Port", Syntax::Integer, Access::ReadWrite},
    {ERPS_RING ".4", "Operational West Port State", Syntax::Integer, Access::Read, &ErpsPortStateOptions},
    {ERPS_RING ".5", "Admin East Port", Syntax::Integer, Access::ReadWrite},
    {ERPS_RING ".6", "Operational East Port State", Syntax::Integer, Access::Read, &ErpsPortStateOptions},
    {ERPS_RING ".7", "Admin RPL Port", Syntax::Integer, Access::ReadWrite, &ErpsRplPortOptions},
    {ERPS_RING ".8", "Operational RPL Port", Syntax::Integer, Access::Read, &ErpsRplPortOptions},
    {ERPS_RING ".9", "Admin RPL Owner", Syntax::Integer, Access::ReadWrite, &Layer2EnabledOptions},
    {ERPS_RING ".10", "Operational RPL Owner", Syntax::Integer, Access::Read, &ErpsRplOwnerStateOptions},
    {ERPS_RING ".11", "Protected VLANs", Syntax::DisplayString, Access::ReadWrite},
    {ERPS_RING ".12", "Ring MEL", Syntax::Integer, Access::ReadWrite},
    {ERPS_RING ".13", "Holdoff Time", Syntax::Integer, Access::ReadWrite},
    {ERPS_RING ".14", "Guard Time", Syntax::Integer, Access::ReadWrite},
    {ERPS_RING ".15", "WTR Time", Syntax::Integer, Access::ReadWrite},
    {ERPS_RING ".16", "Revertive Mode", Syntax::Integer, Access::ReadWrite, &ErpsRevertiveOptions},
    {ERPS_RING ".17", "Ring ID", Syntax::Integer, Access::ReadWrite},
    {ERPS_RING ".18", "Parent R-APS VLAN", Syntax::Integer, Access::ReadWrite},
    {ERPS_RING ".19", "Topology Change Propagation", Syntax::Integer, Access::ReadWrite, &Layer2EnabledOptions},
    {ERPS_RING ".20", "Ring Node State", Syntax::Integer, Access::Read, &ErpsNodeStateOptions},
    {ERPS_RING ".21", "Ring Version", Syntax::Integer, Access::ReadWrite, &ErpsVersionOptions},
    {ERPS_RING ".22", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};
