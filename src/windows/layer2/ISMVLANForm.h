#pragma once

#include "windows/TableForm.h"

class QTabWidget;

// IGMP snooping multicast VLANs: a VLAN that carries multicast from source ports to
// member ports. Asynchronous: `ready` guards the writes and the close. A new multicast
// VLAN is made without ports and in the device's default state; Set gives a listed one
// its ports and replacement source address and enables it (the state selector shows
// "enabled" and cannot be changed). Empty optional fields (source address, state, remap
// priority) are not sent.
class TISMVLANForm : public TableForm {
    Q_OBJECT
public:
    explicit TISMVLANForm(QWidget* owner = nullptr);

    QLineEdit *ED_VLANID, *ED_VLANName, *edtSourceIP, *Edit_RemapPriority;
    QComboBox *cbxVLANState, *ComboBox_ReplacePriority, *cbxStatus, *cbxAction;
    QTabWidget* PageControl1;

    void RefreshClick() override;

protected:
    void ClearFields() override;
    void RowStateChanged(bool selected) override;
    bool CheckAdd() override;
    bool CheckFields() override;
    void ComposeAdd() override;
};
