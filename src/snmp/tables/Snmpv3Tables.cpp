#include "Snmpv3Tables.h"

const KvOptionList VacmSecurityLevelOptions{{1, "noAuthNoPriv"}, {2, "authNoPriv"}, {3, "authPriv"}};
const KvOptionList VacmContextMatchOptions{{1, "exact"}, {2, "prefix"}};
const KvOptionList VacmStorageTypeOptions{
    {1, "other"}, {2, "volatile"}, {3, "nonVolatile"}, {4, "permanent"}, {5, "readOnly"}};
const KvOptionList VacmStatusOptions{{1, "active"},      {2, "notInService"},  {3, "notReady"},
                                    {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"}};

const UISnmpVar VacmAccessVars[] = {
    {"1.3.6.1.6.3.16.1.2.1.3", "Group Name", Syntax::DisplayString, Access::Index},
    {"1.3.6.1.6.3.16.1.4.1.1", "Access Context Prefix", Syntax::DisplayString, Access::Index},
    {"1.3.6.1.6.3.16.1.4.1.2", "Access Security Model", Syntax::Integer, Access::Index},
    {"1.3.6.1.6.3.16.1.4.1.3", "Access Security Level", Syntax::Integer, Access::Index, &VacmSecurityLevelOptions},
    {"1.3.6.1.6.3.16.1.4.1.4", "Access Context Match", Syntax::Integer, Access::ReadWrite, &VacmContextMatchOptions},
    {"1.3.6.1.6.3.16.1.4.1.5", "Access Read View Name", Syntax::DisplayString, Access::ReadWrite},
    {"1.3.6.1.6.3.16.1.4.1.6", "Access Write View Name", Syntax::DisplayString, Access::ReadWrite},
    {"1.3.6.1.6.3.16.1.4.1.7", "Access Notify View Name", Syntax::DisplayString, Access::ReadWrite},
    {"1.3.6.1.6.3.16.1.4.1.8", "Access Storage Type", Syntax::Integer, Access::ReadWrite, &VacmStorageTypeOptions},
    {"1.3.6.1.6.3.16.1.4.1.9", "Access Status", Syntax::Integer, Access::ReadWrite, &VacmStatusOptions},
    {nullptr, nullptr, 0, 0},
};
