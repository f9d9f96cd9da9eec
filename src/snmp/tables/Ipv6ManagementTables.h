#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Layer 3 > IPv6 Management.

// Neighbor Cache Delete Settings: kind 0, one action scalar.
extern const UISnmpVar Ipv6NeighborCacheDeleteVars[];
extern const KvOptionList Ipv6NeighborCacheDeleteOptions;
