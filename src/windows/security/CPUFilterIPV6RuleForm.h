#pragma once

#include "windows/BasicForm.h"

// IPv6 rules of the CPU interface filtering: class, flow label, source and destination
// address of a CPU IPv6 mask, Permit (deny or permit) and the ports; profile IDs 1 to 200,
// access IDs 1 to 5. A write sends the ticked fields and the ports. Synchronous; Stop ends
// a long walk.
class TCPUFilterIPV6RuleForm : public TBasicForm {
    Q_OBJECT
public:
    explicit TCPUFilterIPV6RuleForm(QWidget* owner = nullptr);

    QLineEdit *ProfileIDEdit, *AccessEdit, *ClassEdit, *FlowLabelEdit, *SourceIPV6Edit, *DestIPV6Edit;
    QComboBox *PermitComboBox, *RowComboBox;
    // On the form, bound to nothing.
    QComboBox* RuleOwnerComboBox;

protected:
    void StartValues() override;
    void ClearFields() override;
    bool CheckAdd() override;
    bool CheckFields() override;
    void ComposeFields() override;
};
