#pragma once

#include "LldpDot1ConfigForm.h"

// The protocol identities each port sends, per port and protocol index.
class TLLDPConfigProtocolForm : public LldpDot1ConfigForm {
    Q_OBJECT
public:
    explicit TLLDPConfigProtocolForm(QWidget* owner = nullptr);
};
