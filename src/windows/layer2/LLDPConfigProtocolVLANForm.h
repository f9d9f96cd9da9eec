#pragma once

#include "LldpDot1ConfigForm.h"

// The protocol VLAN IDs each port sends, per port and VLAN.
class TLLDPConfigProtocolVLANForm : public LldpDot1ConfigForm {
    Q_OBJECT
public:
    explicit TLLDPConfigProtocolVLANForm(QWidget* owner = nullptr);
};
