#include "ProcessEntry.h"

#include "MainFormUnit.h"
#include "platform/Application.h"

#include <QApplication>
#include <QIcon>
#include <memory>

void InitApplication()
{
    SetAppTitle(QStringLiteral("TRX-5500-04LModule"));
    // The installed desktop entry and icon (hicolor theme) carry this name; the desktop
    // shell groups the module's windows under the entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("trx5500module"));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("trx5500module")));
}

int RunModule(QApplication& app)
{
    InitApplication();
    std::unique_ptr<TMainForm> mainForm;
    try {
        mainForm = std::make_unique<TMainForm>(app.arguments().mid(1));
    } catch (const std::exception& e) {
        ShowException(e);
        return 0;
    }
    if (mainForm->TerminationRequested())
        return 0;
    mainForm->show();
    return app.exec();
}
