#pragma once

#include "SecurityMenuOptions.h"
#include "values/KvOptionList.h"

// Option lists that several views of the Basic Configuration, RMON, Bridge, VLAN, SNMP V3,
// Layer 3 and Single IP menus share. The two state lists are the Security menus' ones:
// DisabledEnabledOptions (2 "disabled", 3 "enabled") for the device's own switches,
// EnabledDisabledOptions (1 "enabled", 2 "disabled") for the standard MIBs' EnabledStatus.

// TruthValue as the standards define it: 1 "true", 2 "false".
extern const KvOptionList TrueFalseOptions;
// 1 "yes", 2 "no".
extern const KvOptionList YesNoOptions;
// RowStatus with all six values.
extern const KvOptionList RowStatusOptions;
// RowStatus as the device offers it on rows the user creates: 1 "active", 4 "createAndGo",
// 6 "destroy".
extern const KvOptionList ShortRowStatusOptions;
// StorageType of the SNMP framework.
extern const KvOptionList StorageTypeOptions;
