// Every registered dedicated window, by its class name ("scripts/screenshots TIPRuleForm"),
// against the trxsim of ShotSimulator: opened with the caption its menu entry gives it,
// drawn once its first read has ended.
#include "Screenshot.h"
#include "ShotSimulator.h"

#include "app/DedicatedWindows.h"
#include "app/MenuCatalog.h"
#include "platform/Application.h"
#include "windows/DedicatedForm.h"

#include <QDialog>
#include <QThread>
#include <memory>

namespace {

QImage RenderWindow(const DedicatedWindowInfo& info)
{
    if (!ShotSimulator::Ensure())
        return {};
    const std::unique_ptr<QDialog> window(info.create(nullptr));
    for (const CatalogEntry& entry : MenuCatalog()) {
        if (entry.kind == EntryKind::Window && entry.windowClass == QLatin1String(info.className) && !entry.ownCaption)
            window->setWindowTitle(entry.captionPrefix + QStringLiteral("127.0.0.1"));
    }
    window->show();
    // Windows on the skeleton say when they have read; others get a moment.
    auto* form = qobject_cast<DedicatedForm*>(window.get());
    const auto start = TickCount();
    while (TickCount() - start < (form ? 20000 : 200) && !(form && form->Idle())) {
        ProcessMessages();
        QThread::msleep(2);
    }
    QImage image = GrabWithCaption(*window);
    window->close();
    return image;
}

const bool registered = ScreenshotRegistry::AddProvider([] {
    std::vector<Screenshot> shots;
    for (const DedicatedWindowInfo& info : DedicatedWindows()) {
        const QString name = QString::fromLatin1(info.className);
        shots.push_back({name, QStringLiteral("Dedicated window ") + name, [&info] { return RenderWindow(info); }});
    }
    return shots;
});

} // namespace
