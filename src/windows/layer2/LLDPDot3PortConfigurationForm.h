#pragma once

#include "LLDPPortConfigurationForm.h"

// The IEEE 802.3 TLV selection: macPhyConfigStatus, linkAggregation and maxFrameSize; the
// powerViaMDI box exists but is hidden, so it is never shown ticked nor written.
class TLLDPDot3PortConfigurationForm : public TLLDPPortConfigurationForm {
    Q_OBJECT
public:
    TLLDPDot3PortConfigurationForm(QWidget* owner, QLineEdit* target);
};
