#pragma once

#include "BasicMenuOptions.h"
#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// VLAN > 802.1p: the priority groups of P-BRIDGE-MIB (1.3.6.1.2.1.17.6.1). Ports are
// numbered by the bridge port of BRIDGE-MIB (dot1dBasePort).

// User priority regeneration per port: kind 2, two index columns (the port, which has no
// column of its own, and the user priority).
extern const UISnmpVar UserPriorityRegenVars[];

// Basic Configure: kind 0, the extended bridge scalars (the port capabilities table under
// the same group is the Port Capability window's).
extern const UISnmpVar Dot1pBasicConfigureVars[];
// Default user priority and traffic-class count per port: kind 3, one index column.
extern const UISnmpVar Dot1pDefaultUserPriorityVars[];
// The traffic class of each user priority per port: kind 3, two index columns.
extern const UISnmpVar Dot1pTrafficClassVars[];
