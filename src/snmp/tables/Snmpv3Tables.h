#pragma once

#include "BasicMenuOptions.h"
#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// SNMP V3: the SNMP framework, message processing, target, notification, user-based
// security, view-based access control and community MIBs (1.3.6.1.6.3.10 to .18). Their
// tables are created and deleted through their status columns; the names that index them
// are written without a length where the standard says IMPLIED.

// Kind 0: engine, message-processing statistics, target scalars, USM statistics.
extern const UISnmpVar SnmpEngineVars[];
extern const UISnmpVar MessageProcessingAndDispatchingVars[];
extern const UISnmpVar SnmpTargetGeneralVars[];
extern const UISnmpVar UsmStatisticsVars[];

// Kind 3, one index column (the name, implied): target addresses (status at position 8),
// target parameters (6), notifications (4), notification filter profiles (3),
// communities (7); the target addresses' mask and message size (no status of their own:
// a row exists with its target address).
extern const UISnmpVar SnmpTargetAddressVars[];
extern const UISnmpVar SnmpTargetParametersVars[];
extern const UISnmpVar SnmpNotifyVars[];
extern const UISnmpVar SnmpNotifyFilterProfileVars[];
extern const UISnmpVar SnmpCommunityVars[];
extern const UISnmpVar CommunityTargetAddressVars[];

// Kind 3, two index columns: users (status at position 12), security-to-group (4), view
// tree families (5), notification filters (5). Four index columns: access (9).
extern const UISnmpVar UsmUserVars[];
extern const UISnmpVar VacmSecurityGroupVars[];
extern const UISnmpVar VacmViewTreeFamilyVars[];
extern const UISnmpVar SnmpNotifyFilterVars[];
extern const UISnmpVar VacmAccessVars[];

extern const KvOptionList SecurityModelOptions;
extern const KvOptionList MessageProcessingModelOptions;
extern const KvOptionList SecurityLevelOptions;
extern const KvOptionList VacmContextMatchOptions;
extern const KvOptionList NotifyTypeOptions;
extern const KvOptionList IncludedExcludedOptions;
