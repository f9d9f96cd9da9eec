#pragma once

#include "windows/DedicatedForm.h"

// The device's mail client. Set writes the settings, or, with "send" chosen, the settings
// and the command that makes the device send a test mail, under a progress window that
// covers the wait. Asynchronous.
class TSMTPControlForm : public DedicatedForm {
    Q_OBJECT
public:
    explicit TSMTPControlForm(QWidget* owner = nullptr);

    QComboBox *CB_Status, *CB_SendTest;
    QLineEdit *Ed_SourceAddress, *Ed_SourcePort, *Ed_SelfMailAddress, *ED_Subject, *Ed_Content;

    void Btn_SetClick();

private:
    void SendTestMail();

    KvSNMPRequest2Edits* m_binding = nullptr;
};
