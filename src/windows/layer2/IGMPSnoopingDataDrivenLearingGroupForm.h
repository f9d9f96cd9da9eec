#pragma once

#include "windows/TableForm.h"

// The groups the switch has learned from multicast data alone. Asynchronous: `ready`
// guards Refresh and Set; Set with "clear" removes the selected group.
class TIGMPSnoopingDataDrivenLearingGroupForm : public TableForm {
    Q_OBJECT
public:
    explicit TIGMPSnoopingDataDrivenLearingGroupForm(QWidget* owner = nullptr);

    QLabel* stVID;
    QLineEdit *edtIPAddress, *edtUptime, *edtExpiryTime;
    QComboBox* CBoxClear;
};
