#pragma once

#include "RouterPortsForm.h"

// The MLD router ports of each VLAN: like the IGMP window, with Stop, and Set and the
// close refused while a read is under way.
class TMLD_SnoopingRouterPortsForm : public RouterPortsForm {
    Q_OBJECT
public:
    explicit TMLD_SnoopingRouterPortsForm(QWidget* owner = nullptr);
};
