#include "ProcessEntry.h"

#include "MainFormUnit.h"
#include "platform/Application.h"

#include <QApplication>
#include <memory>

void InitApplication()
{
    SetAppTitle(QStringLiteral("TRX-5500-04LModule"));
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
