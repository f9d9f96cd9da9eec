#pragma once

#include "windows/TableForm.h"

// The 802.1X state machines' counters of each host that MAC-based authentication has
// seen, by host address and port. Read-only: Refresh is all it offers. Synchronous.
class TDiagnosticsInformationForm : public TableForm {
    Q_OBJECT
public:
    explicit TDiagnosticsInformationForm(QWidget* owner = nullptr);
};
