/*
 * Edits the 802.1X guest VLAN through three scalar bindings. The settings binding carries the name
 * and ports. The current-name binding fills the hidden Edit1. The delete binding is driven by the
 * hidden cbxDel. Showing the window reads the settings and then the name; Refresh also reads the
 * delete binding. Set writes the settings, leaving the name out when it matches the name read.
 * Delete writes "start", and both buttons refresh afterwards.
 */
#include "GuestVlanForm.h"

#include "binding/KvSNMPRequest2Edits.h"
#include "snmp/tables/ProtectionWindowTables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

TGuestVlanForm::TGuestVlanForm(QWidget* owner) : DedicatedForm(owner)
{
    setObjectName(QStringLiteral("GuestVlanForm"));
    setWindowTitle(QStringLiteral("Guest VLAN"));
    m_settings = AddBinding(GuestVlanSettingsVars, ListKind::ScalarGroup, 0, Mode::Synchronous);
    m_currentName = AddBinding(GuestVlanCurrentNameVars, ListKind::ScalarGroup, 0, Mode::Synchronous);
    m_delete = AddBinding(GuestVlanDeleteVars, ListKind::ScalarGroup, 0, Mode::Synchronous);
    // All three bindings get the same time-out of 300.
    for (const auto& binding : Bindings())
        binding->request.Timeout = 300;

    edtName = Edit(GuestVlanList::Name, "edtName", QStringLiteral("%s"), m_settings);
    SetCaption(edtName, QStringLiteral("Guest VLAN Name"));
    AddPortPanel(GuestVlanList::Ports, "gbStackingPort", false, 64, 64, m_settings);
    Edit1 = Edit(0, "Edit1", QStringLiteral("%s"), m_currentName);
    HideField(Edit1);
    cbxDel = Selector(0, "cbxDel", m_delete);
    HideField(cbxDel);

    QPushButton* refresh = Button("BT_Get", QStringLiteral("Refresh"), [this] { Refresh(); });
    QPushButton* set = Button("SetBtn", QStringLiteral("Set"), [this] { SetBtnClick(); });
    QPushButton* del = Button("DelBtn", QStringLiteral("Delete"), [this] { DelBtnClick(); });
    QPushButton* closeButton = CloseButton("BT_Close");

    LayOutFields(1, {refresh, set, del, closeButton}, QStringLiteral("Guest VLAN Ports"));
}

void TGuestVlanForm::FormShow()
{
    // The current name is read only after the settings read succeeds.
    if (Read(*m_settings))
        Read(*m_currentName);
}

void TGuestVlanForm::Refresh()
{
    // A busy settings binding makes Refresh do nothing, so no second read overlaps one in
    // progress.
    if (m_settings->busy())
        return;
    // A failed read of the settings shows its error; the name is not read then.
    if (Read(*m_settings) && !Closing())
        Read(*m_currentName);
    // Each read can outlast the window, so closing is checked after them.
    if (Closing() || m_delete->busy())
        return;
    Read(*m_delete);
}

void TGuestVlanForm::SetBtnClick()
{
    if (m_settings->busy())
        return;
    const QString current = Edit1->text();
    // An empty read name never matches. With "guest" read and "guest" typed, only the ports are
    // written; typing "g2" sends the name too.
    const bool sameName = !current.isEmpty() && current == edtName->text();
    Write(*m_settings, [this, sameName] {
        if (sameName)
            Exclude(GuestVlanList::Name);
    });
    // The window rereads whether or not the write succeeded.
    Refresh();
}

void TGuestVlanForm::DelBtnClick()
{
    if (m_delete->busy())
        return;
    // The delete is sent as the "start" choice of the hidden selector, with nothing left out.
    Select(cbxDel, QStringLiteral("start"));
    Write(*m_delete, {});
    Refresh();
}
