#pragma once

#include "windows/TableForm.h"

#include <array>

class QGroupBox;

// Time ranges: a name, the weekdays (seven check boxes written as one text, held in the
// hidden tempText) and a daily start and end time. Asynchronous with `ready`.
class TTimeRangeForm : public TableForm {
    Q_OBJECT
public:
    explicit TTimeRangeForm(QWidget* owner = nullptr);

    QLineEdit *edtName, *edtStart, *edtEnd;
    QLabel* tempText;
    QComboBox* cbxStatus;
    // Monday to Sunday.
    std::array<QCheckBox*, 7> weekdays{};
    // The days text being built or read.
    QString daysText;

    void RefreshClick() override;
    void AddClick() override;

protected:
    void ClearFields() override;
    void RowStateChanged(bool selected) override;
    bool CheckAdd() override;
    bool CheckFields() override;
    void ComposeFields() override;
    void ReadEnded(KvSNMPRequest2Edits& binding, const KvSNMPError& record) override;
};
