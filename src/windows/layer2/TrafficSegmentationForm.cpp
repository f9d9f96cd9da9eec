/*
 * Sets up the traffic segmentation window and shows the selected row's port number as a unit and a
 * port. The hidden label ST_Port is bound to the table. On each selection, RowStateChanged splits
 * that label's text with StackPort::Split into the two read-only edits.
 */
#include "TrafficSegmentationForm.h"

#include "StackPort.h"
#include "platform/ListView.h"
#include "snmp/SessionDefaults.h"
#include "snmp/tables/TrunkMirrorTables.h"
#include "windows/FieldChecks.h"

#include <QLabel>
#include <QLineEdit>

using namespace TrafficSegmentation;

TTrafficSegmentationForm::TTrafficSegmentationForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("TrafficSegmentationForm"));
    setWindowTitle(QStringLiteral("Traffic Segmentation Table:") + SessionDefaults.Device.Address);
    OpenTable(TrafficSegmentationVars, 1, Mode::AsyncReady);
    ListView1->setObjectName(QStringLiteral("LV_TrafficForward"));
    clearStaticTexts = true;
    ST_Port = StaticText(Port, "ST_Port");
    HideField(ST_Port);
    // Unlike ST_Port, these edits take no variable, so only RowStateChanged fills them.
    Combo_Unit = FreeEdit("Combo_Unit", QStringLiteral("Unit : "));
    HideField(Combo_Unit);
    Combo_Port = FreeEdit("Combo_Port", QStringLiteral("Port : "));
    for (QLineEdit* edit : {Combo_Unit, Combo_Port})
        edit->setReadOnly(true);
    AddPortPanel(ForwardPorts, "Panel4");
    MakeButton(Role::Refresh, "BT_Get");
    MakeButton(Role::Edit, "BT_Set", QStringLiteral("Set"));
    MakeButton(Role::Stop, "StopBtn");
    notReadyMessage = QStringLiteral("Refresh not complete");
    LayOut(1);
}

void TTrafficSegmentationForm::RowStateChanged(bool selected)
{
    // Losing the selection leaves the last unit and port on screen.
    if (!selected)
        return;
    // Port number 65 gives 65 / 64 = 1 and 65 % 64 = 1, so the window shows unit "2", port "1".
    const StackPort::UnitPort shown = StackPort::Split(FieldChecks::IntegerOrMinusOne(ST_Port->text()));
    Combo_Unit->setText(shown.unit);
    Combo_Port->setText(shown.port);
}
