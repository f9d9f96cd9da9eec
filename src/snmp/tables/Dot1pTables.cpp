#include "Dot1pTables.h"

const UISnmpVar UserPriorityRegenVars[] = {
    {"", "Port", Syntax::Integer, Access::Index},
    {"1.3.6.1.2.1.17.6.1.2.2.1.1", "User Priority", Syntax::Integer, Access::Index},
    {"1.3.6.1.2.1.17.6.1.2.2.1.2", "Regenerated User Priority", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};
