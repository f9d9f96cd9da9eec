/*
 * Turns the viewer's arguments into a ViewerStart. It finds the view argument, checks that the
 * view belongs to the program, then hands the other switches to the agent configuration. Every
 * failure returns with error set and view null.
 */
#include "ViewerCommandLine.h"

#include "ViewerCatalog.h"
#include "platform/KvException.h"
#include "startup/AgentConfiguration.h"

ViewerStart ParseViewerCommandLine(const QString& program, const QStringList& arguments,
                                   const QString& configDirectory)
{
    ViewerStart start;
    qsizetype viewAt = -1;
    // Searches from the end, so the last "/T" argument wins: with "/TA" at 1 and "/TB" at 3,
    // viewAt becomes 3 and the loop stops.
    for (qsizetype i = arguments.size() - 1; i >= 0 && viewAt < 0; --i) {
        if (arguments[i].startsWith(QLatin1String("/T")))
            viewAt = i;
    }
    if (viewAt < 0) {
        start.error = QStringLiteral("No view given: the last argument names it, for example /TMIB_IFTable.");
        return start;
    }
    const QString argument = arguments[viewAt];
    start.view = FindViewerView(argument);
    if (!start.view) {
        QStringList known;
        for (const ViewerViewDef& view : ViewerViews())
            known << view.name;
        // mid(2) drops the "/T", so the message names the view as it was typed.
        start.error = QStringLiteral("Unknown view \"%1\". The views are %2.").arg(argument.mid(2), known.join(QStringLiteral(", ")));
        return start;
    }
    // Only a program name found in the catalog is checked; under any other name every view is
    // accepted.
    if (ViewerPrograms().contains(program) && start.view->Program() != program) {
        start.error = QStringLiteral("The view \"%1\" belongs to the program %2, not to %3.")
                          .arg(start.view->name, start.view->Program(), program);
        start.view = nullptr;
        return start;
    }

    // The view argument is removed so that only agent switches reach the configuration parser.
    QStringList agent = arguments;
    agent.removeAt(viewAt);
    try {
        AgentConfiguration::ProcessViewerArguments(agent, configDirectory, start.texts);
    } catch (const KvException& e) {
        start.error = e.Message();
        start.view = nullptr;
        return start;
    }
    if (start.texts.Address.isEmpty()) {
        start.error = QStringLiteral("No agent address: the command line needs /I followed by the address.");
        start.view = nullptr;
    }
    return start;
}
