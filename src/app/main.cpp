// Process entry of the module: the host starts it for one switch.
#include "MainFormUnit.h"
#include "platform/Application.h"

#include <QApplication>
#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetAppTitle(QStringLiteral("TRX-5500-04LModule"));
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
