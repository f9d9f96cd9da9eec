#pragma once

#include "LldpTableForm.h"

// The IEEE 802.1 LLDP configuration windows: one TX flag per port and VLAN (or protocol).
// The row's keys are shown in PortNumberText and IndexText, the flag in TXComboBox; Set
// writes the flag of the selected row. Asynchronous with `ready`: Refresh says
// "Get data not complete!" and Set "Get data not complete" while a read or write runs; Stop
// ends a walk. A subclass names its table and captions only.
class LldpDot1ConfigForm : public LldpTableForm {
    Q_OBJECT
public:
    QLabel *PortNumberText, *IndexText;
    QComboBox* TXComboBox;

    void EditClick() override;

protected:
    LldpDot1ConfigForm(QWidget* owner, const UISnmpVar* table);

    void ClearFields() override;
};
