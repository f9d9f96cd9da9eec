#include "Ipv6ManagementTables.h"

const KvOptionList Ipv6NeighborCacheDeleteOptions{{1, "all"}, {2, "static"}, {3, "dynamic"}, {4, "other"}};

const UISnmpVar Ipv6NeighborCacheDeleteVars[] = {
    {TRX_VENDOR_ARC ".12.26.4.2", "IPv6 Neighbor Cache Delete Action", Syntax::Integer, Access::ReadWrite,
     &Ipv6NeighborCacheDeleteOptions},
    {nullptr, nullptr, 0, 0},
};
