#pragma once

#include "windows/DedicatedForm.h"

// The bridge's 802.1Q values: version, limits and VLAN count shown, the GVRP status set.
class TVLanGeneralInfoForm : public DedicatedForm {
    Q_OBJECT
public:
    explicit TVLanGeneralInfoForm(QWidget* owner = nullptr);

    QLabel *VlanVersionNumber, *MaxVlanId, *MaxSupportedVlans, *CurrentNumOfVlans;
    QComboBox* GvrpStatus;

    void SetBtnClick();
};
