/*
 * Builds the window over the data-driven group table. The VLAN is shown as text and the group
 * address is the key field. Up and expiry times are read-only, there is a clear selector and a
 * disabled router-port grid, and the buttons are Refresh, Set and Stop.
 */
#include "IGMPSnoopingDataDrivenLearingGroupForm.h"

#include "panel/PortUitFormUnit.h"
#include "snmp/tables/SnoopingWindowTables.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace DataDrivenGroup;

TIGMPSnoopingDataDrivenLearingGroupForm::TIGMPSnoopingDataDrivenLearingGroupForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("IGMPSnoopingDataDrivenLearingGroupForm"));
    setWindowTitle(QStringLiteral("IGMP Snooping Data Driven Learning Group Table"));
    OpenTable(IgmpDataDrivenGroupVars, 2, Mode::AsyncReady);
    clearStaticTexts = true;
    stVID = StaticText(Vid, "stVID");
    SetCaption(stVID, QStringLiteral("VLAN ID"));
    edtIPAddress = KeyEdit(GroupAddress, "edtIPAddress", QStringLiteral("%s{I}"));
    SetCaption(edtIPAddress, QStringLiteral("Group IP Address"));
    edtUptime = Edit(UpTime, "edtUptime", QStringLiteral("%i"));
    edtExpiryTime = Edit(ExpiryTime, "edtExpiryTime", QStringLiteral("%i"));
    // Both times come from the switch and are only displayed, so they cannot be edited here.
    for (QLineEdit* edit : {edtUptime, edtExpiryTime})
        edit->setReadOnly(true);
    CBoxClear = Selector(ClearGroup, "CBoxClear");
    // Learned by the switch: never ticked here.
    AddPortPanel(RouterPorts, "StackingPortPanel", true)->parentWidget()->setEnabled(false);
    MakeButton(Role::Refresh, "btnRefresh");
    MakeButton(Role::Edit, "btnSet", QStringLiteral("Set"));
    MakeButton(Role::Stop, "btnStop");
    // The count label gets its caption, which labels the number of rows read.
    SetCountName("StaticText1", QStringLiteral("Samples"));
    scaleForScreen = true;
    // Layout goes last, after every field, the grid and the buttons exist.
    LayOut(2);
}
