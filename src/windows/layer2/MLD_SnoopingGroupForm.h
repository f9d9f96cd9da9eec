#pragma once

#include "windows/TableForm.h"

class QTabWidget;

// The MLD groups the switch has learned, read-only; the port grids can never be ticked.
class TMLD_SnoopingGroupForm : public TableForm {
    Q_OBJECT
public:
    explicit TMLD_SnoopingGroupForm(QWidget* owner = nullptr);

    QLineEdit *VIDEdit, *edtIPAddress, *edtMAC;
    QTabWidget* PageControl1;
};
