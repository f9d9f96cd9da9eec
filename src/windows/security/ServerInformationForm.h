#pragma once

#include "windows/TableForm.h"

// The authentication servers, by address and protocol: port, key, timeout and retry count.
// TACACS and XTACACS take no key, TACACS+ counts no retries: the protocol switches those
// fields off. The key is a secret: never echoed, never listed. Synchronous.
class TServerInformationForm : public TableForm {
    Q_OBJECT
public:
    explicit TServerInformationForm(QWidget* owner = nullptr);

    QLineEdit* IPEdit;
    QComboBox* ProtocolComboBox;
    QLineEdit *PortEdit, *KeyEdit, *TimeoutEdit, *RetryCEdit;
    QComboBox* RowComboBox;

    void ProtocolComboBoxChange();

protected:
    void StartValues() override;
    void RowStateChanged(bool selected) override;
    bool CheckAdd() override;
    bool CheckEdit() override;
    void ComposeAdd() override;
    void ComposeEdit() override;
};
