/*
 * Turns a viewer argument and the agent settings into a viewer command line and starts that
 * program. ViewerProgramName picks the program out of the argument, and MakeViewerCommandLine puts
 * the program, the address and the version's switches before the argument. LaunchViewer splits
 * that line back into arguments and drops the program. It then makes sure TRX_SETTINGS_FILE is
 * set, starts the program from ViewerDirectories and records the agent address only once the start
 * has succeeded.
 */
#include "ViewerLaunch.h"

#include "platform/InstallLayout.h"
#include "platform/Paths.h"
#include "platform/ProgramStart.h"
#include "platform/Registry.h"

#include <QFile>

// The first two characters are skipped whatever they are. In "/TMIB_IFTable" the underscore is at
// 5, so mid(2, 3) gives "MIB". No underscore (-1), or one before index 2, gives empty, and one at
// index 2 gives an empty mid.
QString ViewerProgramName(const QString& viewerArgument)
{
    // Characters 3 .. (first "_" - 1), counting from 1.
    const qsizetype underscore = viewerArgument.indexOf(QLatin1Char('_'));
    if (underscore < 2)
        return {};
    return viewerArgument.mid(2, underscore - 2);
}

QString MakeViewerCommandLine(const AgentParameters& p, const QString& viewerArgument)
{
    QString line = ViewerProgramName(viewerArgument) + QStringLiteral(" /I") + p.Address;
    if (p.Version == QLatin1String("3")) {
        const std::pair<const char*, const QString*> v3[] = {
            {" /t", &p.AgentPort},     {" /v", &p.Version},      {" /d", &p.ContextEngineID},
            {" /m", &p.SecurityModel}, {" /n", &p.SecurityName}, {" /l", &p.SecurityLevel},
            {" /a", &p.AuthProtocol},  {" /p", &p.PrivProtocol}, {" /A", &p.AuthPassword},
            {" /P", &p.PrivPassword},  {" /c", &p.ContextName},
        };
        for (const auto& [switchText, value] : v3)
            line += QLatin1String(switchText) + *value;
    } else {
        line += QStringLiteral(" /R") + p.ReadCommunity + QStringLiteral(" /W") + p.WriteCommunity;
    }
    return line + QLatin1Char(' ') + viewerArgument;
}

QStringList SplitViewerCommandLine(const QString& line)
{
    return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QStringList ViewerDirectories()
{
    return {ExecutableDir(), InstallLayout::ViewerDir()};
}

bool LaunchViewer(const AgentParameters& parameters, const QString& viewerArgument, const QString& extra,
                  QString* error)
{
    const QString program = ViewerProgramName(viewerArgument);
    // A name with a blank would be split into several arguments, and removing the first would then
    // leave part of the name behind.
    if (program.isEmpty() || program.contains(QLatin1Char(' '))) {
        if (error)
            *error = QStringLiteral("No viewer program is named by \"%1\".").arg(viewerArgument);
        return false;
    }
    QStringList arguments =
        SplitViewerCommandLine(MakeViewerCommandLine(parameters, viewerArgument) + QLatin1Char(' ') + extra);
    arguments.removeFirst(); // the program itself
    // A viewer installed in another folder than the module reads the module's settings
    // store (where the per-agent files are found): the environment it inherits names it.
    if (qEnvironmentVariableIsEmpty("TRX_SETTINGS_FILE"))
        qputenv("TRX_SETTINGS_FILE", QFile::encodeName(Registry::StoreFile()));
    if (!StartProgramIn(ViewerDirectories(), program, arguments, error))
        return false;
    SetViewerAgentAddress(parameters.Address);
    return true;
}
