#include "ProcessEntry.h"
#include "SnapshotCommandLine.h"
#include "UsageText.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    // Before the application object, which needs a display a terminal may not have.
    if (HelpRequested(argc, argv)) {
        std::fputs(ModuleUsage(), stdout);
        return 0;
    }
    // A snapshot from the command line (a cron backup) opens no window and needs no
    // display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (IsSnapshotCommandLine(arguments)) {
        QCoreApplication app(argc, argv);
        return RunSnapshotCommandLine(app.arguments().mid(1));
    }
    QApplication app(argc, argv);
    return RunModule(app);
}
