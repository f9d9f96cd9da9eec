// Every registered dedicated window, by its class name ("scripts/screenshots TIPRuleForm"),
// opened from the main window's menu against a trxsim with the device profile, so with the
// caption its entry gives it, and drawn once its first read has ended.
#include "MenuShot.h"
#include "Screenshot.h"

#include "app/DedicatedWindows.h"
#include "app/MenuCatalog.h"
#include "windows/DedicatedForm.h"

#include <QDialog>

namespace {

QImage DedicatedWindowShot(const CatalogEntry& entry)
{
    int turns = 0;
    return ShotFromMenu(
        entry.itemName,
        [&turns](QDialog* window) {
            // Windows on the skeleton say when they have read; others get a few turns.
            auto* dedicated = qobject_cast<DedicatedForm*>(window);
            return dedicated ? dedicated->Idle() : ++turns >= 5;
        },
        [](QDialog* window) { return WithCaption(window->grab().toImage(), window->windowTitle()); });
}

const bool kRegistered = ScreenshotRegistry::AddProvider([] {
    std::vector<Screenshot> shots;
    for (const DedicatedWindowInfo& info : DedicatedWindows()) {
        for (const CatalogEntry& entry : MenuCatalog()) {
            if (entry.kind != EntryKind::Window || entry.windowClass != QLatin1String(info.className))
                continue;
            shots.push_back({entry.windowClass, QStringLiteral("Dedicated window ") + entry.path,
                             [&entry] { return DedicatedWindowShot(entry); }});
            break;
        }
    }
    return shots;
});

} // namespace
