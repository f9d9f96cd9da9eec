#pragma once

#include "BasicMenuOptions.h"
#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Basic Configuration > IF-MIB.

// IfX Table: kind 3, one index column (the interface index of the interfaces table). It
// holds 64-bit counters: its view switches SNMPv1 to SNMPv2c while open.
extern const UISnmpVar IfXTableVars[];
