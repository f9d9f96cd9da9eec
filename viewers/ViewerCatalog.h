#pragma once

#include "snmp/UISnmpVar.h"

#include <QString>
#include <QStringList>
#include <vector>

// What each viewer argument shows. A view is one window of one or more sections, each a
// descriptor table read as a scalar group or walked as a table; the RMON history view
// adds the plot of the samples below the selected control entry.
struct ViewerSectionDef {
    const char* title;
    const UISnmpVar* table;
    int kind;                            // ListKind::ScalarGroup or ListKind::Table
    int indexCount = 0;
    // Read instead when the table has no rows (an agent that keeps its routes only in
    // the newer forwarding table).
    const UISnmpVar* fallback = nullptr;
    int fallbackIndexCount = 0;
    // Counters get a rate column; RMON history buckets hold totals of their interval.
    bool rates = true;
};

struct ViewerViewDef {
    QString name;                        // "MIB_IFTable": the viewer argument after "/T"
    QString title;                       // the window's caption, before the agent address
    std::vector<ViewerSectionDef> sections;
    bool history = false;                // sections are the control table and the samples

    QString Program() const { return name.section(QLatin1Char('_'), 0, 0); }
};

// Every view, in the order of the module's menu.
const std::vector<ViewerViewDef>& ViewerViews();
// The view named by a viewer argument ("/TMIB_IFTable") or by its name; null when none.
const ViewerViewDef* FindViewerView(const QString& argumentOrName);
// The program names, each once, in menu order.
QStringList ViewerPrograms();
