#pragma once

#include "windows/PortCounterForm.h"

// The pause mode of every port and the pause frames the selected port received and sent;
// Set changes the selected port's Admin Mode. Asynchronous, with Stop.
class Tdot3PauseForm : public PortCounterForm {
    Q_OBJECT
public:
    explicit Tdot3PauseForm(QWidget* owner = nullptr);

    QLineEdit* edtIndex = nullptr;
    QComboBox* cbxAdminMode = nullptr;
    QPushButton* btnSet = nullptr;

    void EditClick() override;

protected:
    void ResetFields() override;
    void RowStateChanged(bool selected) override;
    void ReadEnded(KvSNMPRequest2Edits& binding, const KvSNMPError& record) override;
};
