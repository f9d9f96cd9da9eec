/*
 * Static multicast filtering entries keyed by VLAN, MAC address and receive port, with egress
 * ports on one tab. Add first checks both keys and sets the hidden status to permanent. Edit
 * leaves the status out of the write, and Delete writes only the keys and the status set to
 * invalid.
 */
#include "MulticastFilterInformationForm.h"

#include "platform/ListView.h"
#include "snmp/tables/StaticFilterTables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

using namespace StaticMulticast;

TMulticastFilterInformationForm::TMulticastFilterInformationForm(QWidget* owner) : StaticFdbForm(owner)
{
    setObjectName(QStringLiteral("MulticastFilterInformationForm"));
    setWindowTitle(QStringLiteral("Multicast Filter Information"));
    // Three index columns: VLAN, address and receive port.
    OpenFdbTable(StaticMulticastVars, 3);
    // VIDs in 1 to 4094.
    ED_MulticastVID = KeyEdit(VlanIndex, "ED_MulticastVID", QStringLiteral("%i{n1x4094}"));
    SetCaption(ED_MulticastVID, QStringLiteral("VID"));
    ED_MACAddress = KeyEdit(Address, "ED_MACAddress", QStringLiteral("%h"));
    SetCaption(ED_MACAddress, QStringLiteral("MAC Address"));
    ReceiveEdit = AnyReceivePort(ReceivePort, "ReceiveEdit");
    // The status has no visible control; CheckAdd and DeleteClick choose its value.
    Status = HiddenStatus(StaticMulticast::Status, "Status");
    PageControl1 = PortPages("PageControl1", {{QStringLiteral("Egress Ports"), AddPortPanel(StaticEgressPorts)}});

    MakeFdbButtons("EditButton");
    LayOut(2);
}

bool TMulticastFilterInformationForm::CheckAdd()
{
    // Both key edits must be filled; the message's focus goes to the MAC address edit.
    if (!CheckKeys({ED_MulticastVID, ED_MACAddress}, ED_MACAddress,
                   QStringLiteral("Please input VID and MAC Address!")))
        return false;
    Select(Status, QStringLiteral("permanent"));
    return true;
}

void TMulticastFilterInformationForm::ComposeEdit()
{
    // The entry keeps its status; only its ports change.
    Exclude(StaticMulticast::Status);
}

// Nothing happens unless a write can start and a row is selected.
void TMulticastFilterInformationForm::DeleteClick()
{
    if (!CanStart() || !RowSelected())
        return;
    Select(Status, QStringLiteral("invalid"));
    // Only the keys and the status go out, so the egress ports are left as they are.
    WriteRow([this] { ExcludeAllBut({VlanIndex, Address, ReceivePort, StaticMulticast::Status}); });
}
