#pragma once

#include "windows/TableForm.h"

// IP rules: values an IP mask's fields must have, the action and the ports. A write sends
// the ticked fields and the ports; the rule's protocol is shown, never sent, and decides
// which fields stay out. Synchronous.
class TIPRuleForm : public TableForm {
    Q_OBJECT
public:
    explicit TIPRuleForm(QWidget* owner = nullptr);

    // Fields that a window of fewer columns does not have stay null.
    QLineEdit *IPRuleEdit = nullptr, *AccessIDEdit = nullptr, *VlanEdit = nullptr, *SourceIPEdit = nullptr,
              *DestIPEdit = nullptr, *DSCPEdit = nullptr;
    QComboBox* ProtocolComboBox = nullptr;
    QLineEdit *edt_Type = nullptr, *edt_Code = nullptr, *SourcePortEdit = nullptr, *DestPortEdit = nullptr,
              *FlagEdit = nullptr, *ProtocolIDEdit = nullptr;
    QComboBox* EnablePriorityComboBox = nullptr;
    QLineEdit* PriorityEdit = nullptr;
    QComboBox *ReplaceComboBox = nullptr, *cbbEnableReplaceDscp = nullptr;
    QLineEdit* edtReplaceDscp = nullptr;
    QComboBox *PermitComboBox = nullptr, *RowComboBox = nullptr;
    QLineEdit *RxRateEdit = nullptr, *edt_maskvlan = nullptr, *edt_maskSrcIP = nullptr, *edt_maskDstIP = nullptr,
              *edt_maskSrcPort = nullptr, *edt_maskDstPort = nullptr;
    QCheckBox *cbxProtocol = nullptr, *cbxRow = nullptr;

    // Anything but "enabled" turns the priority fields off.
    void EnablePriorityComboBoxChange();
    void EditClick() override;

protected:
    // For a rule window with some of these fields on another table: it opens its table,
    // makes its fields under these names (MakeMatchFields, then its own, the Row Status
    // among them) and then calls Finish.
    struct Subset {};
    TIPRuleForm(QWidget* owner, Subset);
    // The keys and the fields from the VLAN to the protocol ID, at the same positions in
    // both tables.
    void MakeMatchFields(const QString& profileFormat, const QString& accessFormat, const QString& vlanFormat,
                         const QString& typeCodeFormat);
    // The protocol and Row Status check boxes, the buttons, the messages and the layout.
    void Finish(int columns);

    void StartValues() override;
    void RowStateChanged(bool selected) override;
    bool CheckAdd() override;
    bool CheckFields() override;
    void ComposeFields() override;
};
