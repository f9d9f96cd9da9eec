#pragma once

#include "StaticFdbForm.h"

class QTabWidget;

// VLAN > 802.1Q > Static Filtering > Multicast Information: the bridge's static multicast
// entries, each a VLAN and a group MAC address with its egress ports. Entries are made for
// any receive port (0); Edit changes the ports alone, Delete sets the entry invalid.
class TMulticastFilterInformationForm : public StaticFdbForm {
    Q_OBJECT
public:
    explicit TMulticastFilterInformationForm(QWidget* owner = nullptr);

    QLineEdit *ED_MulticastVID, *ED_MACAddress, *ReceiveEdit;
    QComboBox* Status;
    QTabWidget* PageControl1;

    void DeleteClick() override;

protected:
    bool CheckAdd() override;
    void ComposeEdit() override;
};
