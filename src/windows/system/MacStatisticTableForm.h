#pragma once

#include "windows/TableForm.h"

// The EAPOL frame counters of every station that authenticates by MAC address, listed
// read only. Synchronous.
class TMacStatisticTableForm : public TableForm {
    Q_OBJECT
public:
    explicit TMacStatisticTableForm(QWidget* owner = nullptr);
};
