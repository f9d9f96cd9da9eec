#pragma once

#include "LldpTlvConfigForm.h"

// The IEEE 802.3 TLVs each port sends (macPhyConfigStatus, linkAggregation, maxFrameSize).
class TLLDPDot3PortConfigForm : public LldpTlvConfigForm {
    Q_OBJECT
public:
    explicit TLLDPDot3PortConfigForm(QWidget* owner = nullptr);
};
