#pragma once

#include "values/KvOptionList.h"

// Option lists that many groups of the Security and Layer 2 filtering, QoS and port menus
// share. The vendor's common MIB (vendorArc.12) counts states 1 enabled, 2 disabled; the
// model family's MIB (vendorArc.11.113.1.4) counts them 2 disabled, 3 enabled, with 1
// "other" where the object can be in neither.
extern const KvOptionList EnabledDisabledOptions;        // 1 enabled, 2 disabled
extern const KvOptionList DisabledEnabledOptions;        // 2 disabled, 3 enabled
extern const KvOptionList OtherDisabledEnabledOptions;   // 1 other, 2 disabled, 3 enabled
