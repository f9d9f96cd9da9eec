#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Layer 2 > ACL.

// ACL Mask Delete All State: kind 0, one action scalar.
extern const UISnmpVar AclMaskDeleteAllVars[];
extern const KvOptionList AclNoneStartOptions;
