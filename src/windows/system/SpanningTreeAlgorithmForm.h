#pragma once

#include "windows/DedicatedForm.h"

// Switches the spanning tree protocol on or off. Enabling may take the device long: it is
// confirmed first and covered by the progress window. Asynchronous.
class TSpanningTreeAlgorithmForm : public DedicatedForm {
    Q_OBJECT
public:
    explicit TSpanningTreeAlgorithmForm(QWidget* owner = nullptr);

    QComboBox* ComboBox1 = nullptr;
    // The state as read when the window opened.
    QLabel* lbSTPState = nullptr;

    void GetButtonClick();
    void SetButtonClick();

private:
    KvSNMPRequest2Edits* m_selector = nullptr;
};
