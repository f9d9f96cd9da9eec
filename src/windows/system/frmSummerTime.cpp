/*
 * Edits the summer-time settings through three synchronous bindings: status and offset, repeating
 * start and end, and annual start and end. The device holds each schedule point as a hexadecimal
 * text in a hidden bound edit. Free selectors and number edits show the parts of that text:
 * DecodeRepeating or DecodeAnnual fill them after a read, and EncodeRepeating or EncodeAnnual
 * rebuild the hidden texts before a write. The status decides which schedule rows are visible, and
 * showing or hiding a group clears its ticks. Set Checked writes the status part first, then at
 * most one schedule, whose start and end must be ticked together.
 */
#include "frmSummerTime.h"

#include "TimeValueTexts.h"
#include "platform/Dialogs.h"
#include "snmp/tables/SystemTimeLogTables.h"
#include "windows/FieldChecks.h"
#include "windows/FormLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace TimeValueTexts;

namespace {

QStringList Months()
{
    // Position 0 is "none", so a selector index equals the month number, and LargestDay(0) is 0.
    return {"none", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
}

int Number(const QLineEdit* edit)
{
    // A text that is no number gives -1, which every IsValid range rejects.
    return FieldChecks::IntegerOrMinusOne(edit->text());
}

} // namespace

TfrmSummerTime::TfrmSummerTime(QWidget* owner) : DedicatedForm(owner)
{
    setObjectName(QStringLiteral("frmSummerTime"));
    setWindowTitle(QStringLiteral("Summer Time "));
    m_status = AddBinding(SummerTimeStatusVars, 0, 0, Mode::Synchronous);
    m_repeating = AddBinding(SummerTimeRepeatVars, 0, 0, Mode::Synchronous);
    m_annual = AddBinding(SummerTimeAnnualVars, 0, 0, Mode::Synchronous);
    m_grid = new QGridLayout;
    m_grid->setHorizontalSpacing(6);

    cbxTimeStatus = Selector(0, "cbxTimeStatus", m_status);
    CheckBox1 = Checked(cbxTimeStatus, "CheckBox1");
    SetCaption(cbxTimeStatus, QStringLiteral("Time Status"));
    edtTimeOffset = Edit(1, "edtTimeOffset", QStringLiteral("%i{n30x120l3}"), m_status);
    CheckBox2 = Checked(edtTimeOffset, "CheckBox2");
    SetCaption(edtTimeOffset, QStringLiteral("Time Offset [30,60,90,120]"));
    for (int r = 0; r < 2; ++r) {
        // Rows 0 and 1 hold the status and the offset, each after its check box and spanning
        // columns 1 and 2; the schedule rows start at row 2.
        m_grid->addWidget(r ? CheckBox2 : CheckBox1, r, 0);
        m_grid->addWidget(r ? static_cast<QWidget*>(edtTimeOffset) : cbxTimeStatus, r, 1, 1, 2);
    }

    const auto selector = [this](const char* name, const QStringList& items) {
        return FreeSelector(name, QString(), items);
    };
    // These free fields are not bound: they only carry the parts of the hidden schedule texts.
    const auto number = [this](const char* name) { return FreeEdit(name, QString(), QStringLiteral("%s{l2}")); };
    const QStringList weeks{"last", "1st", "2nd", "3rd", "4th"};
    const QStringList weekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    cbxRepeatWeekS = selector("cbxRepeatWeekS", weeks);
    cbxRepeatWeekdayS = selector("cbxRepeatWeekdayS", weekdays);
    cbxRepeatMonthS = selector("cbxRepeatMonthS", Months());
    edtRepeatHS = number("edtRepeatHS");
    edtRepeatMS = number("edtRepeatMS");
    cbxRepeatWeekE = selector("cbxRepeatWeekE", weeks);
    cbxRepeatWeekdayE = selector("cbxRepeatWeekdayE", weekdays);
    cbxRepeatMonthE = selector("cbxRepeatMonthE", Months());
    edtRepeatHE = number("edtRepeatHE");
    edtRepeatME = number("edtRepeatME");
    edtAnnualDayS = number("edtAnnualDayS");
    cbxAnnualMonthS = selector("cbxAnnualMonthS", Months());
    edtAnnualHS = number("edtAnnualHS");
    edtAnnualMS = number("edtAnnualMS");
    edtAnnualDayE = number("edtAnnualDayE");
    cbxAnnualMonthE = selector("cbxAnnualMonthE", Months());
    edtAnnualHE = number("edtAnnualHE");
    edtAnnualME = number("edtAnnualME");

    edt_RepeatStart = Edit(0, "edt_RepeatStart", QStringLiteral("%s"), m_repeating);
    // The four schedules land on rows 2 to 5 in this order: repeat start, repeat end, annual
    // start, annual end.
    CheckBox3 = ScheduleRow(edt_RepeatStart, "CheckBox3", QStringLiteral("Repeat Summer Time Start"),
                            {cbxRepeatWeekS, cbxRepeatWeekdayS, cbxRepeatMonthS, edtRepeatHS, edtRepeatMS}, true);
    edt_RepeatEnd = Edit(1, "edt_RepeatEnd", QStringLiteral("%s"), m_repeating);
    CheckBox4 = ScheduleRow(edt_RepeatEnd, "CheckBox4", QStringLiteral("Repeat Summer Time End"),
                            {cbxRepeatWeekE, cbxRepeatWeekdayE, cbxRepeatMonthE, edtRepeatHE, edtRepeatME}, true);
    edt_AnnualStart = Edit(0, "edt_AnnualStart", QStringLiteral("%s"), m_annual);
    CheckBox5 = ScheduleRow(edt_AnnualStart, "CheckBox5", QStringLiteral("Annual Summer Time Start"),
                            {edtAnnualDayS, cbxAnnualMonthS, edtAnnualHS, edtAnnualMS}, false);
    edt_AnnualEnd = Edit(1, "edt_AnnualEnd", QStringLiteral("%s"), m_annual);
    CheckBox6 = ScheduleRow(edt_AnnualEnd, "CheckBox6", QStringLiteral("Annual Summer Time End"),
                            {edtAnnualDayE, cbxAnnualMonthE, edtAnnualHE, edtAnnualME}, false);
    // The extra row and column 7 take the spare space; column 7 is just past the six columns a
    // repeating row uses.
    m_grid->setRowStretch(m_grid->rowCount(), 1);
    m_grid->setColumnStretch(7, 1);
    // The user's choice of status shows its rows; a read shows them itself.
    connect(cbxTimeStatus, &QComboBox::activated, this, [this] { Run([this] { cbxTimeStatusChange(); }); });

    auto* frame = new QHBoxLayout;
    frame->addLayout(m_grid, 1);
    frame->addSpacing(8);
    frame->addLayout(FormLayout::ButtonColumn(
        {Button("btnRefresh", QStringLiteral("Refresh"), [this] { Refresh(); }),
         Button("btnSetChecked", QStringLiteral("Set Checked"), [this] { SetCheckedClick(); }),
         Button("btnCheckAll", QStringLiteral("Check All"), [this] { TickFieldChecks(true); }),
         Button("btnClearChecks", QStringLiteral("Clear Checks"), [this] { TickFieldChecks(false); }),
         CloseButton("btnClose")}));
    SetClientLayout(frame);
    // Room for two schedule rows, the most any status shows.
    ShowRows(false, false);
    adjustSize();
}

QCheckBox* TfrmSummerTime::ScheduleRow(QLineEdit* hidden, const char* checkName, const QString& caption,
                                       const QList<QWidget*>& widgets, bool repeating)
{
    // The bound edit stays hidden. Its check box sits at column 0 and the parts start at column 1,
    // with a colon placed before the last widget, between hour and minute. A repeating row of five
    // parts therefore fills columns 1 to 6, and an annual row of four fills columns 1 to 5.
    hidden->hide();
    QCheckBox* check = Checked(hidden, checkName);
    SetCaption(hidden, caption);
    const int row = m_grid->rowCount();
    m_grid->addWidget(check, row, 0);
    QList<QWidget*> shown = widgets;
    auto* colon = new QLabel(QStringLiteral(":"), this);
    shown.insert(shown.size() - 1, colon);
    for (int c = 0; c < shown.size(); ++c)
        m_grid->addWidget(shown[c], row, c + 1);
    // The bool indexes m_rows: true holds the repeating rows, false the annual rows.
    m_rows[repeating].append({check, shown});
    return check;
}

void TfrmSummerTime::ShowRows(bool repeating, bool shown)
{
    for (const Row& row : m_rows[repeating]) {
        // Showing or hiding also unticks each row, so a hidden schedule is never left ticked for
        // Set Checked.
        row.check->setChecked(false);
        row.check->setVisible(shown);
        for (QWidget* w : row.widgets)
            w->setVisible(shown);
    }
}

void TfrmSummerTime::cbxTimeStatusChange()
{
    const QString status = cbxTimeStatus->currentText();
    // Any other status, such as "disable", hides both groups.
    ShowRows(true, status == QLatin1String("repeating"));
    ShowRows(false, status == QLatin1String("annual"));
}

void TfrmSummerTime::Refresh()
{
    // Nothing else is read when the status read fails.
    if (!Read(*m_status))
        return;
    // Runs before the schedule read, so the rows match the new status and start unticked.
    cbxTimeStatusChange();
    const QString status = cbxTimeStatus->currentText();
    if (status == QLatin1String("disable"))
        return;
    if (status == QLatin1String("repeating")) {
        if (Read(*m_repeating))
            DecodeRepeating();
    } else if (status == QLatin1String("annual")) {
        if (Read(*m_annual))
            DecodeAnnual();
    } else {
        // A status that is neither disable, repeating nor annual leaves both groups hidden and
        // only reports the error.
        ShowMessage(QStringLiteral("Get time status error!"), this);
    }
}

void TfrmSummerTime::DecodeRepeating()
{
    const auto start = ParseRepeating(edt_RepeatStart->text());
    const auto end = ParseRepeating(edt_RepeatEnd->text());
    // Both points must parse, or no part is changed; for example, an 11-digit start leaves both
    // start and end as they were.
    if (!start || !end)
        return;
    const auto show = [](const Repeating& p, QComboBox* week, QComboBox* weekday, QComboBox* month, QLineEdit* hour,
                         QLineEdit* minute) {
        // The stored positions serve directly as selector indexes, so weekday 0 shows "Sun".
        week->setCurrentIndex(p.week);
        weekday->setCurrentIndex(p.weekday);
        month->setCurrentIndex(p.month);
        hour->setText(QString::number(p.hour));
        minute->setText(QString::number(p.minute));
    };
    show(*start, cbxRepeatWeekS, cbxRepeatWeekdayS, cbxRepeatMonthS, edtRepeatHS, edtRepeatMS);
    show(*end, cbxRepeatWeekE, cbxRepeatWeekdayE, cbxRepeatMonthE, edtRepeatHE, edtRepeatME);
}

void TfrmSummerTime::DecodeAnnual()
{
    const auto start = ParseAnnual(edt_AnnualStart->text());
    const auto end = ParseAnnual(edt_AnnualEnd->text());
    if (!start || !end)
        return;
    const auto show = [](const Annual& p, QLineEdit* day, QComboBox* month, QLineEdit* hour, QLineEdit* minute) {
        day->setText(QString::number(p.day));
        month->setCurrentIndex(p.month);
        hour->setText(QString::number(p.hour));
        minute->setText(QString::number(p.minute));
    };
    show(*start, edtAnnualDayS, cbxAnnualMonthS, edtAnnualHS, edtAnnualMS);
    show(*end, edtAnnualDayE, cbxAnnualMonthE, edtAnnualHE, edtAnnualME);
}

void TfrmSummerTime::EncodeRepeating()
{
    const Repeating start{cbxRepeatWeekS->currentIndex(), cbxRepeatWeekdayS->currentIndex(),
                          cbxRepeatMonthS->currentIndex(), Number(edtRepeatHS), Number(edtRepeatMS)};
    const Repeating end{cbxRepeatWeekE->currentIndex(), cbxRepeatWeekdayE->currentIndex(),
                        cbxRepeatMonthE->currentIndex(), Number(edtRepeatHE), Number(edtRepeatME)};
    // Only a valid point replaces its hidden text. For example, an hour of "24" or an empty minute
    // keeps the old text and makes timeValid false.
    if (IsValid(start))
        edt_RepeatStart->setText(RepeatingHex(start));
    if (IsValid(end))
        edt_RepeatEnd->setText(RepeatingHex(end));
    timeValid = IsValid(start) && IsValid(end);
}

void TfrmSummerTime::EncodeAnnual()
{
    const Annual start{Number(edtAnnualDayS), cbxAnnualMonthS->currentIndex(), Number(edtAnnualHS), Number(edtAnnualMS)};
    const Annual end{Number(edtAnnualDayE), cbxAnnualMonthE->currentIndex(), Number(edtAnnualHE), Number(edtAnnualME)};
    // For example, 31 April passes IsValid, so its hidden text is rewritten, but LargestDay(4) is
    // 30, so timeValid ends false and nothing is written.
    if (IsValid(start))
        edt_AnnualStart->setText(AnnualHex(start));
    if (IsValid(end))
        edt_AnnualEnd->setText(AnnualHex(end));
    // Both points valid, and neither day past the end of its month.
    timeValid = IsValid(start) && IsValid(end) && start.day <= LargestDay(start.month)
                && end.day <= LargestDay(end.month);
}

void TfrmSummerTime::SetCheckedClick()
{
    // The status part is written only when one of its two boxes is ticked, and always before any
    // schedule.
    if (CheckBox1->isChecked() || CheckBox2->isChecked()) {
        // The offset is checked only when ticked: 45 is refused and 90 passes.
        if (CheckBox2->isChecked() && !QList<int>{30, 60, 90, 120}.contains(Number(edtTimeOffset))) {
            Refuse(edtTimeOffset, QStringLiteral("Time Offset error!"));
            return;
        }
        // ExcludeUnticked leaves out whichever of status and offset is unticked, and the read
        // follows only a successful write.
        if (Write(*m_status, [this] { ExcludeUnticked(); }))
            Read(*m_status);
    }
    // Repeating takes precedence when any repeating box is ticked, and the annual ticks are then
    // ignored.
    const bool repeating = CheckBox3->isChecked() || CheckBox4->isChecked();
    if (!repeating && !CheckBox5->isChecked() && !CheckBox6->isChecked())
        return;
    QCheckBox* start = repeating ? CheckBox3 : CheckBox5;
    QCheckBox* end = repeating ? CheckBox4 : CheckBox6;
    // For example, a start ticked without its end shows the message, and no schedule is encoded or
    // written.
    if (!start->isChecked() || !end->isChecked()) {
        ShowMessage(repeating ? QStringLiteral("The Repeat Summer Time Start and Repeat Summer Time End should be set together!")
                              : QStringLiteral("The Annual Summer Time Start and Annual Summer Time End should be set together!"),
                    this);
        return;
    }
    if (repeating)
        EncodeRepeating();
    else
        EncodeAnnual();
    if (!timeValid) {
        ShowMessage(QStringLiteral("time error!!"), this);
        return;
    }
    KvSNMPRequest2Edits& schedule = repeating ? *m_repeating : *m_annual;
    // Both points of the chosen schedule are written together; on success they are read back and
    // shown again.
    if (Write(schedule, {}) && Read(schedule)) {
        if (repeating)
            DecodeRepeating();
        else
            DecodeAnnual();
    }
}
