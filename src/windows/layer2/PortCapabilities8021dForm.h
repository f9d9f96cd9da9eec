#pragma once

#include "windows/TableForm.h"

// The 802.1 capabilities of each port, read only, as hexadecimal octets. Asynchronous.
class TPortCapabilities8021dForm : public TableForm {
    Q_OBJECT
public:
    explicit TPortCapabilities8021dForm(QWidget* owner = nullptr);
};
