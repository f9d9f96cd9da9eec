#pragma once

#include "startup/AgentParameters.h"
#include "platform/ViewerAgentAddress.h"

#include <QString>
#include <QStringList>

// Starting the host's standard-MIB viewer programs with the module's own agent settings.
// A viewer argument such as "/TMIB_IFTable" names the program (the text between "/T"
// and the first "_") and is passed on as the last switch.

// The program a viewer argument names; empty when the argument names none.
QString ViewerProgramName(const QString& viewerArgument);

// "<program> /I<address> ..." as the viewer expects it: for SNMPv3 (the Version text is
// exactly "3") the eleven SNMPv3 switches, otherwise /R and /W; values unquoted, empty
// ones written as the bare switch; then a blank and the viewer argument.
QString MakeViewerCommandLine(const AgentParameters& parameters, const QString& viewerArgument);

// The command line split the way the viewer sees it: at blanks, runs of blanks counting
// as one, so a value containing blanks arrives as several arguments.
QStringList SplitViewerCommandLine(const QString& line);

// Where the viewer programs are looked for before PATH: the module's own folder (the
// build tree, or where a host puts them), then the module's library folder of an
// installation (bin/../lib/trx5500module/).
QStringList ViewerDirectories();

// Builds the line, appends " " + extra and starts the program detached, without a
// shell, looked up in ViewerDirectories() and then on PATH. The program inherits
// TRX_SETTINGS_FILE naming the module's settings store. Returns false with the reason in
// *error when it could not be started.
bool LaunchViewer(const AgentParameters& parameters, const QString& viewerArgument, const QString& extra,
                  QString* error = nullptr);

// The agent address of the last viewer started is kept by ViewerAgentAddress()
// (platform/ViewerAgentAddress.h), which LaunchViewer sets.
