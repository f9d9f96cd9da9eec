/*
 * Builds the shared router-port window: one table opened asynchronously, a VLAN ID label, and
 * three port grids on tabbed pages. The dynamic grid is switched off once, in the constructor. The
 * static and forbidden grids are enabled by ReadEnded, and RefreshClick starts a read only when
 * `ready` allows it.
 */
#include "RouterPortsForm.h"

#include "panel/StackingPortUitFormUnit.h"
#include "snmp/KvSNMPVarList.h"
#include "snmp/tables/SnoopingWindowTables.h"

#include <QLabel>

using namespace RouterPort;

RouterPortsForm::RouterPortsForm(const UISnmpVar* table, QWidget* owner) : TableForm(owner)
{
    OpenTable(table, 1, Mode::AsyncReady, ListKind::Table);
    clearStaticTexts = true;
    stVlanID = StaticText(Vid, "stVlanID");
    SetCaption(stVlanID, QStringLiteral("VID"));
    // Each panel is cast to TStackingPortUitForm so that ReadEnded can call EnableAll on it.
    const auto grid = [this](int variable, const char* panel) {
        return static_cast<TStackingPortUitForm*>(AddPortPanel(variable, panel, true));
    };
    staticGrid = grid(StaticPorts, "StaticPortPanel");
    dynamicGrid = grid(DynamicPorts, "DynamicPortPanel");
    forbiddenGrid = grid(ForbiddenPorts, "ForbiddenPortPanel");
    PageControl1 = PortPages("PageControl1", {{QStringLiteral("Static Ports"), staticGrid},
                                              {QStringLiteral("Dynamic Ports"), dynamicGrid},
                                              {QStringLiteral("Forbidden Ports"), forbiddenGrid}});
    // Learned by the switch: never ticked here.
    dynamicGrid->parentWidget()->setEnabled(false);
    SetCountName("StaticText1", QStringLiteral("Samples"));
    notReadyMessage = QStringLiteral("Get data not complete");
}

void RouterPortsForm::RefreshClick()
{
    if (ready())
        Refresh();
}

void RouterPortsForm::ReadEnded(KvSNMPRequest2Edits& binding, const KvSNMPError& record)
{
    // The grids are enabled on every ended read, after the base handling, even when the read ended
    // with an error record.
    TableForm::ReadEnded(binding, record);
    staticGrid->EnableAll();
    forbiddenGrid->EnableAll();
}
