#pragma once

#include "windows/TableForm.h"

// IPv6 masks: class, flow label, source address and the TCP/UDP port masks that IPv6
// rules may match. Synchronous; the port fields follow the protocol selectors.
class TIPv6MaskInfoForm : public TableForm {
    Q_OBJECT
public:
    explicit TIPv6MaskInfoForm(QWidget* owner = nullptr);

    QLineEdit* edtMaskID;
    QComboBox* cbxMaskClass;
    QComboBox* cbxMaskFlowlabel;
    QComboBox* cbxMaskState;
    QLineEdit* edtSrcMask;
    QComboBox* cbxStatus;
    QComboBox* ProtoTypeCombo;
    QComboBox* TCPOptionCombo;
    QComboBox* UDPOptionCombo;
    QLineEdit* SourcePortEdit;
    QLineEdit* DstPortEdit;

    // The port fields by the protocol type and its option; the source mask by the state.
    void ProtoTypeComboChange();
    void cbxMaskStateChange();

protected:
    void StartValues() override;
    void ClearFields() override;
    void RowStateChanged(bool selected) override;
    bool CheckAdd() override;
    bool CheckFields() override;
    void ComposeAdd() override;
    void ComposeEdit() override;

private:
    void ExcludeUnusedState();
};
