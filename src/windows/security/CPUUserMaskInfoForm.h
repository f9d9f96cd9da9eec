#pragma once

#include "windows/TableForm.h"

// Packet content masks of the CPU interface filtering: which bytes of the first 80 of a
// frame the rules compare, five fields of 16 bytes each as up to 32 hexadecimal digits.
// Masks are created and destroyed only (the Edit button is not shown). Synchronous.
class TCPUUserMaskInfoForm : public TableForm {
    Q_OBJECT
public:
    explicit TCPUUserMaskInfoForm(QWidget* owner = nullptr);

    QLineEdit *Edit1, *Edit5, *Edit3, *Edit4, *Edit6, *Edit7;
    QComboBox* ComboBox1;

protected:
    void StartValues() override;
    bool CheckAdd() override;
};
