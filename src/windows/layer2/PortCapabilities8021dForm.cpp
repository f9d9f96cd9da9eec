/*
 * A read-only, asynchronous list of each port's capabilities: one index column, a row count named
 * "Samples" and a Refresh button.
 */
#include "PortCapabilities8021dForm.h"

#include "platform/ListView.h"
#include "snmp/KvSNMPVarList.h"
#include "snmp/tables/PortBandwidthWindowTables.h"

#include <QLabel>

TPortCapabilities8021dForm::TPortCapabilities8021dForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("PortCapabilities8021dForm"));
    setWindowTitle(QStringLiteral("Port Capability Form"));
    OpenTable(PortCapabilitiesVars, 1, Mode::Async, ListKind::Table);
    ListView1->setObjectName(QStringLiteral("LV_dot1dPortCapabilitiesEntry"));
    // Minimum width is the width of the two column captions plus a fixed 96 pixels of margin.
    ListView1->setMinimumWidth(ListView1->fontMetrics().horizontalAdvance(QStringLiteral("Port  Port Capabilities")) + 96);
    SetCountName("ST_Count", QStringLiteral("Samples"));
    MakeButton(Role::Refresh, "btnRefresh");
    LayOut(1);
}
