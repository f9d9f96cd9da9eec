#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// The device-wide states the main window and its front panel read for themselves.

// RMON state, read to grey or enable the RMON viewer entries: kind 0, one variable.
extern const UISnmpVar RmonStateVars[];
// Spanning-tree version, which the spanning-tree window consults: kind 0, one variable.
extern const UISnmpVar StpVersionVars[];
extern const KvOptionList StpVersionOptions;
// Front-panel LED status octets (power, console, then a state and a colour octet per
// port position): kind 1 with the instance "0".
extern const UISnmpVar FrontPanelLedStatusVars[];
