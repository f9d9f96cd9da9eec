#pragma once

#include "LldpDot1ConfigForm.h"

// The VLAN names each port sends, per port and VLAN.
class TLLDPConfigVLANNameForm : public LldpDot1ConfigForm {
    Q_OBJECT
public:
    explicit TLLDPConfigVLANNameForm(QWidget* owner = nullptr);
};
