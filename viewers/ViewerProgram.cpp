#include "ViewerProgram.h"

#include "ViewerCapture.h"
#include "ViewerCatalog.h"
#include "ViewerCommandLine.h"
#include "ViewerForm.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/KvException.h"
#include "platform/TerminationSignals.h"
#include "snmp/Session.h"
#include "snmp/SessionDefaults.h"
#include "startup/AgentConfiguration.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <cstdio>

namespace {

int Fail(const QString& message, int code)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(AppTitle()), qPrintable(message));
    ShowMessage(message);
    return code;
}

} // namespace

int RunViewer(QApplication& app)
{
    const QStringList arguments = app.arguments();
    const QString program = QFileInfo(arguments.value(0)).fileName();
    SetAppTitle(program.isEmpty() ? QStringLiteral("trxviewer") : program);
    const QString capture = ViewerCapture::PrefixFromEnvironment();
    // A logout or Ctrl+C ends a viewer as closing its window does: the reads stop, the
    // event loop ends and the normal way out removes the private temporary directory.
    QPointer<TViewerForm> window;
    const TerminationSignals endOnSignal([&window] {
        if (window)
            window->close();
        QCoreApplication::quit();
    });
    if (!capture.isEmpty()) {
        // Nobody is there to close a box: the standard error output has the message.
        SetDialogAnswerer([](const DialogRequest&) { return DialogButton::Ok; });
    }

    // The module's own start-up order: session, catalogs, then the arguments.
    try {
        CreateSession(QString());
        SessionDefaults.Security.Version = 0;
        AgentConfiguration::LoadCatalogs(AgentConfiguration::CatalogDirectory(false));
    } catch (const std::exception& e) {
        return Fail(ExceptionText(e), 1);
    }
    const ViewerStart start =
        ParseViewerCommandLine(program, arguments.mid(1), AgentConfiguration::ConfigDirectory());
    if (!start.error.isEmpty())
        return Fail(start.error, 2);

    if (TerminationSignals::Received())
        return 0;
    TViewerForm form(*start.view, start.texts.Address);
    window = &form;
    if (!capture.isEmpty())
        return ViewerCapture::Run(form, capture);
    form.show();
    return app.exec();
}
