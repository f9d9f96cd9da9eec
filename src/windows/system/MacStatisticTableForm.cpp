/*
 * Shows the MAC statistic table read only, as a synchronous plain table with just Refresh and
 * Close.
 */
#include "MacStatisticTableForm.h"

#include "platform/ListView.h"
#include "snmp/KvSNMPVarList.h"
#include "snmp/tables/AddressRouteMemberTables.h"

#include <QLabel>

TMacStatisticTableForm::TMacStatisticTableForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("MacStatisticTableForm"));
    setWindowTitle(QStringLiteral("MAC Statistic"));
    OpenTable(MacStatisticVars, 2, Mode::Synchronous, ListKind::Table);
    MakeButton(Role::Refresh, "btnGet");
    MakeButton(Role::Close, "btnClose");
    ListView1->setMinimumWidth(fontMetrics().averageCharWidth() * 90);
    LayOut(1);
    // The static text is hidden after layout.
    StaticText1->hide();
}
