/*
 * Builds the window for the ARP spoofing prevention gateway table. A row is keyed by the gateway's
 * IP and MAC address, and it carries a port panel for the protected ports and a hidden row status.
 * An add first checks both addresses and sets the row status to createAndGo. Composing the write
 * then leaves out the port bitmap when none of the first 28 boxes is ticked.
 */
#include "ARPSpoofingPreventMgmtForm.h"

#include "panel/PortUitFormUnit.h"
#include "snmp/tables/ProtectionWindowTables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace GatewayPorts;

TARPSpoofingPreventMgmtForm::TARPSpoofingPreventMgmtForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("ARPSpoofingPreventMgmtForm"));
    setWindowTitle(QStringLiteral("ARP Spoofing Prevent Managment Table"));
    OpenTable(ArpSpoofingPreventVars, 2);
    edtIpAddr = KeyEdit(Ip, "edtIpAddr", QStringLiteral("%s{l16}"));
    edtMacAddr = KeyEdit(Mac, "edtMacAddr", QStringLiteral("%s{l12}"));
    // The grid holds 64 boxes; the bitmap covers the model's ports.
    AddPortPanel(Ports, "StackingPortPanel", true, 64, TPortUitForm::ModelPortCount(QStringLiteral("TRX-5504L")));
    ComboStatus = Selector(Status, "ComboStatus");
    HideField(ComboStatus);
    SetRowStatus(ComboStatus);

    MakeButton(Role::Refresh, "btnGet");
    MakeButton(Role::Add, "btnAdd");
    MakeButton(Role::Delete, "btnDelete");
    MakeButton(Role::Close, "btnClose");
    scaleForScreen = true;
    LayOut(2);
}

QString TARPSpoofingPreventMgmtForm::InvalidIpMessage(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('.') && (i + 1 == text.size() || !text[i + 1].isDigit()))
            return QStringLiteral("Please input a valid   IP");
    }
    return QStringLiteral("Please input a valid IP");
}

bool TARPSpoofingPreventMgmtForm::CheckAdd()
{
    // The message is worked out from the text before the check runs, so it is built even when the
    // address passes.
    if (!CheckIPAddressText(edtIpAddr, InvalidIpMessage(edtIpAddr->text()))
        || !CheckMACAddressText(edtMacAddr, QStringLiteral("Invalid MAC address")))
        return false;
    // No duplicate check: the device refuses a gateway it has.
    Select(ComboStatus, QStringLiteral("createAndGo"));
    return true;
}

void TARPSpoofingPreventMgmtForm::ComposeAdd()
{
    // Only the first 28 boxes are looked at, even though the grid holds 64. A single ticked box
    // among them keeps Ports in the write.
    for (int k = 0; k < PortGrid()->portBoxes.size() && k < 28; ++k) {
        if (PortGrid()->portBoxes[k]->isChecked())
            return;
    }
    Exclude(Ports);
}
