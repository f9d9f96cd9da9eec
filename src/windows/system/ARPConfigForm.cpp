/*
 * Lists the ARP neighbour table through an asynchronous table binding and edits its rows in a
 * modal dialog that shows the window's own bound fields. Add keeps a copy of the fields' texts,
 * empties them and opens the dialog with defaults. Edit puts that copy back if no row has been
 * selected since. The dialog's action stops any running walk, sets the row status for add or edit
 * and writes the row. Delete also stops the walk first.
 */
#include "ARPConfigForm.h"

#include "ARPAddEdit.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "snmp/SessionDefaults.h"
#include "snmp/tables/AddressRouteMemberTables.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Arp;

namespace {

// A write waits this long for a stopped walk to end.
constexpr int kStopWaitMs = 10000;

// Every field given here must be a QLineEdit or a QComboBox; anything else is taken as a combo
// box.
QString ControlText(QWidget* w)
{
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    return static_cast<QComboBox*>(w)->currentText();
}

} // namespace

TARPConfigForm::TARPConfigForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("ARPConfigForm"));
    setWindowTitle(QStringLiteral("ARP"));
    OpenTable(ArpVars, 3, Mode::Async);
    // The dialog is created before the fields, and receives them once they exist.
    dialog = new TARPAddEdit(this);
    IndexEdit = Edit(InterfaceIndex, "IndexEdit", QStringLiteral("%i{n1x65535}"));
    SetCaption(IndexEdit, QStringLiteral("Index"));
    IpTypeComb = Selector(IpType, "IpTypeComb");
    // Hidden fields stay bound, so they are still written with the row.
    HideField(IpTypeComb);
    IPEdit = Edit(Ip, "IPEdit", QStringLiteral("%s"));
    SetCaption(IPEdit, QStringLiteral("IP Address"));
    MACEdit = Edit(Mac, "MACEdit", QStringLiteral("%s{M}"));
    TypeComb = Selector(Type, "TypeComb");
    StateComb = Selector(State, "StateComb");
    HideField(StateComb);
    RowStatus = Selector(Arp::RowStatus, "RowStatus");
    HideField(RowStatus);
    SetRowStatus(RowStatus);
    // The dialog gets the same seven fields, in the same order, that AddClick copies and EditClick
    // restores.
    dialog->SetFields(DialogFields());
    // The dialog's action button runs DialogSetClick; ShowDialog labels it Add or Set.
    dialog->SetAction(QString(), [this] { Run([this] { DialogSetClick(); }); });

    MakeButton(Role::Refresh, "btnGet");
    ColumnButton("btnAdd", QStringLiteral("Add"), [this] { AddClick(); });
    MakeButton(Role::Edit, "btnEdit");
    MakeButton(Role::Delete, "btnDelete");
    MakeButton(Role::Close, "btnClose");
    // A double click on the list does the same as Edit.
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { Run([this] { EditClick(); }); });
    ListView1->setMinimumWidth(fontMetrics().averageCharWidth() * 72);
    LayOut(1);
    StaticText1->hide();
}

QList<QWidget*> TARPConfigForm::DialogFields() const
{
    return {IndexEdit, IpTypeComb, IPEdit, MACEdit, TypeComb, StateComb, RowStatus};
}

void TARPConfigForm::RowStateChanged(bool)
{
    // Selecting a row fills the fields from that row, so the copy made by Add no longer applies.
    m_rowSaved = false;
}

void TARPConfigForm::ShowDialog(bool add)
{
    dialog->mode = add ? QStringLiteral("add") : QStringLiteral("edit");
    dialog->setWindowTitle((add ? QStringLiteral("ARP Add:") : QStringLiteral("ARP Edit:"))
                           + SessionDefaults.Device.Address);
    dialog->ActionButton()->setText(add ? QStringLiteral("Add") : QStringLiteral("Set"));
    // Index and IP name the row instance, so they can be typed only when adding.
    IndexEdit->setEnabled(add);
    IPEdit->setEnabled(add);
    dialog->exec();
}

void TARPConfigForm::AddClick()
{
    if (!Binding())
        return;
    // The copy is taken before ClearControls empties the fields.
    m_savedRow.clear();
    for (QWidget* w : DialogFields())
        m_savedRow << ControlText(w);
    m_rowSaved = true;
    ClearControls({IndexEdit, IPEdit, MACEdit});
    TypeComb->setCurrentIndex(3);     // static
    IpTypeComb->setCurrentIndex(1);   // ipv4
    ShowDialog(true);
}

void TARPConfigForm::EditClick()
{
    if (!Binding() || !RowSelected())
        return;
    if (m_rowSaved) {
        const QList<QWidget*> fields = DialogFields();
        for (int k = 0; k < fields.size(); ++k) {
            // Missing copied values come back as empty text; combo boxes are restored by matching
            // their text.
            if (auto* edit = qobject_cast<QLineEdit*>(fields[k]))
                edit->setText(m_savedRow.value(k));
            else
                Select(static_cast<QComboBox*>(fields[k]), m_savedRow.value(k));
        }
    }
    ShowDialog(false);
}

void TARPConfigForm::StopWalk()
{
    // Without a binding, or with no walk running, there is nothing to stop.
    if (!Binding() || !Binding()->busy())
        return;
    Binding()->request.Active = false;
    // Clearing Active asks the walk to end; the write then waits at most kStopWaitMs for the
    // binding to stop being busy.
    WaitWhile([this] { return Binding() && Binding()->busy(); }, kStopWaitMs);
}

void TARPConfigForm::DialogSetClick()
{
    // The walk is stopped before any write, so the write does not overlap it.
    StopWalk();
    if (!Binding())
        return;
    RowStatus->setCurrentIndex(dialog->mode == QLatin1String("add") ? 1 : 0);   // createAndGo, active
    // MAC, Type and Row Status for the instance Interface Index.IP Type.IP.
    WriteRow({});
    dialog->accept();
}

void TARPConfigForm::DeleteClick()
{
    // As with a dialog write, the walk is stopped before the delete.
    StopWalk();
    TableForm::DeleteClick();
}
