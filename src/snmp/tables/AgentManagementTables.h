#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Basic Configuration > Agent Management.

// The agent's MIB capabilities: kind 2, one index column.
extern const UISnmpVar MibCapabilityVars[];
extern const KvOptionList MibCapabilityTypeOptions;
