/*
 * Builds the IGMP router port window on the shared router-port base, with the table's variables
 * passed to it, plus Refresh and Set buttons; Set writes the selected row.
 */
#include "IGMPRouterPortsForm.h"

#include "snmp/tables/SnoopingWindowTables.h"

TIGMPRouterPortsForm::TIGMPRouterPortsForm(QWidget* owner) : RouterPortsForm(IgmpRouterPortVars, owner)
{
    setObjectName(QStringLiteral("IGMPRouterPortsForm"));
    setWindowTitle(QStringLiteral("IGMP Router Ports"));
    MakeButton(Role::Refresh, "btnRefresh");
    MakeButton(Role::Edit, "btnSet", QStringLiteral("Set"));
    LayOut(1);
}

void TIGMPRouterPortsForm::EditClick()
{
    // Without a selected row there is no VLAN to write, so Set does nothing.
    if (RowSelected())
        WriteRow([this] { ComposeEdit(); });
}
