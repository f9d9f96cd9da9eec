#pragma once

#include "IPRuleUnit.h"

// IP rules of the CPU interface filtering: the IP rule window with the fields of a CPU IP
// mask (VLAN, addresses, DSCP, the protocol's type, code, ports, flag bits, protocol ID and
// user mask), Permit (deny or permit) and the ports; mask IDs 1 to 3, access IDs 1 to 5.
// Synchronous.
class TCPUIPRuleForm : public TIPRuleForm {
    Q_OBJECT
public:
    explicit TCPUIPRuleForm(QWidget* owner = nullptr);

    QLineEdit* UserMaskEdit;
    // The IP rule window's rules know it as RowComboBox.
    QComboBox* RowStatusComboBox;

protected:
    void StartValues() override;
    bool CheckFields() override;
    void ComposeFields() override;
};
