#include "AgentManagementTables.h"

const KvOptionList MibCapabilityTypeOptions{{1, "standard"}, {2, "proprietary"}, {3, "experimental"}};

const UISnmpVar MibCapabilityVars[] = {
    {TRX_VENDOR_ARC ".12.1.1.2.1.1", "Index", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".12.1.1.2.1.2", "Description", Syntax::DisplayString, Access::Read},
    {TRX_VENDOR_ARC ".12.1.1.2.1.3", "Version", Syntax::Integer, Access::Read},
    {TRX_VENDOR_ARC ".12.1.1.2.1.4", "Type", Syntax::Integer, Access::Read, &MibCapabilityTypeOptions},
    {nullptr, nullptr, 0, 0},
};
