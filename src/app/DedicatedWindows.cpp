#include "DedicatedWindows.h"

#include "AboutUnit.h"
#include "MainFormUnit.h"
#include "MenuCatalog.h"

#include <QDialog>
#include <memory>

namespace {

template <class Window>
QDialog* Create(QWidget* owner)
{
    return new Window(owner);
}

const DedicatedWindowInfo kWindows[] = {
    {"TAboutForm", &Create<TAboutForm>},
};

} // namespace

std::span<const DedicatedWindowInfo> DedicatedWindows()
{
    return kWindows;
}

const DedicatedWindowInfo* FindDedicatedWindow(const QString& className)
{
    for (const DedicatedWindowInfo& info : kWindows) {
        if (className == QLatin1String(info.className))
            return &info;
    }
    return nullptr;
}

void OpenDedicatedWindow(const CatalogEntry& entry, TMainForm& main)
{
    const DedicatedWindowInfo* info = FindDedicatedWindow(entry.windowClass);
    if (!info)
        return;
    for (const SetupStep& step : entry.steps) {
        if (step.kind == StepKind::StpVersionBeforeOpen)
            main.RefreshStpVersion();
    }
    const std::unique_ptr<QDialog> window(info->create(&main));
    if (!entry.ownCaption)
        window->setWindowTitle(entry.captionPrefix + main.Parameters().Address);
    window->exec();
}
