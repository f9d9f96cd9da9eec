/*
 * Lists the DHCP relay servers per interface through an asynchronous table binding and deletes
 * them. New servers are added through a separate dialog. The dialog's two edits are bound into
 * this window's binding, so a row click fills them and AddServer writes them. A hidden row status
 * selector carries createAndGo on that write. Add stays enabled whatever the selection.
 */
#include "BOOTCtrlTableForm.h"

#include "NewBootpCtrlForm.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "snmp/SessionDefaults.h"
#include "snmp/tables/SystemTimeLogTables.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

using namespace DhcpRelayServer;

TBOOTCtrlTableForm::TBOOTCtrlTableForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("BOOTCtrlTableForm"));
    setWindowTitle(QStringLiteral("BOOTCtrlTableForm"));
    KvSNMPRequest2Edits* binding = OpenTable(DhcpRelayServerVars, 2, Mode::Async, ListKind::Table);
    NewBootpCtrlForm = new TNewBootpCtrlForm(this);
    // The dialog's edits are bound here as the Interface and Server fields, so they share this
    // window's binding.
    binding->BindEdits(Interface, QStringLiteral("%s"), NewBootpCtrlForm->Edit1);
    binding->BindEdits(Server, QStringLiteral("%s"), NewBootpCtrlForm->Edit2);
    ComboBox1 = Selector(RowStatus, "ComboBox1");
    HideField(ComboBox1);
    // The row status stays hidden and is only set by AddServer.
    SetRowStatus(ComboBox1);
    // The window has no row count.
    StaticText1->hide();

    MakeButton(Role::Refresh, "RefreshBtn");
    MakeButton(Role::Delete, "DeleteBtn");
    MakeButton(Role::Add, "AddBtn");
    MakeButton(Role::Close, "CloseBtn");
    LayOut(1);
    // As designed: wide enough for the three columns.
    resize(std::max(width(), 543), std::max(height(), 251));
}

void TBOOTCtrlTableForm::RowStateChanged(bool)
{
    // A server can be added whether a row is selected or not.
    RoleButton(Role::Add)->setEnabled(true);
}

void TBOOTCtrlTableForm::AddClick()
{
    NewBootpCtrlForm->setWindowTitle(QStringLiteral("New DHCP Control: ") + SessionDefaults.Device.Address);
    NewBootpCtrlForm->exec();
}

bool TBOOTCtrlTableForm::AddServer()
{
    // If the window cannot start a request, nothing is written and false is returned.
    if (!CanStart())
        return false;
    Select(ComboBox1, QStringLiteral("createAndGo"));
    return WriteRow({});
}
