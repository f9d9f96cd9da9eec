#pragma once

#include "windows/TableForm.h"

// IPv6 rules. Asynchronous: `ready` guards the buttons and Stop ends a walk. The form's
// fields without a device column (destination address, receive rate, TOS, destination
// mask, owner, VLAN-based VID) take part in the checks and rules but are never sent, so
// they are kept off screen.
class TIpv6RuleForm : public TableForm {
    Q_OBJECT
public:
    explicit TIpv6RuleForm(QWidget* owner = nullptr);

    QLineEdit *edtRuleID, *edtRuleAccessID, *edtRuleClass, *edtRuleFlowlabel, *edtRuleSrcIpv6addr;
    QComboBox* PriorityComboBox;
    QLineEdit* PriorityEdit;
    QComboBox *ReplaceComboBox, *PermitComboBox, *RowComboBox, *EnableReplaceDSCPComboBox;
    QLineEdit* DSCPEdit;
    QComboBox* RuleProtoCombox;
    QLineEdit *SrcPortEdit, *DesPortEdit, *edt_MaskSrcIp, *edt_MaskSrcPort, *edt_MaskDstPort;
    // No device column.
    QLineEdit *edtRuleDstIpv6addr, *RxRateEdit, *TosValueEdit, *edt_MaskDstIp, *VLANBasedVIDEdit;
    QComboBox *RepTosStateComboBox, *RuleOwnerComboBox;
    QCheckBox *cbxRuleDstIpv6addr, *cbxRepTosState, *cbxRepTosValue, *VLANBaseChkBox;

    void PriorityComboBoxChange();
    void EnableReplaceDSCPComboBoxChange();
    void RepTosStateComboBoxChange();
    void RuleProtoComboxChange();
    void VLANBaseChkBoxClick();

    void EditClick() override;
    void CheckAllClick() override;

protected:
    void StartValues() override;
    void ClearFields() override;
    void RowStateChanged(bool selected) override;
    bool CheckAdd() override;
    bool CheckFields() override;
    void ComposeAdd() override;
    void ComposeEdit() override;

private:
    void SwitchReplaceValue(QComboBox* selector, QLineEdit* value);
    void ComposeRule(bool newRule);
};
