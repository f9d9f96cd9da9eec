#include "PingTables.h"

const KvOptionList PingAdminStatusOptions{{1, "enabled"}, {2, "disabled"}};
const KvOptionList PingRowStatusOptions{{1, "active"}, {4, "createAndGo"}, {6, "destroy"}};

const UISnmpVar PingControlVars[] = {
    {"1.3.6.1.2.1.80.1.2.1.1", "Owner Index", Syntax::DisplayString, Access::Index},
    {"1.3.6.1.2.1.80.1.2.1.2", "Test Name", Syntax::DisplayString, Access::Index},
    {"1.3.6.1.2.1.80.1.2.1.4", "Target Address", Syntax::DisplayString, Access::ReadWrite},
    {"1.3.6.1.2.1.80.1.2.1.6", "Time Out", Syntax::Gauge32, Access::ReadWrite},
    {"1.3.6.1.2.1.80.1.2.1.7", "Probe Count", Syntax::Gauge32, Access::ReadWrite},
    {"1.3.6.1.2.1.80.1.2.1.8", "Admin Status", Syntax::Integer, Access::ReadWrite, &PingAdminStatusOptions},
    {"1.3.6.1.2.1.80.1.2.1.23", "Row Status", Syntax::Integer, Access::ReadWrite, &PingRowStatusOptions},
    {nullptr, nullptr, 0, 0},
};
