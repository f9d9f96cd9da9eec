#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// SNMP V3 > View-based Access Control.

// The access table: kind 3, four index columns; rows are created and destroyed through
// the status column.
extern const UISnmpVar VacmAccessVars[];

extern const KvOptionList VacmSecurityLevelOptions;
extern const KvOptionList VacmContextMatchOptions;
extern const KvOptionList VacmStorageTypeOptions;
extern const KvOptionList VacmStatusOptions;
