/*
 * Edits IP-MAC bindings keyed by IP address. Each binding has a MAC, ports, a hidden ACL status
 * selector and a hidden Row Status. Each click handler checks Busy, validates the fields, sets the
 * Row Status where needed and calls WriteBinding. WriteBinding refreshes as asked. On failure it
 * also clears the selection, resets the row state, and puts the write's status text back in the
 * status bar.
 */
#include "IPMACBindingForm.h"

#include "binding/KvSNMPRequest2Edits.h"
#include "platform/ListView.h"
#include "platform/StatusBar.h"
#include "snmp/tables/ProtectionWindowTables.h"

#include <QComboBox>
#include <QLineEdit>

using namespace IpMacBinding;

TIPMACBindingForm::TIPMACBindingForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("IPMACBindingForm"));
    setWindowTitle(QStringLiteral("IP-MAC Binding Form"));
    OpenTable(IpMacBindingVars, 1);
    edtIpAddr = KeyEdit(Ip, "edtIpAddr", QStringLiteral("%s{l16}"));
    edtMacAddr = Edit(Mac, "edtMacAddr", QStringLiteral("%s{l12}"));
    cbxActive = Selector(AclStatus, "cbxActive");
    HideField(cbxActive);
    AddPortPanel(Ports);
    ComboStatus = Selector(RowStatus, "ComboStatus");
    HideField(ComboStatus);
    SetRowStatus(ComboStatus);

    MakeButton(Role::Refresh, "btnGet");
    MakeButton(Role::Edit, "btnEdit");
    MakeButton(Role::Add, "btnAdd");
    MakeButton(Role::Delete, "btnDelete");
    MakeButton(Role::Close, "btnClose");
    LayOut(2);
}

bool TIPMACBindingForm::Busy() const
{
    // A missing binding counts as busy, so every handler then does nothing.
    return !Binding() || Binding()->busy();
}

void TIPMACBindingForm::StartValues()
{
    // The ACL status selector starts at its second entry.
    cbxActive->setCurrentIndex(1);
}

void TIPMACBindingForm::RowStateChanged(bool)
{
    // The ACL status is never editable, whatever the row state.
    cbxActive->setEnabled(false);
}

bool TIPMACBindingForm::CheckFields()
{
    return CheckIPAddressText(edtIpAddr, QStringLiteral("Please input a valid ip"))
           && CheckMACAddressText(edtMacAddr, QStringLiteral("Invalid MAC address"));
}

void TIPMACBindingForm::WriteBinding(const std::function<void()>& compose, bool refreshAfterError)
{
    const bool ok = Write(*Binding(), compose);
    // The status text is taken before Refresh, which may replace it, and is shown again after a
    // failure.
    const QString result = StatusText();
    // Add and Edit reread even after a failed write; Delete rereads only when the write succeeds.
    if (ok || refreshAfterError)
        Refresh();
    // Nothing is reset in a window that is closing.
    if (!ok && !Closing()) {
        ListView1->clearSelection();
        NewRowState();
        StatusBar1->SetPanelText(0, result);
    }
}

void TIPMACBindingForm::RefreshClick()
{
    if (!Busy())
        Refresh();
}

void TIPMACBindingForm::AddClick()
{
    if (Busy() || !CheckFields())
        return;
    // The Row Status is set to createAndGo only after the fields pass.
    Select(ComboStatus, QStringLiteral("createAndGo"));
    // The mode has no field, so it stays out: the device gives a new binding its own.
    WriteBinding({}, true);
}

void TIPMACBindingForm::EditClick()
{
    if (Busy() || !RowSelected() || !CheckFields())
        return;
    // The mode and the Row Status go back as read with the row.
    WriteBinding([this] { Include(IpMacBinding::Mode); }, true);
}

void TIPMACBindingForm::DeleteClick()
{
    if (Busy() || !RowSelected())
        return;
    Select(ComboStatus, QStringLiteral("destroy"));
    // A failed delete does not reread, and the failure text stays in the status bar.
    WriteBinding({}, false);
}
