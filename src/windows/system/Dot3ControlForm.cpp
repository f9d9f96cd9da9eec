/*
 * Shows each port's supported MAC control functions in an asynchronous table, and the selected
 * port's count of received unknown opcodes from a second counter binding. The table binding fills
 * eight check boxes, one for each bit of Function Supported. Only the first box is shown. The
 * visible box is re-enabled after each table read.
 */
#include "Dot3ControlForm.h"

#include "binding/KvSNMPRequest2Edits.h"
#include "snmp/KvSNMPVarList.h"
#include "snmp/tables/EtherLikeControlTables.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>

Tdot3ControlForm::Tdot3ControlForm(QWidget* owner) : PortCounterForm(owner)
{
    setObjectName(QStringLiteral("dot3ControlForm"));
    setWindowTitle(QStringLiteral("dot3 Control Table"));
    OpenTable(Dot3ControlVars, 1, Mode::AsyncReady, ListKind::Table);
    for (int k = 1; k <= 8; ++k) {
        // All eight boxes exist so the bit list below has a box for each bit; only box 1 is
        // visible.
        QCheckBox* box = CheckBox(QStringLiteral("CheckBox%1").arg(k).toLatin1().constData(), QStringLiteral("pause"));
        box->setVisible(k == 1);
        functionBoxes << box;
    }
    CheckBox1 = functionBoxes.front();
    // Box k follows bit k-1 of the value, so CheckBox1 is bit 0.
    Binding()->BindCheckBoxes(Dot3Control::FunctionSupported, QStringLiteral("0,1,2,3,4,5,6,7"), functionBoxes);
    OpenCounters(Dot3ControlCounterVars, {QStringLiteral("Recived Unknown Opcodes")}, 150);

    MakeButton(Role::Refresh, "btnGet");
    MakeButton(Role::Close, "btnClose");
    auto* strip = new QHBoxLayout;
    strip->addWidget(new QLabel(QStringLiteral("Function Support"), this));
    strip->addWidget(CheckBox1);
    strip->addStretch(1);
    LayOutCounters(strip);
}

void Tdot3ControlForm::ResetFields()
{
    // Only the visible box is reset; the hidden boxes keep their last ticks.
    UntickControls({CheckBox1});
}

void Tdot3ControlForm::ReadEnded(KvSNMPRequest2Edits& binding, const KvSNMPError& record)
{
    PortCounterForm::ReadEnded(binding, record);
    // Only a read of the port table re-enables the box; a counter read does not.
    if (&binding == Binding())
        CheckBox1->setEnabled(true);
}
