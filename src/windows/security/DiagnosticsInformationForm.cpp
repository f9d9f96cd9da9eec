/*
 * Shows a read-only table of per-host MAC authentication diagnostics, with only a Refresh button,
 * the row count hidden, and the list widened so its many columns fit before the window sizes
 * itself.
 */
#include "DiagnosticsInformationForm.h"

#include "platform/ListView.h"
#include "snmp/tables/AuthenticationWindowTables.h"

#include <QLabel>

TDiagnosticsInformationForm::TDiagnosticsInformationForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("DiagnosticsInformationForm"));
    setWindowTitle(QStringLiteral("DiagnosticsInformation  Form"));
    OpenTable(MacAuthDiagnosticsVars, 2);
    MakeButton(Role::Refresh, "Button1");
    LayOut(1);
    StaticText1->hide();
    // Eighteen counters side by side.
    ListView1->setMinimumWidth(760);
    adjustSize();
}
