/*
 * Defines the single RMON State switch, whose values are 2 disabled and 3 enabled.
 */
#include "RmonTables.h"

const KvOptionList RmonStateOptions{{2, "disabled"}, {3, "enabled"}};

const UISnmpVar RmonControlVars[] = {
    {TRX_VENDOR_ARC ".11.113.1.4.2.1.2.16", "RMON State", Syntax::Integer, Access::ReadWrite, &RmonStateOptions},
    {nullptr, nullptr, 0, 0},
};
