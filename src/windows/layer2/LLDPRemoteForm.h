#pragma once

#include "LldpListForm.h"

// The LLDP neighbours: chassis and port IDs, names, descriptions and capabilities.
class TLLDPRemoteForm : public LldpListForm {
    Q_OBJECT
public:
    explicit TLLDPRemoteForm(QWidget* owner = nullptr);
};
