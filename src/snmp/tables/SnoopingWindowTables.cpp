/*
 * Describes the IGMP and MLD snooping tables and the scalars that clear dynamic multicast entries,
 * as null-terminated UISnmpVar arrays. Each array keeps the order of its position enum in the
 * header, so a window names a column by enum value. An entry with an empty OID is an index column
 * with no column of its own, and its value comes from the instance. Each prefix macro is undefined
 * after its array, so a later array can reuse a short name.
 */
#include "SnoopingWindowTables.h"

const KvOptionList ClearGroupOptions{{1, "other"}, {2, "clear"}};
const KvOptionList MulticastActionOptions{{1, "all"}, {2, "vlan"}, {3, "group"}, {4, "other"}};

// The VID has no OID of its own, so this row's columns start at .5 and are not consecutive (.5,
// .10, .15).
const UISnmpVar IgmpRouterPortVars[] = {
    {"", "VID", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".12.73.3.1.4.1.5", "Static Router Ports", Syntax::Bits, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.73.3.1.4.1.10", "Dynamic Router Ports", Syntax::Bits, Access::Read},
    {TRX_VENDOR_ARC ".12.73.3.1.4.1.15", "Forbidden Router Ports", Syntax::Bits, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar MldRouterPortVars[] = {
    {TRX_VENDOR_ARC ".12.34.3.4.1.1", "Router Ports VLAN ID", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".12.34.3.4.1.2", "Router Static Port List", Syntax::Bits, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.34.3.4.1.3", "Dynamic Port List", Syntax::Bits, Access::Read},
    {TRX_VENDOR_ARC ".12.34.3.4.1.4", "Router Forbidden Port List", Syntax::Bits, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

#define IGMP_GROUP TRX_VENDOR_ARC ".12.73.2.1.2.1."
// The index order is VID, source, group, while MLD groups below put the group before the source.
// For example, IgmpGroup::IncludePorts is 3, and the entry at position 3 is built from IGMP_GROUP
// "3".
const UISnmpVar IgmpGroupVars[] = {
    {"", "VID", Syntax::Integer, Access::Index},
    {IGMP_GROUP "1", "SrcAddr", Syntax::IpAddress, Access::Index},
    {IGMP_GROUP "2", "GrpAddr", Syntax::IpAddress, Access::Index},
    {IGMP_GROUP "3", "Include Member Ports", Syntax::Bits, Access::Read},
    {IGMP_GROUP "4", "Exclude Member Ports", Syntax::Bits, Access::Read},
    {IGMP_GROUP "5", "Router Ports", Syntax::Bits, Access::Read},
    {IGMP_GROUP "6", "Up Time", Syntax::Integer, Access::Read},
    {IGMP_GROUP "7", "Expiry Time", Syntax::Integer, Access::Read},
    {IGMP_GROUP "8", "Report Count", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};
#undef IGMP_GROUP

#define MLD_GROUP TRX_VENDOR_ARC ".12.34.3.5.1."
const UISnmpVar MldGroupVars[] = {
    {MLD_GROUP "1", "VLAN ID", Syntax::Integer, Access::Index},
    {MLD_GROUP "2", "Group Address", Syntax::Ipv6Address, Access::Index},
    {MLD_GROUP "3", "Source Address", Syntax::Ipv6Address, Access::Index},
    {MLD_GROUP "4", "Include Port Map", Syntax::Bits, Access::Read},
    {MLD_GROUP "5", "Exclude Port Map", Syntax::Bits, Access::Read},
    {nullptr, nullptr, 0, 0},
};
#undef MLD_GROUP

#define DATA_DRIVEN TRX_VENDOR_ARC ".12.73.3.1.3.1."
// Clear Group at .100 is the only writable column here, and it takes its values from
// ClearGroupOptions.
const UISnmpVar IgmpDataDrivenGroupVars[] = {
    {"", "VID", Syntax::Integer, Access::Index},
    {DATA_DRIVEN "1", "Group Addr", Syntax::IpAddress, Access::Index},
    {DATA_DRIVEN "2", "Router Ports", Syntax::Bits, Access::Read},
    {DATA_DRIVEN "3", "Up Time", Syntax::Integer, Access::Read},
    {DATA_DRIVEN "4", "Expiry Time", Syntax::Integer, Access::Read},
    {DATA_DRIVEN "100", "Clear Group", Syntax::Integer, Access::ReadWrite, &ClearGroupOptions},
    {nullptr, nullptr, 0, 0},
};
#undef DATA_DRIVEN

#define CLEAR TRX_VENDOR_ARC ".11.113.1.4.2.7.12.2."
// These are scalars, not a table: every entry is writable and none is an index. Action chooses a
// value from MulticastActionOptions.
const UISnmpVar IgmpClearDynamicMulticastVars[] = {
    {CLEAR "1", "VLAN ID", Syntax::Integer, Access::ReadWrite},
    {CLEAR "2", "IP", Syntax::IpAddress, Access::ReadWrite},
    {CLEAR "3", "Action", Syntax::Integer, Access::ReadWrite, &MulticastActionOptions},
    {nullptr, nullptr, 0, 0},
};
#undef CLEAR
