#pragma once

#include "windows/TableForm.h"

// IP masks: what IP rules may match (addresses, DSCP, protocol and its options and port
// masks). Synchronous; Set with Row Status "destroy" deletes.
class TIPMaskInformationForm : public TableForm {
    Q_OBJECT
public:
    explicit TIPMaskInformationForm(QWidget* owner = nullptr);

    QLineEdit* IPIDEdit;
    QComboBox* UseVLANComboBox;
    QComboBox* IpAddMaskStateComboBox;
    QLineEdit* IpAddMaskSrcEdit;
    QLineEdit* IpAddMaskDstEdit;
    QComboBox* UseDSCPComBo;
    QComboBox* UseProTypeComBo;
    QComboBox* cbb_icmp;
    QComboBox* cbb_igmp;
    QComboBox* TCPOptionComBo;
    QComboBox* UDPOptionComBo;
    QLineEdit* TCPUDPSrcMaskEdit;
    QLineEdit* TCPUDPDstPortMaskEdit;
    QComboBox* TCPFlagBitOptionComBo;
    QLineEdit* TCPFlagBitMaskEdit;
    QComboBox* ProOptionComBo;
    QLineEdit* ProIDMaskEdit;
    QLineEdit* edt_VLANMask;
    QComboBox* RowStatusComBo;

    void EditClick() override;

protected:
    void StartValues() override;
    bool CheckAdd() override;
    bool CheckFields() override;
    void ComposeFields() override;
};
