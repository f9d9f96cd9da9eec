/*
 * Defines the IPv6 neighbour cache views: one action scalar that clears cache entries by type, and
 * the cache table keyed by interface name, neighbour address and MAC address. The header's extern
 * declarations give these const objects external linkage.
 */
#include "Ipv6ManagementTables.h"

const KvOptionList Ipv6NeighborCacheDeleteOptions{{1, "all"}, {2, "static"}, {3, "dynamic"}, {4, "other"}};

const UISnmpVar Ipv6NeighborCacheDeleteVars[] = {
    {TRX_VENDOR_ARC ".12.26.4.2", "IPv6 Neighbor Cache Delete Action", Syntax::Integer, Access::ReadWrite,
     &Ipv6NeighborCacheDeleteOptions},
    {nullptr, nullptr, 0, 0},
};

const KvOptionList NeighborTypeOptions{{1, "static"}, {2, "dynamic"}};
const KvOptionList NeighborStateOptions{{1, "incomplete"}, {2, "reachable"}, {3, "stale"},
                                        {4, "delay"},      {5, "probe"},     {6, "static"}};

// The header's "status column at position 4" counts from zero: the index columns are at 0-2, Type
// at 3 and Row Status at 4, so reordering entries moves it.
const UISnmpVar Ipv6NeighborCacheVars[] = {
    {TRX_VENDOR_ARC ".12.26.4.1.1.1", "Interface Name", Syntax::DisplayString, Access::Index},
    {TRX_VENDOR_ARC ".12.26.4.1.1.2", "Neighbor", Syntax::Ipv6Address, Access::Index},
    {TRX_VENDOR_ARC ".12.26.4.1.1.3", "MAC Address", Syntax::MacAddress, Access::Index},
    {TRX_VENDOR_ARC ".12.26.4.1.1.4", "Type", Syntax::Integer, Access::Read, &NeighborTypeOptions},
    {TRX_VENDOR_ARC ".12.26.4.1.1.5", "Row Status", Syntax::Integer, Access::ReadWrite, &ShortRowStatusOptions},
    {TRX_VENDOR_ARC ".12.26.4.1.1.6", "State", Syntax::Integer, Access::Read, &NeighborStateOptions},
    {nullptr, nullptr, 0, 0},
};
