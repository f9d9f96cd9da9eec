#pragma once

#include "snmp/UISnmpVar.h"

// VLAN > 802.1p.

// User priority regeneration per port: kind 2, two index columns (the port, which has no
// column of its own, and the user priority).
extern const UISnmpVar UserPriorityRegenVars[];
