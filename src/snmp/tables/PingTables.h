#pragma once

#include "BasicMenuOptions.h"
#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Basic Configuration > Ping and > Trace Route: the remote ping and traceroute operations
// of DISMAN-PING-MIB (1.3.6.1.2.1.80) and DISMAN-TRACEROUTE-MIB (1.3.6.1.2.1.81). A test
// is a control row keyed by owner and test name; its results row has the same key. The
// target address is entered as text: an address or a host name.

// Max Concurrent Requests: kind 0, one read-write scalar each.
extern const UISnmpVar PingMaxConcurrentRequestsVars[];
extern const UISnmpVar TraceRouteMaxConcurrentRequestsVars[];

// Control Tables: kind 3, two text index columns (owner index, test name); rows are
// created and destroyed through the status column (ping: position 6, traceroute: 8).
extern const UISnmpVar PingControlVars[];
extern const UISnmpVar TraceRouteControlVars[];

// Results Tables: kind 2, the same two index columns.
extern const UISnmpVar PingResultsVars[];
extern const UISnmpVar TraceRouteResultsVars[];
extern const KvOptionList OperationStatusOptions;
extern const KvOptionList InetAddressTypeOptions;
