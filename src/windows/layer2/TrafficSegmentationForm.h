#pragma once

#include "windows/TableForm.h"

// The ports each port may forward to. Asynchronous: `ready` guards Refresh and Set.
class TTrafficSegmentationForm : public TableForm {
    Q_OBJECT
public:
    explicit TTrafficSegmentationForm(QWidget* owner = nullptr);

    QLabel* ST_Port;
    QLineEdit *Combo_Port, *Combo_Unit;

protected:
    void RowStateChanged(bool selected) override;
};
