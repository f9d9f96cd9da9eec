/*
 * NLB multicast FDB entries keyed by VLAN and MAC address, with a group of egress ports. The
 * hidden status combo is the row status: Add checks both keys and selects createAndGo, and the
 * base form's Set and Delete work on the selected row.
 */
#include "NLBMulticastFDBForm.h"

#include "snmp/tables/StaticFilterTables.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

using namespace NlbMulticast;

TNLBMulticastFDBForm::TNLBMulticastFDBForm(QWidget* owner) : StaticFdbForm(owner)
{
    setObjectName(QStringLiteral("NLBMulticastFDBForm"));
    setWindowTitle(QStringLiteral("NLB Multicast FDB Settings"));
    // Two index columns: VLAN and MAC address.
    OpenFdbTable(NlbMulticastVars, 2);
    // VLAN IDs in 1 to 4094.
    ED_MulticastVID = KeyEdit(VlanIndex, "ED_MulticastVID", QStringLiteral("%i{n1x4094}"));
    SetCaption(ED_MulticastVID, QStringLiteral("VLAN ID"));
    MulticastAddress = KeyEdit(MacAddress, "MulticastAddress", QStringLiteral("%h"));
    SetCaption(MulticastAddress, QStringLiteral("MAC  Address"));
    UStatus = HiddenStatus(RowStatus, "UStatus");
    // The hidden status combo is registered as the row-status control.
    SetRowStatus(UStatus);
    AddPortPanel(EgressPorts);
    GroupBox1 = PortGroup("GroupBox1", QStringLiteral("Egress Ports"));

    MakeFdbButtons("SetButton", QStringLiteral("Set"));
    LayOut(2);
}

bool TNLBMulticastFDBForm::CheckAdd()
{
    if (!CheckKeys({ED_MulticastVID, MulticastAddress}, MulticastAddress,
                   QStringLiteral("Please Input VLAN ID and MAC Address!")))
        return false;
    // Chosen after the key check, so a refused Add leaves the status untouched.
    Select(UStatus, QStringLiteral("createAndGo"));
    return true;
}
