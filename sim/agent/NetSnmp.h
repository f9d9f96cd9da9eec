#pragma once

// The agent library's headers, in the order they need.
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
#include <net-snmp/agent/net-snmp-agent-includes.h>

#include <type_traits>

#include "core/Oid.h"

static_assert(std::is_same_v<oid, trxsim::SubId>, "store keys must be net-snmp OIDs");
