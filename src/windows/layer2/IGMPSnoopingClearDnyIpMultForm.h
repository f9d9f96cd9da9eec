#pragma once

#include "windows/DedicatedForm.h"

// Clears dynamically learned IP multicast entries: all of them, those of a VLAN or one
// group. Synchronous; VLAN ID, address and action go out in one request.
class TIGMPSnoopingClearDnyIpMultForm : public DedicatedForm {
    Q_OBJECT
public:
    explicit TIGMPSnoopingClearDnyIpMultForm(QWidget* owner = nullptr);

    QLineEdit *edtVID, *edtIPAddr;
    QComboBox* cbMultAction;

    void SetClick();
};
