/*
 * Sets up the static VLAN window: the table with its Row Status selector, three port pages, and a
 * synchronous binding for the next free VLAN index. Add writes a new row with createAndGo and a
 * default name. Set writes one column at a time and then refreshes. Stop turns the table request
 * off, and Refresh runs only when `ready` allows it.
 */
#include "VlanStaticFormUnit.h"

#include "binding/KvSNMPRequest2Edits.h"
#include "platform/ListView.h"
#include "snmp/tables/VlanWindowTables.h"

#include <QComboBox>
#include <QLineEdit>

using namespace VlanStatic;

TVlanStaticForm::TVlanStaticForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("VlanStaticForm"));
    setWindowTitle(QStringLiteral("VLAN Static"));
    OpenTable(VlanStaticVars, 1, Mode::AsyncReady);
    ListView1->setObjectName(QStringLiteral("LV_dot1qVlanStaticEntry"));
    ED_VLANID = KeyEdit(VlanIndex, "ED_VLANID", QStringLiteral("%s"));
    ED_VLANName = Edit(Name, "ED_VLANName", QStringLiteral("%s"));
    Status = Selector(RowStatus, "Status");
    SetRowStatus(Status);
    PageControl1 = PortPages("PageControl1", {{QStringLiteral("Egress Ports"), AddPortPanel(EgressPorts, "ScrollBox1")},
                                              {QStringLiteral("Forbidden Egress Ports"),
                                               AddPortPanel(ForbiddenEgressPorts, "ScrollBox2")},
                                              {QStringLiteral("Untagged Ports"), AddPortPanel(UntaggedPorts, "ScrollBox3")}});
    // This binding is read synchronously, unlike the table, and its label is bound to its variable
    // 0.
    KvSNMPRequest2Edits* scalars = AddBinding(VlanStaticScalarVars, 0, 0, Mode::Synchronous);
    NextFreeLocalVlanIndex = StaticText(0, "NextFreeLocalVlanIndex", scalars);

    MakeButton(Role::Refresh, "RefreshBtn");
    MakeButton(Role::Edit, "SetBtn", QStringLiteral("Set"));
    MakeButton(Role::Add, "AddBtn");
    MakeButton(Role::Delete, "DeleteBtn");
    MakeButton(Role::Stop, "btnStop");
    MakeButton(Role::Close, "btnClose");
    SetCountName("ST_Count2");
    notReadyMessage = QStringLiteral("Get data not complete");
    // The same text is used when closing is held back during a read.
    notReadyCloseMessage = notReadyMessage;
    LayOut(2);
}

void TVlanStaticForm::ClearFields()
{
    TableForm::ClearFields();
    // Row Status is cleared after the base reset, so none stays from the row shown last.
    ClearControls({Status});
}

void TVlanStaticForm::RefreshClick()
{
    if (ready())
        Refresh();
}

void TVlanStaticForm::AddClick()
{
    if (!CanStart())
        return;
    Select(Status, QStringLiteral("createAndGo"));
    // An empty name becomes "VLAN" followed by the typed ID, so ID 10 gives "VLAN10". The name is
    // put in the edit, so it stays on screen.
    if (ED_VLANName->text().isEmpty())
        ED_VLANName->setText(QStringLiteral("VLAN") + ED_VLANID->text());
    WriteRow([this] { Exclude(ForbiddenEgressPorts); });
}

void TVlanStaticForm::EditClick()
{
    if (!CanStart() || !RowSelected())
        return;
    // One column per request; the first one the device refuses ends the change, so that
    // its error stays in the status line.
    for (const int column : {Name, EgressPorts, ForbiddenEgressPorts, UntaggedPorts, RowStatus}) {
        // The selected row and what was typed stay for another try.
        if (!Write(*Binding(), [this, column] { ExcludeAllBut({VlanIndex, column}); }))
            return;
    }
    // This is reached only when the device accepted every column; the refresh then shows what it
    // holds.
    Refresh();
}

void TVlanStaticForm::StopClick()
{
    // The walk ends after the answer it waits for; its end sets `ready`.
    if (KvSNMPRequest2Edits* table = Binding())
        table->request.Active = false;
}
