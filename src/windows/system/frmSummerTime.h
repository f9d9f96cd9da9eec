#pragma once

#include "windows/DedicatedForm.h"

// Summer time: status and offset, and the start and end of either a repeating schedule
// (week, weekday, month, time) or an annual one (day, month, time). Each schedule is one
// octet string per point, held in a hidden edit and shown in its own fields; the rows on
// screen follow the status. Three synchronous bindings: status, repeating, annual.
class TfrmSummerTime : public DedicatedForm {
    Q_OBJECT
public:
    explicit TfrmSummerTime(QWidget* owner = nullptr);

    QComboBox* cbxTimeStatus;
    QLineEdit *edtTimeOffset, *edt_RepeatStart, *edt_RepeatEnd, *edt_AnnualStart, *edt_AnnualEnd;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6;
    QComboBox *cbxRepeatWeekS, *cbxRepeatWeekE, *cbxRepeatWeekdayS, *cbxRepeatWeekdayE, *cbxRepeatMonthS,
        *cbxRepeatMonthE, *cbxAnnualMonthS, *cbxAnnualMonthE;
    QLineEdit *edtRepeatHS, *edtRepeatHE, *edtRepeatMS, *edtRepeatME, *edtAnnualDayS, *edtAnnualDayE, *edtAnnualHS,
        *edtAnnualHE, *edtAnnualMS, *edtAnnualME;
    // Whether the schedule last encoded may be written.
    bool timeValid = false;

    void cbxTimeStatusChange();
    void SetCheckedClick();

protected:
    void Refresh() override;

private:
    struct Row {
        QCheckBox* check;
        QList<QWidget*> widgets;
    };
    QCheckBox* ScheduleRow(QLineEdit* hidden, const char* checkName, const QString& caption,
                           const QList<QWidget*>& widgets, bool repeating);
    void ShowRows(bool repeating, bool shown);
    void DecodeRepeating();
    void DecodeAnnual();
    void EncodeRepeating();
    void EncodeAnnual();

    KvSNMPRequest2Edits *m_status, *m_repeating, *m_annual;
    QList<Row> m_rows[2];   // annual, repeating
    class QGridLayout* m_grid = nullptr;
};
