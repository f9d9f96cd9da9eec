/*
 * The port-trunk table window: trunk groups keyed by an index of 1 to 14, each with a type, a row
 * status, a master port and member ports. The master port is typed as a port number, and a hidden
 * edit holds the combined unit and port number that is written. Add and Set check that the master
 * exists, is ticked, is unique on Add, and that two to eight members are ticked. Reads and writes
 * are synchronous.
 */
#include "PortTrunkForm.h"

#include "binding/KvSNMPRequest2Edits.h"
#include "panel/PortUitFormUnit.h"
#include "platform/Dialogs.h"
#include "platform/ListView.h"
#include "snmp/SessionDefaults.h"
#include "snmp/tables/TrunkMirrorTables.h"
#include "windows/FieldChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace PortTrunk;

namespace {

// The most member ports a trunk may have.
constexpr int kMaxMembers = 8;

} // namespace

TPortTrunkForm::TPortTrunkForm(QWidget* owner)
    : TableForm(owner), UnitInformationTrunkList(StackPort::StandAloneUnit())
{
    setObjectName(QStringLiteral("PortTrunkForm"));
    setWindowTitle(QStringLiteral("Port Trunk Table :") + SessionDefaults.Device.Address);
    KvSNMPRequest2Edits* table = OpenTable(PortTrunkVars, 1, Mode::Synchronous);
    // A longer timeout for this table's requests.
    table->request.Timeout = 300;
    ListView1->setObjectName(QStringLiteral("LV_PortTrunk"));
    ED_Index = KeyEdit(Index, "ED_Index", QStringLiteral("%i{n1x14}"));
    SetCaption(ED_Index, QStringLiteral("Index(1-14)"));
    ED_MasterPort = Edit(MasterPort, "ED_MasterPort", QStringLiteral("%i"));
    // Hidden: it carries the combined master port number, filled by CheckMasterTicked and split
    // into the visible edits by RowStateChanged.
    HideField(ED_MasterPort);
    UnitEdit = FreeEdit("UnitEdit", QStringLiteral("Unit"));
    // The unit stays hidden and CheckMasterPort always sets it to 1.
    HideField(UnitEdit);
    PortEdit = FreeEdit("PortEdit", QStringLiteral("Master Port"));
    // Digits only: other keys are refused with a beep.
    for (QLineEdit* edit : {UnitEdit, PortEdit})
        table->Constraints().Attach(QStringLiteral("%u"), edit);
    Combo_Type = Selector(Type, "Combo_Type");
    SetCaption(Combo_Type, QStringLiteral("Trunk Type"));
    Combo_State = Selector(State, "Combo_State");
    SetCaption(Combo_State, QStringLiteral("Status"));
    // Combo_State is the row-status control; Add selects createAndGo on it.
    SetRowStatus(Combo_State);
    clearStaticTexts = true;
    ST_FloodingPort = StaticText(FloodingPort, "ST_FloodingPort");
    TPortUitForm* members = AddPortPanel(PortList, "MemberPanel");
    TPortUitForm* active = AddPortPanel(ActivePort, "ActivePanel");
    // Active ports are read from the device and cannot be ticked.
    active->parentWidget()->setEnabled(false);
    PageControl1 = PortPages("PageControl1", {{QStringLiteral("Member Ports"), members},
                                              {QStringLiteral("Active Ports"), active}});

    MakeButton(Role::Refresh, "BT_Get");
    MakeButton(Role::Edit, "SetBtn", QStringLiteral("Set"));
    MakeButton(Role::Add, "BT_Set", QStringLiteral("Add"));
    MakeButton(Role::Delete, "BT_Delete");
    MakeButton(Role::Close, "BT_Close");
    duplicateMessage = QStringLiteral("The Index must be different!");
    LayOut(2);
}

void TPortTrunkForm::ClearFields()
{
    TableForm::ClearFields();
    // Clearing returns to the member-ports tab.
    PageControl1->setCurrentIndex(0);
}

void TPortTrunkForm::RowStateChanged(bool selected)
{
    if (!selected)
        return;
    // An empty or non-numeric master text becomes -1 before it is split.
    const StackPort::UnitPort shown = StackPort::Split(FieldChecks::IntegerOrMinusOne(ED_MasterPort->text()));
    UnitEdit->setText(shown.unit);
    PortEdit->setText(shown.port);
}

bool TPortTrunkForm::CheckMasterPort(const QString& emptyMessage, int& master)
{
    // The unit is always reset to 1, so only the port number matters.
    UnitEdit->setText(QStringLiteral("1"));
    if (!CheckNotEmpty(PortEdit, emptyMessage))
        return false;
    const int unit = UnitEdit->text().toInt();
    const int port = FieldChecks::IntegerOrMinusOne(PortEdit->text());
    // Rejects unit and port pairs not in the standalone unit's list.
    if (!StackPort::IsValid(UnitInformationTrunkList, unit, port))
        return Refuse(PortEdit, QStringLiteral("set valid master port"));
    master = StackPort::Number(unit, port);
    return true;
}

bool TPortTrunkForm::CheckMasterTicked(int master)
{
    // The master number is a 1-based position in the first grid, so master 3 must have the third
    // box ticked.
    const QList<QCheckBox*>& boxes = PortGrids().front()->portBoxes;
    if (master < 1 || master > boxes.size() || !boxes[master - 1]->isChecked())
        return Refuse(PortEdit, QStringLiteral("Master port must be checked."));
    // The checked number is copied into the hidden field so the write carries it.
    ED_MasterPort->setText(QString::number(master));
    return true;
}

bool TPortTrunkForm::CheckMembers()
{
    int ticked = 0;
    const QList<QCheckBox*>& boxes = PortGrids().front()->portBoxes;
    // Only the first kStride boxes count, so ports beyond them are never checked.
    for (int k = 0; k < StackPort::kStride && k < boxes.size(); ++k) {
        if (!boxes[k]->isChecked())
            continue;
        // With nine ticked, the ninth is unticked and the check refuses; earlier ones stay ticked.
        if (++ticked > kMaxMembers) {
            boxes[k]->setChecked(false);
            return Refuse(nullptr, QStringLiteral("The trunk member can't over eight!"));
        }
    }
    // Refuse returns false here, so one or no ticked ports fail.
    return ticked >= 2 || Refuse(nullptr, QStringLiteral("You must choose at least two members!"));
}

bool TPortTrunkForm::MasterPortListed(int master) const
{
    // Searches every column bound to the master port for a row showing the same number.
    for (int column = 0; column < ListView1->ColumnCount(); ++column) {
        if (Binding()->ColumnVariable(column) != MasterPort)
            continue;
        for (int row = 0; row < ListView1->ItemCount(); ++row) {
            if (ListView1->RowTexts(row).value(column) == QString::number(master))
                return true;
        }
    }
    return false;
}

bool TPortTrunkForm::CheckAdd()
{
    int master = 0;
    // Checked in order, stopping at the first failure: index filled, index not already listed,
    // master port valid, type chosen.
    if (!CheckNotEmpty(ED_Index, QStringLiteral("The index should not be empty.")) || !CheckDuplicateKey()
        || !CheckMasterPort(QStringLiteral("The Port should not be empty."), master)
        || !CheckNotEmpty(Combo_Type, QStringLiteral("Please choose trunk type.")))
        return false;
    if (MasterPortListed(master))
        return Refuse(UnitEdit, QStringLiteral("The master port must be different!"));
    if (!CheckMasterTicked(master))
        return false;
    // createAndGo is chosen before the member count is checked.
    Select(Combo_State, QStringLiteral("createAndGo"));
    return CheckMembers();
}

bool TPortTrunkForm::CheckEdit()
{
    int master = 0;
    // Unlike Add, Set skips the duplicate checks on the index and master port, since the selected
    // group is itself listed.
    return CheckNotEmpty(ED_Index, QStringLiteral("Please select trunk group."))
           && CheckMasterPort(QStringLiteral("The Port Edit should not be empty"), master) && CheckMasterTicked(master)
           && CheckMembers();
}

void TPortTrunkForm::DeleteClick()
{
    // Deleting needs a trunk index; with none, the message is shown instead.
    if (CheckNotEmpty(ED_Index, QStringLiteral("Please select trunk group.")))
        TableForm::DeleteClick();
}
