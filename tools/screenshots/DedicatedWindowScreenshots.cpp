// Every registered dedicated window, by its class name ("scripts/screenshots TIPRuleForm"),
// opened from the main window's menu against a trxsim with the device profile, so with the
// caption its entry gives it, and drawn once its first read has ended.
#include "ModuleAgainstSim.h"
#include "Screenshot.h"

#include "app/DedicatedWindows.h"
#include "app/MainFormUnit.h"
#include "app/MenuCatalog.h"
#include "app/ProcessEntry.h"
#include "platform/Application.h"
#include "windows/DedicatedForm.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <cstdio>

namespace {

QImage DedicatedWindowShot(const CatalogEntry& entry)
{
    static ModuleAgainstSim sim;
    static const bool started = sim.Start();
    if (!started)
        return {};
    InitApplication();
    TMainForm form(sim.Arguments());
    QAction* item = form.menuItem(entry.itemName);
    if (!item) {
        std::fprintf(stderr, "%s: the menu has no item %s\n", qPrintable(entry.windowClass), qPrintable(entry.itemName));
        return {};
    }
    QImage image;
    QTimer grabber;
    grabber.setInterval(20);
    int ticks = 0;
    QObject::connect(&grabber, &QTimer::timeout, [&] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!window)
            return;
        // Windows on the skeleton say when they have read; others get a few turns.
        auto* dedicated = qobject_cast<DedicatedForm*>(window);
        if (dedicated ? !dedicated->Idle() : ++ticks < 5)
            return;
        grabber.stop();
        image = WithCaption(window->grab().toImage(), window->windowTitle());
        window->reject();
    });
    grabber.start();
    // Nothing waits for ever: every modal window goes after the time limit.
    QTimer::singleShot(20000, &form, [] {
        while (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    item->trigger();
    return image;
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
