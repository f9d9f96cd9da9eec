#pragma once

#include "IPMaskInformationForm.h"

// IP masks of the CPU interface filtering: the IP mask window on the CPU mask table,
// profile IDs 1 to 3, with a user mask in place of the VLAN mask and a protocol ID mask
// that is a number. Synchronous; Set with Row Status "destroy" deletes, otherwise it
// changes the mask as the IP mask window does.
//
// The IP mask window's members hold this form's controls: UseVLANComboBox the one named
// UseVlanComboBox, cbb_icmp and cbb_igmp ICMPOpetionComboBo and IGMPOpetionComboBo,
// ProIDMaskEdit the protocol ID mask ProtoIDEdit; the user mask, named ProIDMaskEdit on
// the form, is UserMaskEdit.
class TCPUIPMaskInformationForm : public TIPMaskInformationForm {
    Q_OBJECT
public:
    explicit TCPUIPMaskInformationForm(QWidget* owner = nullptr);

    QLineEdit* UserMaskEdit;

protected:
    bool CheckProtocolId() override;
    void ComposeFields() override;
};
