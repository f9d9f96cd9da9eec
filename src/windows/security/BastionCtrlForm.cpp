/*
 * Bastion control window over one scalar group. Each writable field has its own check box, and Set
 * writes only the ticked fields, one request each. Refresh reads the group and copies the falling
 * threshold into the hidden lbFalling. btnSetClick compares against that last-read value to decide
 * whether the falling threshold must be written before the rising one. ChangeSetState runs after
 * every check box click and after Check All or Clear Checks, enabling Set only while something is
 * ticked.
 */
#include "BastionCtrlForm.h"

#include "binding/KvSNMPRequest2Edits.h"
#include "platform/StatusBar.h"
#include "snmp/tables/ProtectionWindowTables.h"
#include "windows/FieldChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace BastionControl;

TBastionCtrlForm::TBastionCtrlForm(QWidget* owner) : DedicatedForm(owner)
{
    setObjectName(QStringLiteral("BastionCtrlForm"));
    setWindowTitle(QStringLiteral("Bastion Control"));
    StatusBar1->setObjectName(QStringLiteral("stbStatus"));
    AddBinding(BastionControlVars, ListKind::ScalarGroup, 0, Mode::Synchronous);
    edtRising = Edit(RisingThreshold, "edtRising", QStringLiteral("%i{n20x100l3}"));
    ckRising = Checked(edtRising, "ckRising");
    edtFalling = Edit(FallingThreshold, "edtFalling", QStringLiteral("%i{n20x100l3}"));
    ckFalling = Checked(edtFalling, "ckFalling");
    cbxMode = Selector(BastionControl::Mode, "cbxMode");
    ckMode = Checked(cbxMode, "ckMode");
    cbxAlarm = Selector(AlarmState, "cbxAlarm");
    ckAlarm = Checked(cbxAlarm, "ckAlarm");
    SetCaption(cbxAlarm, QStringLiteral("Alarm State"));
    cbxCurrentState = Selector(CurrentStatus, "cbxCurrentState");
    // Current state is disabled and has no check box, so it is shown but never written.
    cbxCurrentState->setEnabled(false);
    SetCaption(cbxCurrentState, QStringLiteral("Current State"));
    lbFalling = new QLabel(this);
    lbFalling->setObjectName(QStringLiteral("lbFalling"));
    lbFalling->hide();
    for (QCheckBox* check : {ckRising, ckFalling, ckMode, ckAlarm})
        connect(check, &QCheckBox::clicked, this, [this] { ChangeSetState(); });

    QPushButton* refresh = Button("btnGet", QStringLiteral("Refresh"), [this] { Refresh(); });
    btnSet = Button("btnSet", QStringLiteral("Set Chekced"), [this] { btnSetClick(); });
    QPushButton* checkAll = Button("btnCheckAll", QStringLiteral("Check All"), [this] {
        TickFieldChecks(true);
        ChangeSetState();
    });
    QPushButton* clear = Button("btnClearCheck", QStringLiteral("Clear Checks"), [this] {
        TickFieldChecks(false);
        ChangeSetState();
    });
    QPushButton* closeButton = CloseButton("btnClose");
    // Set starts disabled and stays so until ChangeSetState sees a tick.
    btnSet->setEnabled(false);

    LayOutFields(1, {refresh, btnSet, checkAll, clear, closeButton});
}

void TBastionCtrlForm::ChangeSetState()
{
    btnSet->setEnabled(ckRising->isChecked() || ckFalling->isChecked() || ckMode->isChecked() || ckAlarm->isChecked());
}

void TBastionCtrlForm::Refresh()
{
    KvSNMPRequest2Edits& binding = *Bindings().front();
    // While a request is running, the read is skipped, and lbFalling keeps its earlier value.
    if (binding.busy())
        return;
    Read(binding);
    // The copy is taken after the read, so lbFalling holds the device's value rather than the
    // user's edit.
    lbFalling->setText(edtFalling->text());
}

void TBastionCtrlForm::btnSetClick()
{
    const auto inRange = [](const QLineEdit* edit) {
        // Whatever number the text maps to must lie in 20 to 100. For example, "15" and "abc" are
        // refused, while "100" passes.
        const int value = FieldChecks::IntegerOrMinusOne(edit->text());
        return value >= 20 && value <= 100;
    };
    if (ckRising->isChecked() && !inRange(edtRising)) {
        Refuse(edtRising, QStringLiteral("Rising Threshold should between 20-100"));
        return;
    }
    if (ckFalling->isChecked() && !inRange(edtFalling)) {
        Refuse(edtFalling, QStringLiteral("Falling Threshold should between 20-100"));
        return;
    }
    KvSNMPRequest2Edits& binding = *Bindings().front();
    // The ranges are checked before the busy test, so an out-of-range value is reported even while
    // a request runs.
    if (binding.busy())
        return;
    // Lowering the falling threshold below the new rising one must come first.
    const bool fallingFirst = ckRising->isChecked() && ckFalling->isChecked()
                              && FieldChecks::IntegerOrMinusOne(edtFalling->text())
                                     < FieldChecks::IntegerOrMinusOne(lbFalling->text());
    QList<std::pair<QCheckBox*, int>> order = {{ckRising, RisingThreshold}, {ckFalling, FallingThreshold}};
    if (fallingFirst)
        std::swap(order[0], order[1]);
    order.append({ckMode, BastionControl::Mode});
    order.append({ckAlarm, AlarmState});
    // One request per ticked field; the first refusal ends the sequence and its error
    // stays in the status line (a read would replace it).
    for (const auto& [check, variable] : order) {
        // ExcludeAllBut keeps just this one variable in the request. A failed write returns before
        // Refresh, so its error is not overwritten.
        if (check->isChecked() && !Write(binding, [this, v = variable] { ExcludeAllBut({v}); }))
            return;
    }
    // One read after all the writes updates the fields and lbFalling.
    Refresh();
}
