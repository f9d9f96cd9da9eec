#pragma once

#include "windows/DedicatedForm.h"

// Network time: its state, the two time servers and the poll interval, each written only
// when its check box is ticked ("Set Checked "). Asynchronous.
class TfrmNetwroktime : public DedicatedForm {
    Q_OBJECT
public:
    explicit TfrmNetwroktime(QWidget* owner = nullptr);

    QComboBox* CBox_TimeSate;
    QLineEdit *ED_TimeSource, *ED_Server1IPAddress, *ED_ServerIPAddress2, *ED_PollInterval;
    QCheckBox *CheckBox_TimeState, *CheckBox_Server1IP, *CheckBox_Server2IP, *CheckBox_PollInterval;

    void RefreshClick();
    void SetCheckedClick();

private:
    KvSNMPRequest2Edits* m_binding = nullptr;
};
