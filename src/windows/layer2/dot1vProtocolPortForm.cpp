#include "dot1vProtocolPortForm.h"

#include "dot1vProtocolPortEdit.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "platform/ListView.h"
#include "platform/StatusBar.h"
#include "snmp/tables/PortBandwidthWindowTables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace ProtocolPort;

namespace {

// A stopped walk ends with its next answer; this bounds the wait should none come.
constexpr int kWalkStopMs = 10000;

} // namespace

Tdot1vProtocolPortForm::Tdot1vProtocolPortForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("dot1vProtocolPortForm"));
    setWindowTitle(QStringLiteral("Protocol VLAN Port Table"));
    StatusBar1->setObjectName(QStringLiteral("statBar"));
    OpenTable(ProtocolPortVars, 2, Mode::Async);
    dialog = new Tdot1vProtocolPortEdit(this);
    edt_baseport = KeyEdit(BasePort, "edt_baseport", QStringLiteral("%i"));
    edt_groupid = KeyEdit(GroupId, "edt_groupid", QStringLiteral("%i{n1x2147483647}"));
    edt_groupvid = Edit(GroupVid, "edt_groupvid", QStringLiteral("%i{n1x4094}"));
    edt_grouppri = Selector(GroupPriority, "edt_grouppri");
    state = Selector(RowStatus, "state");
    HideField(state);
    SetRowStatus(state);
    dialog->SetFields({edt_baseport, edt_groupid, edt_groupvid, edt_grouppri, state});
    dialog->SetAction(QStringLiteral("Set"), [this] { Run([this] { DialogSetClick(); }); });

    btn_Get = MakeButton(Role::Refresh, "btn_Get");
    Btn_Add = MakeButton(Role::Add, "Btn_Add");
    Btu_Edit = MakeButton(Role::Edit, "Btu_Edit");
    Btn_Delete = MakeButton(Role::Delete, "Btn_Delete");
    Btn_Close = MakeButton(Role::Close, "Btn_Close");
    SetCountName("StaticText1", QStringLiteral("Samples"));
    // Room for the five column captions side by side.
    ListView1->setMinimumWidth(ListView1->fontMetrics().horizontalAdvance(
                                   QStringLiteral("Base Port  Group ID  Group VID  Group Priority  Row Status"))
                               + 64);
    LayOut(1);
}

void Tdot1vProtocolPortForm::AddClick()
{
    if (!Binding())
        return;
    Select(state, QStringLiteral("createAndGo"));
    for (QLineEdit* edit : {edt_baseport, edt_groupid, edt_groupvid}) {
        edit->clear();
        edit->setEnabled(true);
    }
    Select(edt_grouppri, QStringLiteral("-"));
    mode = 0;
    dialog->setWindowTitle(QStringLiteral("Protocol VLAN Port Add Table"));
    dialog->exec();
}

void Tdot1vProtocolPortForm::EditClick()
{
    if (!Binding() || !RowSelected())
        return;
    // The selected row again, whatever an Edit left without Set changed.
    Binding()->RowToVariables(ListView1->Selected());
    Binding()->LoadControls();
    for (QLineEdit* edit : {edt_baseport, edt_groupid, edt_groupvid})
        edit->setEnabled(false);
    mode = 1;
    dialog->setWindowTitle(QStringLiteral("Protocol VLAN Port Edit Table"));
    dialog->exec();
}

bool Tdot1vProtocolPortForm::StopWalk()
{
    if (Binding() && Binding()->busy())
        Binding()->request.Active = false;
    return WaitWhile([this] { return Binding() && Binding()->busy(); }, kWalkStopMs) && Binding();
}

void Tdot1vProtocolPortForm::DialogSetClick()
{
    if (!StopWalk())
        return;
    // A new row is created with its priority (createAndGo); its VID follows in a second
    // request. When the row was not created, a second request would only fail again: the
    // dialog stays open with the error in statBar.
    if (mode == 0 && !Write(*Binding(), [this] { Exclude(GroupVid); }))
        return;
    if (!Binding())
        return;
    const bool written = Write(*Binding(), [this] { Exclude(RowStatus); });
    dialog->accept();
    if (!Binding())
        return;
    if (written) {
        Refresh();
    } else {
        // The error stays in statBar until the next click.
        ListView1->clearSelection();
        NewRowState();
    }
}

void Tdot1vProtocolPortForm::DeleteClick()
{
    if (StopWalk())
        TableForm::DeleteClick();
}
