#pragma once

#include "values/KvOptionList.h"

// Option lists that several views of the Basic Configuration, RMON, Bridge, VLAN, SNMP V3,
// Layer 3 and Single IP menus share.

// The device's own switches: 2 "disabled", 3 "enabled".
extern const KvOptionList DisabledEnabledOptions;
// The standard MIBs' EnabledStatus and the like: 1 "enabled", 2 "disabled".
extern const KvOptionList EnabledDisabledOptions;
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
