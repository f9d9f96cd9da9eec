#pragma once

#include "windows/TableForm.h"

// IP rules: values an IP mask's fields must have, the action and the ports. A write sends
// the ticked fields and the ports; the rule's protocol is shown, never sent, and decides
// which fields stay out. Synchronous.
class TIPRuleForm : public TableForm {
    Q_OBJECT
public:
    explicit TIPRuleForm(QWidget* owner = nullptr);

    QLineEdit *IPRuleEdit, *AccessIDEdit, *VlanEdit, *SourceIPEdit, *DestIPEdit, *DSCPEdit;
    QComboBox* ProtocolComboBox;
    QLineEdit *edt_Type, *edt_Code, *SourcePortEdit, *DestPortEdit, *FlagEdit, *ProtocolIDEdit;
    QComboBox* EnablePriorityComboBox;
    QLineEdit* PriorityEdit;
    QComboBox *ReplaceComboBox, *cbbEnableReplaceDscp;
    QLineEdit* edtReplaceDscp;
    QComboBox *PermitComboBox, *RowComboBox;
    QLineEdit *RxRateEdit, *edt_maskvlan, *edt_maskSrcIP, *edt_maskDstIP, *edt_maskSrcPort, *edt_maskDstPort;
    QCheckBox *cbxProtocol, *cbxRow;

    // Anything but "enabled" turns the priority fields off.
    void EnablePriorityComboBoxChange();
    void EditClick() override;

protected:
    void StartValues() override;
    void RowStateChanged(bool selected) override;
    bool CheckAdd() override;
    bool CheckFields() override;
    void ComposeFields() override;
};
