#pragma once

#include "windows/DedicatedForm.h"

// LLDP's global timers. Set refuses a message interval below four times the TX delay, then
// writes all five and, once the device has accepted them, reads them back. Asynchronous.
class TFormLLDPConfig : public DedicatedForm {
    Q_OBJECT
public:
    explicit TFormLLDPConfig(QWidget* owner = nullptr);

    QLineEdit *edt0, *edt1, *edt2, *edt3, *edt4;

    void SetClick();

private:
    KvSNMPRequest2Edits* m_binding;
};
