/*
 * Defines the three shared state lists, each pairing a code with the name shown for it.
 */
#include "SecurityMenuOptions.h"

const KvOptionList EnabledDisabledOptions{{1, "enabled"}, {2, "disabled"}};
const KvOptionList DisabledEnabledOptions{{2, "disabled"}, {3, "enabled"}};
const KvOptionList OtherDisabledEnabledOptions{{1, "other"}, {2, "disabled"}, {3, "enabled"}};
