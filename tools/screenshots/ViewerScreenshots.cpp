// Every viewer window against a trxsim: the viewer program itself, started from beside
// this program by the name and with the command line the module uses, draws its window in
// its capture mode (after two readings, so that counters show their rates).
#include "ModuleAgainstSim.h"
#include "Screenshot.h"

#include "ViewerCatalog.h"
#include "app/ViewerLaunch.h"
#include "platform/Paths.h"

#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

QImage ViewerPicture(const QString& viewerArgument)
{
    static ModuleAgainstSim sim;
    static const bool started = sim.Start();
    if (!started)
        return {};
    AgentParameters p;
    p.Address = QStringLiteral("127.0.0.1");
    p.ReadCommunity = QStringLiteral("public");
    p.WriteCommunity = QStringLiteral("private");
    p.Version = QStringLiteral("1");
    QStringList words = SplitViewerCommandLine(MakeViewerCommandLine(p, viewerArgument));
    const QString program = words.takeFirst();

    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("viewer"));
    QProcess viewer;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TRX_VIEWER_CAPTURE"), prefix);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    viewer.setProcessEnvironment(env);
    viewer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    viewer.start(ExecutableDir() + program, words);
    if (!viewer.waitForFinished(60000) || viewer.exitCode() != 0)
        std::fprintf(stderr, "%s %s did not read everything\n", qPrintable(program), qPrintable(viewerArgument));
    return QImage(prefix + QStringLiteral(".png"));
}

const bool registered = [] {
    for (const ViewerViewDef& view : ViewerViews()) {
        const QString argument = QStringLiteral("/T") + view.name;
        ScreenshotRegistry::Add(Screenshot{QStringLiteral("viewer-") + view.name,
                                           QStringLiteral("Viewer %1: %2").arg(view.Program(), view.title),
                                           [argument] { return ViewerPicture(argument); }});
    }
    return true;
}();

} // namespace
