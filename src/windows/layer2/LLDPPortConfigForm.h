#pragma once

#include "LldpTlvConfigForm.h"

// LLDP per-port settings: administration status, notification and the basic TLVs sent.
class TLLDPPortConfigForm : public LldpTlvConfigForm {
    Q_OBJECT
public:
    explicit TLLDPPortConfigForm(QWidget* owner = nullptr);

    QComboBox *AdminStateComboBox, *NotificationComboBox;
};
