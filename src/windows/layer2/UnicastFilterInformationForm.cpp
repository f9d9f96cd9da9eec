/*
 * Sets up the static unicast filter window on the shared forwarding-entry base, with the VLAN ID,
 * MAC address and receive-port keys and one port grid. CheckAdd accepts at most one ticked port
 * and marks the entry permanent. DeleteClick writes the typed keys with the status set to invalid.
 */
#include "UnicastFilterInformationForm.h"

#include "panel/PortUitFormUnit.h"
#include "platform/Dialogs.h"
#include "snmp/tables/StaticFilterTables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using namespace StaticUnicast;

TUnicastFilterInformationForm::TUnicastFilterInformationForm(QWidget* owner) : StaticFdbForm(owner)
{
    setObjectName(QStringLiteral("UnicastFilterInformationForm"));
    setWindowTitle(QStringLiteral("Unicast Filter Information"));
    // Three index columns: VLAN ID, MAC address and receive port, matching the three key edits
    // below.
    OpenFdbTable(StaticUnicastVars, 3);
    ED_UnicastVID = KeyEdit(VlanId, "ED_UnicastVID", QStringLiteral("%i{n1x4094}"));
    SetCaption(ED_UnicastVID, QStringLiteral("VLAN ID"));
    UnicastAddress = KeyEdit(Address, "UnicastAddress", QStringLiteral("%h"));
    SetCaption(UnicastAddress, QStringLiteral("MAC  Address"));
    ReceiveEdit = AnyReceivePort(ReceivePort, "ReceiveEdit");
    UStatus = HiddenStatus(Status, "UStatus");
    AddPortPanel(AllowedToGoTo);
    GroupBox1 = PortGroup("GroupBox1", QStringLiteral("Allow To Go To Port"));

    MakeFdbButtons();
    LayOut(2);
}

void TUnicastFilterInformationForm::RowStateChanged(bool selected)
{
    // Without a selection Delete answers with the entry it needs.
    if (!selected)
        RoleButton(Role::Delete)->setEnabled(true);
}

bool TUnicastFilterInformationForm::CheckAdd()
{
    if (!CheckKeys({ED_UnicastVID, UnicastAddress}, UnicastAddress,
                   QStringLiteral("Please input VID and MAC Address!")))
        return false;
    int ticked = 0;
    // Every box in the grid is counted. No ticked port and one ticked port are both accepted.
    for (QCheckBox* box : PortGrid()->portBoxes)
        ticked += box->isChecked() ? 1 : 0;
    if (ticked > 1)
        return Refuse(nullptr, QStringLiteral("Allow To Go To Port just for one Port."));
    // The hidden status is chosen only after every check has passed.
    Select(UStatus, QStringLiteral("permanent"));
    return true;
}

void TUnicastFilterInformationForm::DeleteClick()
{
    // Only emptiness is tested here, so text made of spaces goes on to the MAC check.
    if (ED_UnicastVID->text().isEmpty() || UnicastAddress->text().isEmpty()) {
        MessageDlg(this, QStringLiteral("Please select which entry you want to delete."), DialogKind::Warning,
                   DialogButtons::Ok);
        return;
    }
    // This comes after the empty-key message, so that message is shown even while the form cannot
    // start a request.
    if (!CanStart() || !CheckMACAddressText(UnicastAddress, QStringLiteral("Invalid MAC Address")))
        return;
    Select(UStatus, QStringLiteral("invalid"));
    // Only the three keys and the status are sent; the port list is not part of a delete.
    WriteRow([this] { ExcludeAllBut({VlanId, Address, ReceivePort, Status}); });
}
