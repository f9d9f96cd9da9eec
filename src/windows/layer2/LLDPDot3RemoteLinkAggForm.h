#pragma once

#include "LldpListForm.h"

// The neighbours' link aggregation state as they send it.
class TLLDPDot3RemoteLinkAggForm : public LldpListForm {
    Q_OBJECT
public:
    explicit TLLDPDot3RemoteLinkAggForm(QWidget* owner = nullptr);
};
