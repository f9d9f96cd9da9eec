#pragma once

#include "windows/TableForm.h"

// Ethernet rules: the VLAN, MAC addresses, 802.1p and Ethernet type an Ethernet mask's
// fields must have, the action, its priority and DSCP rewriting, the receive rate and the
// ports. A write sends the ticked fields and the ports. Synchronous.
class TEthernetInformationRuleForm : public TableForm {
    Q_OBJECT
public:
    explicit TEthernetInformationRuleForm(QWidget* owner = nullptr);

    // Fields that a window of fewer columns does not have stay null.
    QLineEdit *MaskIDEdit = nullptr, *AccessEdit = nullptr, *VlanRuleEdit = nullptr, *SourceMACEdit = nullptr,
              *DestMACEdit = nullptr, *IEEE8021pEdit = nullptr, *EthTypeEdit = nullptr;
    QComboBox* EnablePriorityComboBox = nullptr;
    QLineEdit* PriorityEdit = nullptr;
    QComboBox *ReplacePriorityComboBox = nullptr, *cbbEnableReplaceDscp = nullptr;
    QLineEdit* edtReplaceDscp = nullptr;
    QComboBox *PermitComboBox = nullptr, *RowComboBox = nullptr;
    QLineEdit *RxRateEdit = nullptr, *edt_MaskVlan = nullptr, *edt_MaskSrcMac = nullptr, *edt_MaskDstMac = nullptr;

protected:
    // For a rule window with some of these fields on another table: it opens its table,
    // makes its fields under these names and then calls Finish.
    struct Subset {};
    TEthernetInformationRuleForm(QWidget* owner, Subset);
    // The Row Status, the buttons, the messages and the layout.
    void Finish(int columns);

    void StartValues() override;
    bool CheckAdd() override;
    bool CheckFields() override;
};
