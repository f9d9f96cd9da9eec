// Tables of the main window and the front panel, and the access layer's examples.
#include "TableRegistry.h"

#include "Dot1pTables.h"
#include "MainWindowTables.h"

namespace {
const DescriptorTableInfo kTables[] = {
    {"RmonStateVars", RmonStateVars, 0, 0},
    {"StpVersionVars", StpVersionVars, 0, 0},
    {"FrontPanelLedStatusVars", FrontPanelLedStatusVars, 1, 0},
    {"UserPriorityRegenVars", UserPriorityRegenVars, 2, 2},
};
} // namespace

std::span<const DescriptorTableInfo> TableLists::MainWindow()
{
    return kTables;
}
