/*
 * Describes the IGMP snooping scalars and tables as column-descriptor arrays under two vendor
 * subtrees. IGMP_SNOOPING holds the global switches and the per-VLAN control table.
 * IGMP_MANAGEMENT holds the management scalars and the query, host and access-authentication
 * tables. Option lists are defined before the arrays that point to them.
 */
#include "IgmpSnoopingTables.h"

#include "Layer2MenuOptions.h"

#define IGMP_SNOOPING TRX_VENDOR_ARC ".12.73"
// IGMP_MANAGEMENT ".4.1.2" expands to TRX_VENDOR_ARC ".11.113.1.4.2.7.4.1.2", the Querier Address
// column.
#define IGMP_MANAGEMENT TRX_VENDOR_ARC ".11.113.1.4.2.7"

// Three filtering modes, used only by the writable Multicast Filtering Mode scalar.
const KvOptionList IgmpFilteringModeOptions{
    {1, "forward-all-groups"}, {2, "forward-unregistered-groups"}, {3, "filter-unregistered-groups"}};
const KvOptionList SnoopingQuerierRoleOptions{{1, "querier"}, {2, "non-querier"}};
// Shared by the writable Query Version in the control table and the read-only Querier Version in
// the query table.
const KvOptionList IgmpVersionOptions{{1, "v1"}, {2, "v2"}, {3, "v3"}};

const UISnmpVar IgmpSnoopingGlobalVars[] = {
    {IGMP_SNOOPING ".1.1", "IGMP Snooping State", Syntax::Integer, Access::ReadWrite, &Layer2EnabledOptions},
    {IGMP_SNOOPING ".1.2", "Multicast Router Only", Syntax::Integer, Access::ReadWrite, &Layer2EnabledOptions},
    {IGMP_SNOOPING ".1.3", "Data Driven Learning Max Entries", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// Scalars .1, .2, .3, .5 and .6 with no index. Suffix .4 is skipped because it is the query
// information table below.
const UISnmpVar IgmpManagementInformationVars[] = {
    {IGMP_MANAGEMENT ".1", "Multicast Filtering Mode", Syntax::Integer, Access::ReadWrite, &IgmpFilteringModeOptions},
    {IGMP_MANAGEMENT ".2", "Host Timeout", Syntax::Integer, Access::ReadWrite},
    {IGMP_MANAGEMENT ".3", "Router Timeout", Syntax::Integer, Access::ReadWrite},
    {IGMP_MANAGEMENT ".5", "Leave Timer", Syntax::Integer, Access::ReadWrite},
    {IGMP_MANAGEMENT ".6", "Current Multicast Groups", Syntax::Gauge32, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// One row per VLAN; Querier Role is the only read-only column.
const UISnmpVar IgmpControlVars[] = {
    {IGMP_SNOOPING ".3.1.1.1.1", "VLAN ID", Syntax::Integer, Access::Index},
    {IGMP_SNOOPING ".3.1.1.1.2", "Query Interval", Syntax::Integer, Access::ReadWrite},
    {IGMP_SNOOPING ".3.1.1.1.3", "Max Response Time", Syntax::Integer, Access::ReadWrite},
    {IGMP_SNOOPING ".3.1.1.1.4", "Robustness Value", Syntax::Integer, Access::ReadWrite},
    {IGMP_SNOOPING ".3.1.1.1.5", "Last Member Query Interval", Syntax::Integer, Access::ReadWrite},
    {IGMP_SNOOPING ".3.1.1.1.6", "State", Syntax::Integer, Access::ReadWrite, &Layer2EnabledOptions},
    {IGMP_SNOOPING ".3.1.1.1.7", "Fast Leave", Syntax::Integer, Access::ReadWrite, &Layer2EnabledOptions},
    {IGMP_SNOOPING ".3.1.1.1.8", "Querier State", Syntax::Integer, Access::ReadWrite, &Layer2EnabledOptions},
    {IGMP_SNOOPING ".3.1.1.1.9", "Querier Role", Syntax::Integer, Access::Read, &SnoopingQuerierRoleOptions},
    {IGMP_SNOOPING ".3.1.1.1.10", "Query Version", Syntax::Integer, Access::ReadWrite, &IgmpVersionOptions},
    {IGMP_SNOOPING ".3.1.1.1.11", "Report Suppression", Syntax::Integer, Access::ReadWrite, &Layer2EnabledOptions},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar IgmpQueryInformationVars[] = {
    {IGMP_MANAGEMENT ".4.1.1", "VLAN ID", Syntax::Integer, Access::Index},
    {IGMP_MANAGEMENT ".4.1.2", "Querier Address", Syntax::IpAddress, Access::Read},
    {IGMP_MANAGEMENT ".4.1.3", "Querier Up Time", Syntax::TimeTicks, Access::Read},
    {IGMP_MANAGEMENT ".4.1.4", "Querier Expiry Time", Syntax::Integer, Access::Read},
    {IGMP_MANAGEMENT ".4.1.5", "Querier Version", Syntax::Integer, Access::Read, &IgmpVersionOptions},
    {nullptr, nullptr, 0, 0},
};

// All four leading columns are indexes, so a row is identified by VLAN, group, port and host
// together, and Expiry Time is its only value.
const UISnmpVar IgmpSnoopingHostVars[] = {
    {IGMP_MANAGEMENT ".13.1.1", "VLAN ID", Syntax::Integer, Access::Index},
    {IGMP_MANAGEMENT ".13.1.2", "Group Address", Syntax::IpAddress, Access::Index},
    {IGMP_MANAGEMENT ".13.1.3", "Port", Syntax::Integer, Access::Index},
    {IGMP_MANAGEMENT ".13.1.4", "Host Address", Syntax::IpAddress, Access::Index},
    {IGMP_MANAGEMENT ".13.1.5", "Expiry Time", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar IgmpAccessAuthenticationVars[] = {
    {IGMP_MANAGEMENT ".7.1.1", "Port", Syntax::Integer, Access::Index},
    {IGMP_MANAGEMENT ".7.1.2", "State", Syntax::Integer, Access::ReadWrite, &Layer2EnabledOptions},
    {nullptr, nullptr, 0, 0},
};

// Two scalars under .12 with no index: the writable maximum at .12.1 sits beside the read-only
// current count at .12.3.
const UISnmpVar IgmpDynamicIpMulticastMaxEntryVars[] = {
    {IGMP_MANAGEMENT ".12.1", "Dynamic IP Multicast Max Entry", Syntax::Integer, Access::ReadWrite},
    {IGMP_MANAGEMENT ".12.3", "Current Dynamic Entries", Syntax::Gauge32, Access::Read},
    {nullptr, nullptr, 0, 0},
};
