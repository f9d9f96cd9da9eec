#pragma once

#include "windows/DedicatedForm.h"

// The device's clock: its capacity (decoded from a hidden bit string), the current clock,
// which the window sets, and whether a reboot resets it. Asynchronous.
class TCurrentTimeForm : public DedicatedForm {
    Q_OBJECT
public:
    explicit TCurrentTimeForm(QWidget* owner = nullptr);

    QLabel* tempText;
    QLineEdit *timecapacityEdit, *currentclockEdit;
    QComboBox* cbxReset;

    void SetButtonClick();

protected:
    void ReadEnded(KvSNMPRequest2Edits& binding, const KvSNMPError& record) override;
};
