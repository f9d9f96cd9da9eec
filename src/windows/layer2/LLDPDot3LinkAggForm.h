#pragma once

#include "LldpListForm.h"

// Each port's own link aggregation state as LLDP sends it.
class TLLDPDot3LinkAggForm : public LldpListForm {
    Q_OBJECT
public:
    explicit TLLDPDot3LinkAggForm(QWidget* owner = nullptr);
};
