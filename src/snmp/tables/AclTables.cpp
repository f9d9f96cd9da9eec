#include "AclTables.h"

const KvOptionList AclNoneStartOptions{{1, "none"}, {2, "start"}};

const UISnmpVar AclMaskDeleteAllVars[] = {
    {TRX_VENDOR_ARC ".12.9.2.5", "ACL Mask Delete All State", Syntax::Integer, Access::ReadWrite, &AclNoneStartOptions},
    {nullptr, nullptr, 0, 0},
};
