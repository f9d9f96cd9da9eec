#include "ProcessEntry.h"

#include "MainFormUnit.h"
#include "platform/Application.h"
#include "platform/TerminationSignals.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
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
    // A logout or Ctrl+C ends the module as closing its window does: the bindings stop,
    // the event loop (and any modal window's) ends, and the normal way out removes the
    // private temporary directory.
    QPointer<TMainForm> window;
    const TerminationSignals endOnSignal([&window] {
        if (window)
            window->close();
        QCoreApplication::quit();
    });
    try {
        mainForm = std::make_unique<TMainForm>(app.arguments().mid(1));
    } catch (const std::exception& e) {
        ShowException(e);
        return 0;
    }
    if (mainForm->TerminationRequested() || TerminationSignals::Received())
        return 0;
    window = mainForm.get();
    mainForm->show();
    return app.exec();
}
