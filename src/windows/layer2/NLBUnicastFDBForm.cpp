/*
 * NLB unicast FDB entries keyed by the MAC address alone, with a group of egress ports. The hidden
 * status combo is the row status; Add checks the address and selects createAndGo.
 */
#include "NLBUnicastFDBForm.h"

#include "snmp/tables/StaticFilterTables.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

using namespace NlbUnicast;

TNLBUnicastFDBForm::TNLBUnicastFDBForm(QWidget* owner) : StaticFdbForm(owner)
{
    setObjectName(QStringLiteral("NLBUnicastFDBForm"));
    setWindowTitle(QStringLiteral("NLB Unicast FDB Settings"));
    // A single index column, the MAC address.
    OpenFdbTable(NlbUnicastVars, 1);
    UnicastAddress = KeyEdit(MacAddress, "UnicastAddress", QStringLiteral("%h"));
    SetCaption(UnicastAddress, QStringLiteral("MAC  Address"));
    UStatus = HiddenStatus(RowStatus, "UStatus");
    SetRowStatus(UStatus);
    AddPortPanel(EgressPorts);
    GroupBox1 = PortGroup("GroupBox1", QStringLiteral("Egress Ports"));

    MakeFdbButtons("SetButton", QStringLiteral("Set"));
    LayOut(1);
}

bool TNLBUnicastFDBForm::CheckAdd()
{
    if (!CheckKeys({UnicastAddress}, UnicastAddress, QStringLiteral("Please Input MAC Address!")))
        return false;
    // Chosen only after the address passes, so a refused Add leaves the status untouched.
    Select(UStatus, QStringLiteral("createAndGo"));
    return true;
}
