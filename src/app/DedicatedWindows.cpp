/*
 * Collects the dedicated windows into one table, finds them by class name and opens the one a
 * catalog entry names. Opening resolves the class first, then runs the entry's STP version steps,
 * then creates, captions and modally runs the window; the unique_ptr destroys it once exec
 * returns.
 */
#include "DedicatedWindows.h"

#include "AboutUnit.h"
#include "LauncherHost.h"
#include "MenuCatalog.h"

#include <QDialog>
#include <memory>
#include <vector>

std::span<const DedicatedWindowInfo> DedicatedWindows()
{
    // Built once, on the first call, and kept for the program's life, so the spans and pointers
    // handed out stay valid.
    static const std::vector<DedicatedWindowInfo> all = [] {
        std::vector<DedicatedWindowInfo> windows{{"TAboutForm", &CreateDedicatedWindow<TAboutForm>}};
        for (const auto list : {WindowLists::AclWindows, WindowLists::SecurityWindows, WindowLists::SystemWindows,
                                WindowLists::VlanWindows, WindowLists::Layer2Windows}) {
            const std::span<const DedicatedWindowInfo> part = list();
            windows.insert(windows.end(), part.begin(), part.end());
        }
        return windows;
    }();
    return all;
}

const DedicatedWindowInfo* FindDedicatedWindow(const QString& className)
{
    for (const DedicatedWindowInfo& info : DedicatedWindows()) {
        if (className == QLatin1String(info.className))
            return &info;
    }
    return nullptr;
}

void OpenDedicatedWindow(const CatalogEntry& entry, LauncherHost& host)
{
    const DedicatedWindowInfo* info = FindDedicatedWindow(entry.windowClass);
    // An unknown class opens nothing and runs none of the entry's steps.
    if (!info)
        return;
    for (const SetupStep& step : entry.steps) {
        if (step.kind == StepKind::StpVersionBeforeOpen)
            host.RefreshStpVersion();
    }
    const std::unique_ptr<QDialog> window(info->create(host.HostWidget()));
    if (!entry.ownCaption)
        window->setWindowTitle(entry.captionPrefix + host.Parameters().Address);
    window->exec();
}
