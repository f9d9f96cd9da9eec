#pragma once

#include "windows/DedicatedForm.h"

// The bastion engine's CPU thresholds, mode and alarm: only the ticked fields are written,
// each in a request of its own. The device keeps the falling threshold below the rising
// one, so a falling threshold that goes down is written before the rising one.
// Synchronous.
class TBastionCtrlForm : public DedicatedForm {
    Q_OBJECT
public:
    explicit TBastionCtrlForm(QWidget* owner = nullptr);

    QLineEdit *edtRising, *edtFalling;
    QComboBox *cbxMode, *cbxAlarm, *cbxCurrentState;
    QCheckBox *ckRising, *ckFalling, *ckMode, *ckAlarm;
    QLabel* lbFalling;   // the falling threshold as last read
    QPushButton* btnSet;

    // Set is enabled while at least one field is ticked.
    void ChangeSetState();
    void btnSetClick();

protected:
    void Refresh() override;
};
