#pragma once

#include "windows/PortCounterForm.h"

class QCheckBox;

// The MAC control functions of every port and the unknown opcodes the selected port
// received. Displays only; asynchronous.
class Tdot3ControlForm : public PortCounterForm {
    Q_OBJECT
public:
    explicit Tdot3ControlForm(QWidget* owner = nullptr);

    // Bits 0 to 7 of Function Supported; only the first (pause) is shown.
    QList<QCheckBox*> functionBoxes;
    QCheckBox* CheckBox1 = nullptr;

protected:
    void ResetFields() override;
    void ReadEnded(KvSNMPRequest2Edits& binding, const KvSNMPError& record) override;
};
