#pragma once

#include "windows/FieldDialog.h"

// The ARP window's dialog: a new neighbour entry ("add") or the selected one ("edit").
class TARPAddEdit : public FieldDialog {
    Q_OBJECT
public:
    explicit TARPAddEdit(DedicatedForm* form);

    // "add" or "edit".
    QString mode;
};
