/*
 * Drives the MAC-based access settings window over four synchronous scalar lists: the settings,
 * the guest VLAN, its delete action and the guest VLAN name as read. Show and Refresh read the
 * lists in fixed but different orders, and a list still busy ends the round. Set writes the
 * settings, then writes the guest VLAN only when a name is typed or one is already held, and a
 * held name may not change. Delete writes "start" to the delete list and then reads everything
 * again.
 */
#include "MBAControlForm.h"

#include "binding/KvSNMPRequest2Edits.h"
#include "snmp/tables/ProtectionWindowTables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

TMBAControlForm::TMBAControlForm(QWidget* owner) : DedicatedForm(owner)
{
    setObjectName(QStringLiteral("MBAControlForm"));
    setWindowTitle(QStringLiteral("MBA Port Global Settings"));
    m_currentName = AddBinding(MbaCurrentNameVars, ListKind::ScalarGroup, 0, Mode::Synchronous);
    m_settings = AddBinding(MbaSettingsVars, ListKind::ScalarGroup, 0, Mode::Synchronous);
    m_guestVlan = AddBinding(MbaGuestVlanVars, ListKind::ScalarGroup, 0, Mode::Synchronous);
    m_delete = AddBinding(MbaDeleteVars, ListKind::ScalarGroup, 0, Mode::Synchronous);
    // Every binding added above gets the same time-out, so this loop has to come after the four
    // AddBinding calls.
    for (const auto& binding : Bindings())
        binding->request.Timeout = 300;

    Cbox_State = Selector(MbaSettings::State, "Cbox_State", m_settings);
    Cbox_Method = Selector(MbaSettings::Method, "Cbox_Method", m_settings);
    edtPassWord = Edit(MbaSettings::Password, "edtPassWord", QStringLiteral("%s{l16}"), m_settings);
    edtPassWord->setEchoMode(QLineEdit::Password);
    SetCaption(edtPassWord, QStringLiteral("Password"));
    edtName = Edit(GuestVlanList::Name, "edtName", QStringLiteral("%s"), m_guestVlan);
    SetCaption(edtName, QStringLiteral("Guest VLAN"));
    Cbox_ClearAllAction = Selector(MbaSettings::ClearAllAction, "Cbox_ClearAllAction", m_settings);
    AddPortPanel(GuestVlanList::Ports, "gbStackingPort", false, 64, 64, m_guestVlan);
    // Hidden: DelBtnClick selects "start" here just before it writes the delete list.
    cbxDel = Selector(0, "cbxDel", m_delete);
    HideField(cbxDel);
    // Hidden holder of the guest VLAN name read from the device, which SetBtnClick compares with
    // edtName.
    Edit1 = Edit(0, "Edit1", QStringLiteral("%s"), m_currentName);
    HideField(Edit1);

    QPushButton* refresh = Button("BT_Get", QStringLiteral("Refresh"), [this] { Refresh(); });
    QPushButton* set = Button("SetBtn", QStringLiteral("Set"), [this] { SetBtnClick(); });
    QPushButton* del = Button("DelBtn", QStringLiteral("Delete"), [this] { DelBtnClick(); });
    QPushButton* closeButton = CloseButton("BT_Close");

    LayOutFields(1, {refresh, set, del, closeButton}, QStringLiteral("Guest VLAN Member Ports"));
}

void TMBAControlForm::ReadInOrder(const QList<KvSNMPRequest2Edits*>& lists)
{
    // A failed read shows its error and the round goes on.
    for (KvSNMPRequest2Edits* list : lists) {
        // A busy list is still in an earlier request, so returning skips it and every list after
        // it in this round.
        if (Closing() || list->busy())
            return;
        Read(*list);
    }
}

void TMBAControlForm::FormShow()
{
    ReadInOrder({m_currentName, m_settings, m_guestVlan, m_delete});
}

void TMBAControlForm::Refresh()
{
    ReadInOrder({m_guestVlan, m_delete, m_currentName, m_settings});
}

void TMBAControlForm::SetBtnClick()
{
    if (m_settings->busy())
        return;
    if (!CheckNotEmpty(edtPassWord, QStringLiteral("The Pssword can't be NULL!")))
        return;
    // A refused setting shows its error; the guest VLAN is still written.
    Write(*m_settings, {});
    if (m_guestVlan->busy())
        return;
    const QString current = Edit1->text();
    // Example: the device holds "guest" and the user keeps "guest", so name becomes false and only
    // the ports are written. With nothing held and "v10" typed, both the name and the ports are
    // written.
    bool name = !edtName->text().isEmpty();
    if (!current.isEmpty()) {
        if (edtName->text() != current) {
            Refuse(edtName, QStringLiteral("Can't change the VLAN name,delete previous name first!"));
            return;
        }
        name = false;
    } else if (!name) {
        return;   // no guest VLAN: nothing of it to write
    }
    Write(*m_guestVlan, [this, name] {
        if (!name)
            Exclude(GuestVlanList::Name);
    });
}

void TMBAControlForm::DelBtnClick()
{
    if (m_delete->busy())
        return;
    Select(cbxDel, QStringLiteral("start"));
    Write(*m_delete, {});
    Refresh();
}
