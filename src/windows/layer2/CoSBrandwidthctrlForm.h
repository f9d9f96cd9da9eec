#pragma once

#include "binding/KvSNMPRequest2Edits.h"
#include "windows/TableForm.h"

class QCheckBox;

// The CoS bandwidth table's binding: a Maximum Rate of 0 is listed as "No Limit".
class CoSBrandWidthNewRequest2Edits : public KvSNMPRequest2Edits {
public:
    using KvSNMPRequest2Edits::KvSNMPRequest2Edits;

    void OnRowRead() override;
    // A listed "No Limit" is the device's 0 again.
    void RowToVariables(int row) override;
};

// The transmit limit of each port and class. Asynchronous with `ready`: Set and Refresh
// wait for the running read, Stop ends it. The selected row's rate is edited in rateEdit
// (or "No Limit"); Set writes it through the hidden TXText, as a number.
class TCoSBrandwidthctrlForm : public TableForm {
    Q_OBJECT
public:
    explicit TCoSBrandwidthctrlForm(QWidget* owner = nullptr);

    QLabel *PortText, *ClassIDText, *TXText;
    QLineEdit* rateEdit;
    QCheckBox* NOLIMITRBT;
    QPushButton *GetButton, *EditButton, *StopButton, *CloseButton;

    void EditClick() override;
    void NOLIMITRBTClick(bool ticked);

protected:
    void RowStateChanged(bool selected) override;

private:
    QLayout* RateLine();
};
