#pragma once

#include "windows/TableForm.h"

class QTabWidget;

// The VLANs the switch runs now, read-only, with the count of deleted VLANs. The form's
// Set button is never shown.
class TVLanCurrentTableForm : public TableForm {
    Q_OBJECT
public:
    explicit TVLanCurrentTableForm(QWidget* owner = nullptr);

    QLabel *vlanIndexText, *VlanNumDeletes;
    QTabWidget* PageControl1;
    QPushButton* SetBtn;
};
