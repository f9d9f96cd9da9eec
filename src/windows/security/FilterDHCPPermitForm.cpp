/*
 * Adds and deletes DHCP offer permit entries keyed by server IP and MAC, with a 56-port panel. The
 * status selector is hidden. CheckAdd sets it to createAndGo once the port, IP and MAC checks
 * pass.
 */
#include "FilterDHCPPermitForm.h"

#include "snmp/tables/ProtectionWindowTables.h"

#include <QComboBox>
#include <QLineEdit>

using namespace GatewayPorts;

namespace {
// This size is passed as both counts of the port panel.
constexpr int kPorts = 56;
}

TFilterDHCPPermitForm::TFilterDHCPPermitForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("FilterDHCPPermitForm"));
    setWindowTitle(QStringLiteral("DHCP Offer Permit Entry Settings"));
    OpenTable(DhcpOfferPermitVars, 2);
    edtIpAddr = KeyEdit(Ip, "edtIpAddr", QStringLiteral("%s{l15}"));
    edtMacAddr = KeyEdit(Mac, "edtMacAddr", QStringLiteral("%s{l12}"));
    AddPortPanel(Ports, "StackingPortPanel", false, kPorts, kPorts);
    ComboStatus = Selector(Status, "ComboStatus");
    // The status is never chosen by hand; CheckAdd sets it for an add.
    HideField(ComboStatus);
    SetRowStatus(ComboStatus);

    MakeButton(Role::Refresh, "btnGet");
    MakeButton(Role::Add, "btnAdd");
    MakeButton(Role::Delete, "btnDelete");
    MakeButton(Role::Close, "btnClose");
    scaleForScreen = true;
    LayOut(2);
}

bool TFilterDHCPPermitForm::CheckAdd()
{
    // Ports are checked first, then the IP, then the MAC; the first failure stops the add.
    if (!CheckPortSelection(QStringLiteral("Please select a certain portlist to configure!"))
        || !CheckIPAddressText(edtIpAddr, QStringLiteral("Please input a valid IP"))
        || !CheckMACAddressText(edtMacAddr, QStringLiteral("Invalid MAC address")))
        return false;
    // No duplicate check: the device refuses a permit it has.
    Select(ComboStatus, QStringLiteral("createAndGo"));
    return true;
}
