/*
 * Defines the MLD snooping variable lists and the query-version names. Global and per-VLAN
 * settings share the MLD_SNOOPING prefix, while the query counters are addressed under a separate
 * vendorArc.12.73 branch. Several state columns reuse Layer2EnabledOptions from
 * Layer2MenuOptions.h. The querier role names come from IgmpSnoopingTables.h, shared with the IGMP
 * views. Each list ends with an all-null entry.
 */
#include "MldSnoopingTables.h"

#include "IgmpSnoopingTables.h"
#include "Layer2MenuOptions.h"

// Prefix for the MLD objects; the entries append .1.x for globals and .3.2.1.x for the control
// columns.
#define MLD_SNOOPING TRX_VENDOR_ARC ".12.34"

// Names for Query Version (.3.2.1.10): 1 v1, 2 v2.
const KvOptionList MldVersionOptions{{1, "v1"}, {2, "v2"}};

// Two scalars: a read-write state and a read-only gauge of current groups.
const UISnmpVar MldSnoopingGlobalVars[] = {
    {MLD_SNOOPING ".1.1", "MLD Snooping State", Syntax::Integer, Access::ReadWrite, &Layer2EnabledOptions},
    {MLD_SNOOPING ".1.2", "Current Multicast Groups", Syntax::Gauge32, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// VLAN ID is the only index; Querier Role is the one read-only column in this list.
const UISnmpVar MldSnoopingControlVars[] = {
    {MLD_SNOOPING ".3.2.1.1", "VLAN ID", Syntax::Integer, Access::Index},
    {MLD_SNOOPING ".3.2.1.2", "Query Interval", Syntax::Integer, Access::ReadWrite},
    {MLD_SNOOPING ".3.2.1.3", "Max Response Time", Syntax::Integer, Access::ReadWrite},
    {MLD_SNOOPING ".3.2.1.4", "Robustness Value", Syntax::Integer, Access::ReadWrite},
    {MLD_SNOOPING ".3.2.1.5", "Last Listener Query Interval", Syntax::Integer, Access::ReadWrite},
    {MLD_SNOOPING ".3.2.1.6", "State", Syntax::Integer, Access::ReadWrite, &Layer2EnabledOptions},
    {MLD_SNOOPING ".3.2.1.7", "Fast Done", Syntax::Integer, Access::ReadWrite, &Layer2EnabledOptions},
    {MLD_SNOOPING ".3.2.1.8", "Querier State", Syntax::Integer, Access::ReadWrite, &Layer2EnabledOptions},
    {MLD_SNOOPING ".3.2.1.9", "Querier Role", Syntax::Integer, Access::Read, &SnoopingQuerierRoleOptions},
    {MLD_SNOOPING ".3.2.1.10", "Query Version", Syntax::Integer, Access::ReadWrite, &MldVersionOptions},
    {MLD_SNOOPING ".3.2.1.11", "Report Suppression", Syntax::Integer, Access::ReadWrite, &Layer2EnabledOptions},
    {nullptr, nullptr, 0, 0},
};

// Written with TRX_VENDOR_ARC directly because these columns fall outside MLD_SNOOPING. VLAN ID is
// again the sole index.
const UISnmpVar MldSnoopingCounterTotalRxQueryVars[] = {
    {TRX_VENDOR_ARC ".12.73.2.2.3.1.1", "VLAN ID", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".12.73.2.2.3.1.2", "Total RX Queries", Syntax::Counter32, Access::Read},
    {TRX_VENDOR_ARC ".12.73.2.2.3.1.3", "MLDv1 RX Queries", Syntax::Counter32, Access::Read},
    {TRX_VENDOR_ARC ".12.73.2.2.3.1.4", "MLDv2 RX Queries", Syntax::Counter32, Access::Read},
    {TRX_VENDOR_ARC ".12.73.2.2.3.1.5", "Dropped RX Queries", Syntax::Counter32, Access::Read},
    {nullptr, nullptr, 0, 0},
};
