/*
 * Builds a read-only window of the current VLAN table, indexed by two values, with its egress and
 * untagged port lists on two pages. A second asynchronous binding reads the deleted-VLAN count
 * into its own label.
 */
#include "VLanCurrentTableForm.h"

#include "platform/ListView.h"
#include "snmp/tables/VlanWindowTables.h"

#include <QLabel>
#include <QPushButton>

using namespace VlanCurrent;

TVLanCurrentTableForm::TVLanCurrentTableForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("VLanCurrentTableForm"));
    setWindowTitle(QStringLiteral("VLAN Current"));
    OpenTable(VlanCurrentVars, 2, Mode::Async);
    ListView1->setObjectName(QStringLiteral("LV_dot1qVlanCurrentEntry"));
    SetCountName("ST_Count2");
    clearStaticTexts = true;
    vlanIndexText = StaticText(Index, "StaticText1");
    SetCaption(vlanIndexText, QStringLiteral("VLAN Index"));
    PageControl1 = PortPages("PageControl1", {{QStringLiteral("Egress Port"), AddPortPanel(EgressPorts, "ScrollBox1")},
                                              {QStringLiteral("Untagged Port"), AddPortPanel(UntaggedPorts, "ScrollBox2")}});
    // A scalar binding with no index columns. The label below is given this binding, so it reads
    // from here and not from the table.
    KvSNMPRequest2Edits* scalars = AddBinding(VlanCurrentScalarVars, 0, 0, Mode::Async);
    VlanNumDeletes = StaticText(0, "VlanNumDeletes", scalars);

    MakeButton(Role::Refresh, "RefreshBtn");
    MakeButton(Role::Close, "btnClose");
    // The button is made with no handler and hidden at once.
    SetBtn = Button("SetBtn", QStringLiteral("Set"), nullptr);
    SetBtn->hide();
    LayOut(2);
}
