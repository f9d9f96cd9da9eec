#pragma once

#include "startup/AgentParameters.h"

#include <QString>
#include <QStringList>

struct ViewerViewDef;

// The viewer's command line: the module's agent switches as the module's viewer launch
// writes them (read by the module's own start-up parsing into SessionDefaults), then the
// viewer argument "/T<Program>_<View>".
struct ViewerStart {
    const ViewerViewDef* view = nullptr;
    AgentParameters texts;
    QString error;  // why the line cannot be used; empty when it can
};

// program: the name the viewer was started by ("MIB"); a view of another program is
// refused under one of the five names and accepted under any other. Fills SessionDefaults.
// Messages never repeat a value of the agent switches, which may be secrets.
ViewerStart ParseViewerCommandLine(const QString& program, const QStringList& arguments,
                                   const QString& configDirectory);
