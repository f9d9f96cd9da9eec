/*
 * Lists the member switches read only and adds or deletes them through a second binding. The table
 * binding lists every column except the password. The dialog binding is a synchronous single
 * instance whose instance is the member switch ID. Add sets the status to createAndGo and opens
 * TMSEditForm, whose Set writes through the dialog binding. Delete writes the destroy status for
 * the selected row's ID. Both paths refresh the list afterwards.
 */
#include "MSInformationForm.h"

#include "MSEditForm.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "platform/Dialogs.h"
#include "snmp/tables/AddressRouteMemberTables.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace MemberSwitchEdit;

TMSInformationForm::TMSInformationForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("MSInformationForm"));
    setWindowTitle(QStringLiteral("Member Switch Information"));
    OpenTable(MemberSwitchVars, 1);
    // The password is a secret: the list neither reads nor shows it (a column left out
    // would still come first, empty, in front of the ID).
    KvSNMPVarList& vars = Binding()->request.Vars;
    // The copy keeps the kind and index count and leaves out the Password entry.
    KvSNMPVarList listed;
    listed.Kind = vars.Kind;
    listed.IndexCount = vars.IndexCount;
    for (int i = 0; i < vars.Count(); ++i) {
        const KvSNMPVar& v = vars.Entry(i);
        if (i != MemberSwitch::Password)
            listed.AddEntry(v.Oid, v.Label, v.Type, v.Access, v.Options);
    }
    vars.Assign(listed);
    // The columns are rebuilt after the variable list is replaced, so they match the shortened
    // list.
    Binding()->BuildColumns();
    m_dialogBinding = AddBinding(MemberSwitchEditVars, ListKind::SingleInstance, 0, Mode::Synchronous);
    ReadOnDemand(m_dialogBinding);
    dialog = new TMSEditForm(this);
    MSIDEdit = Edit(Id, "MSIDEdit", QStringLiteral("%i{n1x32l2a}"), m_dialogBinding);
    SetCaption(MSIDEdit, QStringLiteral("Member Switch ID"));
    KeyIDEdit = Edit(CandidateId, "KeyIDEdit", QStringLiteral("%i{n1x32l2a}"), m_dialogBinding);
    MS_Password = Edit(Password, "MS_Password", QStringLiteral("%s"), m_dialogBinding);
    // The password is typed masked.
    MS_Password->setEchoMode(QLineEdit::Password);
    Row_Status = Selector(RowStatus, "Row_Status", m_dialogBinding);
    dialog->SetFields({MSIDEdit, KeyIDEdit, MS_Password, Row_Status});
    dialog->SetAction(QStringLiteral("Set"), [this] { Run([this] { DialogSetClick(); }); });

    MakeButton(Role::Refresh, "btnGet");
    ColumnButton("btnAdd", QStringLiteral("Add"), [this] { AddClick(); });
    MakeButton(Role::Delete, "btnDelete");
    MakeButton(Role::Close, "btnClose");
    ListView1->setMinimumWidth(fontMetrics().averageCharWidth() * 90);
    LayOut(1);
    StaticText1->hide();
}

void TMSInformationForm::AddClick()
{
    if (!DialogBinding())
        return;
    dialog->mode = QStringLiteral("add");
    Row_Status->setCurrentIndex(1);   // createAndGo
    dialog->exec();
    // The list is refreshed whether the dialog ended by Set or by Close.
    Refresh();
}

void TMSInformationForm::DialogSetClick()
{
    if (!DialogBinding())
        return;
    // The typed ID becomes the instance, so the write targets that member switch's row.
    m_dialogBinding->request.Vars.Instance = MSIDEdit->text();
    // Candidate ID, password and Row Status createAndGo of the new member switch.
    Write(*m_dialogBinding, {});
    dialog->accept();
}

void TMSInformationForm::DeleteClick()
{
    if (!DialogBinding())
        return;
    if (!RowSelected()) {
        ShowMessage(QStringLiteral("Choose the item first."), this);
        return;
    }
    Row_Status->setCurrentIndex(2);   // destroy
    // The selected row's caption, which is its member switch ID, picks the row to destroy.
    m_dialogBinding->request.Vars.Instance = ListView1->Caption(ListView1->Selected());
    // With the candidate ID and password excluded, the write sends the remaining variables, among
    // them the destroy status.
    Write(*m_dialogBinding, [this] {
        Exclude(CandidateId);
        Exclude(Password);
    });
    Refresh();
}
