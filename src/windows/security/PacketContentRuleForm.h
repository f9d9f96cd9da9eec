#pragma once

#include "windows/BasicForm.h"

// Packet content rules: MAC addresses, VLAN tags and the action for frames of a packet
// content mask. Asynchronous without `ready`; Stop ends a running walk.
class TPacketContentRuleForm : public TBasicForm {
    Q_OBJECT
public:
    explicit TPacketContentRuleForm(QWidget* owner = nullptr);

    QLineEdit *edtProfileID, *edtAccessID, *edtSrcMac, *edtDstMac, *edtCTag, *edtSTag;
    QComboBox* cbb_EnablePrio;
    QLineEdit* edtPriorityEdit;
    QComboBox *cbbReplaceComboBox, *cbbEnableReplaceDSCPComboBox;
    QLineEdit* edtDSCPEdit;
    QComboBox *cbbPermitComboBox, *cbbRowComboBox;
    QLineEdit *edt_maskSrcMask, *edt_maskDstMAC, *edt_MaskCTag, *edt_MaskSTag;
    QCheckBox *chkPermit, *chkRow;

    // On "disabled" the value each selector switches is off, with its check box.
    void cbb_EnablePrioChange();
    void cbbEnableReplaceDSCPComboBoxChange();

    void DeleteClick() override;

protected:
    void ClearFields() override;
    void RowStateChanged(bool selected) override;
    bool CheckAdd() override;
    bool CheckEdit() override;
    bool CheckFields() override;
    void ComposeFields() override;
};
