#include "IGMPMulticastVlanForm.h"

#include "IGMPMulticastVLANGroupAddForm.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "platform/ListView.h"
#include "snmp/SessionDefaults.h"
#include "snmp/KvSNMPVarList.h"
#include "snmp/tables/MulticastVlanWindowTables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace IsmVlanGroup;

namespace {

// A stopped walk ends with its next answer; this bounds the wait should none come.
constexpr int kWalkStopMs = 30000;

} // namespace

TIGMPMulticastVlanForm::TIGMPMulticastVlanForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("IGMPMulticastVlanForm"));
    setWindowTitle(QStringLiteral("IGMP Multicast VLAN Group"));
    GroupAddForm = new TIGMPMulticastVLANGroupAddForm(this);
    KvSNMPRequest2Edits* table = OpenTable(IsmVlanGroupVars, 3, Mode::Async, ListKind::Table);
    table->BindEdits(VlanId, QStringLiteral("%i{n2x4094l4}"), GroupAddForm->edtVID);
    table->BindEdits(FromIp, QStringLiteral("%s"), GroupAddForm->edtFormIP);
    table->BindEdits(ToIp, QStringLiteral("%s"), GroupAddForm->edtToIP);
    table->BindComboBox(Status, GroupAddForm->cbxState);
    MakeButton(Role::Refresh, "btnGet");
    btnAdd = MakeButton(Role::Add, "btnAdd");
    MakeButton(Role::Delete, "btnDelete");
    MakeButton(Role::Close, "btnClose");
    // Wide enough for the four columns of a range without scrolling.
    ListView1->setMinimumWidth(
        ListView1->fontMetrics().horizontalAdvance(QStringLiteral("VLAN ID 255.255.255.255 255.255.255.255 notInService")) + 64);
    LayOut(1);
}

void TIGMPMulticastVlanForm::RowStateChanged(bool)
{
    // Add stays available with a row selected: it opens the dialog with empty fields.
    btnAdd->setEnabled(true);
}

void TIGMPMulticastVlanForm::RefreshClick()
{
    if (Binding())
        Refresh();
}

void TIGMPMulticastVlanForm::AddClick()
{
    if (!Binding())
        return;
    // A running walk stops after the answer it waits for.
    if (Binding()->busy())
        Binding()->request.Active = false;
    GroupAddForm->setWindowTitle(QStringLiteral("IGMP Multicast VLAN Group (Add): ") + SessionDefaults.Device.Address);
    GroupAddForm->exec();
}

bool TIGMPMulticastVlanForm::StopWalk()
{
    if (Binding() && Binding()->busy())
        Binding()->request.Active = false;
    return WaitWhile([this] { return Binding() && Binding()->busy(); }, kWalkStopMs) && Binding();
}

void TIGMPMulticastVlanForm::DeleteClick()
{
    if (!RowSelected() || !StopWalk())
        return;
    // The dialog's fields hold the selected range again, even after an Add that was not
    // made emptied them.
    Binding()->RowToVariables(ListView1->Selected());
    Binding()->LoadControls();
    Select(GroupAddForm->cbxState, QStringLiteral("destroy"));
    WriteRow({});
}

void TIGMPMulticastVlanForm::AddGroup()
{
    Run([this] {
        if (StopWalk())
            WriteRow({});
    });
}
