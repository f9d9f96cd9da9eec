#pragma once

#include "RouterPortsForm.h"

// The IGMP router ports of each VLAN. Set changes the static and forbidden ports of the
// selected VLAN at any time (a write that finds the binding busy is not sent).
class TIGMPRouterPortsForm : public RouterPortsForm {
    Q_OBJECT
public:
    explicit TIGMPRouterPortsForm(QWidget* owner = nullptr);

    void EditClick() override;
};
