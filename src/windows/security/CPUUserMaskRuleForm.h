#pragma once

#include "windows/TableForm.h"

// Packet content rules of the CPU interface filtering: the bytes that the masked parts of
// the first 80 bytes of a frame must hold (five ticked fields of up to 32 hexadecimal
// digits), Permit (deny or permit) and the ports; no port ticked sends no port list.
// Synchronous.
class TCPUUserMaskRuleForm : public TableForm {
    Q_OBJECT
public:
    explicit TCPUUserMaskRuleForm(QWidget* owner = nullptr);

    QLineEdit *ProfileID_Edit, *AccessID_Edit, *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;
    QComboBox *PermitComboBox, *StatusComboBox;
    QCheckBox *PermitCBox, *StatusCBox;

protected:
    void StartValues() override;
    bool CheckAdd() override;
    bool CheckEdit() override;
    void ComposeAdd() override;
    void ComposeFields() override;

private:
    bool CheckKeys();
    bool CheckOffsets();
};
