#pragma once

#include "BasicMenuOptions.h"
#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Layer 3 > IPv6 Management. The static routes (.12.26.3.1.1) are a window's.
//
//   vendorArc.12.26.4           neighbour cache (scalars; .1 is the table below)
//     .2  IPv6 Neighbor Cache Delete Action  {1 all, 2 static, 3 dynamic, 4 other}  rw
//   vendorArc.12.26.4.1.1       neighbour cache, index Interface Name, Neighbor, MAC
//                               Address; static neighbours created by the user
//     .1  Interface Name          DisplayString (1..24)   index
//     .2  Neighbor                IPv6 address            index
//     .3  MAC Address             MacAddress              index
//     .4  Type                    {1 static, 2 dynamic}   ro
//     .5  Row Status              RowStatus               rc
//     .6  State                   {1 incomplete, 2 reachable, 3 stale, 4 delay, 5 probe,
//                                  6 static}              ro

// Neighbor Cache Delete Settings: kind 0, one action scalar.
extern const UISnmpVar Ipv6NeighborCacheDeleteVars[];
extern const KvOptionList Ipv6NeighborCacheDeleteOptions;

// Neighbor Cache Table: kind 3, three index columns, the status column at position 4.
extern const UISnmpVar Ipv6NeighborCacheVars[];
extern const KvOptionList NeighborTypeOptions;
extern const KvOptionList NeighborStateOptions;
