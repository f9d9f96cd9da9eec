#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Ping.

// Control Table: kind 3, two text index columns (owner index, test name); rows are created
// and destroyed through the status column at position 6.
extern const UISnmpVar PingControlVars[];
extern const KvOptionList PingAdminStatusOptions;
extern const KvOptionList PingRowStatusOptions;
