#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// RMON.

// RMON Control: kind 0, the scalars of vendorArc.11.113.1.4.2.1.2 that switch RMON.
extern const UISnmpVar RmonControlVars[];
extern const KvOptionList RmonStateOptions;
