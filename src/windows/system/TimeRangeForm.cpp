/*
 * Edits time ranges through the shared table form. The name is the key, the weekdays travel as one
 * text column held in the hidden tempText, and the daily start and end times are ordinary bound
 * edits shown in their own group. Selecting a row ticks the day boxes from tempText, and composing
 * a write first turns the ticks back into that text. The day boxes stay disabled until a read
 * ends, and Refresh is ignored while the form is not ready or its walk is still running.
 */
#include "TimeRangeForm.h"

#include "TimeValueTexts.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "platform/ListView.h"
#include "snmp/tables/SystemTimeLogTables.h"
#include "windows/FormLayout.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace TimeRange;

TTimeRangeForm::TTimeRangeForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("TimeRangeForm"));
    setWindowTitle(QStringLiteral("Time Range Form"));
    OpenTable(TimeRangeVars, 1, Mode::AsyncReady);
    edtName = KeyEdit(Name, "edtName", QStringLiteral("%s"));
    tempText = HiddenText(Days, "tempText");
    edtStart = Edit(Start, "edtStart", QStringLiteral("%s"));
    edtEnd = Edit(End, "edtEnd", QStringLiteral("%s"));
    cbxStatus = Selector(Status, "cbxStatus");
    SetRowStatus(cbxStatus);

    // The weekdays and the daily times are grouped as on the form, not in the field panel.
    auto* days = new QGroupBox(QStringLiteral("Weekdays"), this);
    auto* daysGrid = new QGridLayout(days);
    const char* const names[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    for (int d = 0; d < 7; ++d) {
        // The boxes are named CheckBox1 to CheckBox7 in Monday-first order, the same index order
        // DaysText and DaysNamed use.
        weekdays[std::size_t(d)] = CheckBox(QStringLiteral("CheckBox%1").arg(d + 1).toLatin1().constData(),
                                            QLatin1String(names[d]));
        weekdays[std::size_t(d)]->setEnabled(false);  // until the first walk has ended
        // Four boxes per row: Monday to Thursday on row 0, Friday to Sunday on row 1. For example,
        // d = 5 (Saturday) lands at row 1, column 1.
        daysGrid->addWidget(weekdays[std::size_t(d)], d / 4, d % 4);
    }
    auto* daily = new QGroupBox(QStringLiteral("Daily"), this);
    auto* dailyGrid = new QGridLayout(daily);
    for (QLineEdit* edit : {edtStart, edtEnd}) {
        // show() has to follow HideField, so the edit leaves the field panel yet stays visible in
        // the Daily group.
        HideField(edit);
        edit->show();
        const int row = edit == edtStart ? 0 : 1;
        dailyGrid->addWidget(new QLabel(edit == edtStart ? QStringLiteral("Start Time") : QStringLiteral("End Time"), daily),
                             row, 0);
        dailyGrid->addWidget(edit, row, 1);
        dailyGrid->addWidget(new QLabel(QStringLiteral("(Time hh:mm:ss )"), daily), row, 2);
    }

    MakeButton(Role::Refresh, "btnGet");
    MakeButton(Role::Add, "btnAdd");
    MakeButton(Role::Edit, "btnSet");
    MakeButton(Role::Delete, "btnDelete");
    MakeButton(Role::Close, "btnClose");
    auto* groups = new QHBoxLayout;
    groups->addWidget(days, 1);
    groups->addWidget(daily);
    LayOut(2, groups);
}

void TTimeRangeForm::ReadEnded(KvSNMPRequest2Edits& binding, const KvSNMPError& record)
{
    TableForm::ReadEnded(binding, record);
    // The base handling runs first; then the days are enabled after any read ends, whatever its
    // result.
    for (QCheckBox* day : weekdays)
        day->setEnabled(true);
}

void TTimeRangeForm::ClearFields()
{
    TableForm::ClearFields();
    // Index -1 leaves the status selector with no current item.
    cbxStatus->setCurrentIndex(-1);
    UntickControls({weekdays.begin(), weekdays.end()});
}

void TTimeRangeForm::RowStateChanged(bool selected)
{
    // The status selector is enabled only while no row is selected.
    cbxStatus->setEnabled(!selected);
    if (!selected)
        return;
    daysText = tempText->text();
    // For example, a tempText of "MON,WED,FRI" ticks Monday, Wednesday and Friday; the match is by
    // substring, in either case.
    const auto named = TimeValueTexts::DaysNamed(daysText);
    for (std::size_t d = 0; d < 7; ++d)
        weekdays[d]->setChecked(named[d]);
}

bool TTimeRangeForm::CheckFields()
{
    // At least one day must be ticked, and the refusal points at the Monday box.
    if (std::none_of(weekdays.begin(), weekdays.end(), [](const QCheckBox* d) { return d->isChecked(); }))
        return Refuse(weekdays[0], QStringLiteral("Please select the weekdays"));
    return CheckNotEmpty(edtStart, QStringLiteral("Please select the daily start time"))
           && CheckNotEmpty(edtEnd, QStringLiteral("Please select the daily end time"));
}

bool TTimeRangeForm::CheckAdd()
{
    // Add follows the same rules as a change: a day, a start and an end.
    return CheckFields();
}

void TTimeRangeForm::ComposeFields()
{
    // The ticked days are sent as the "Select Days" text.
    std::array<bool, 7> ticked{};
    for (std::size_t d = 0; d < 7; ++d)
        ticked[d] = weekdays[d]->isChecked();
    // For example, Monday and Friday ticked give "MON,FRI", while only Friday gives ",FRI".
    daysText = TimeValueTexts::DaysText(ticked);
    // tempText must hold the new text before the base ComposeFields composes the bound fields,
    // this hidden one included.
    tempText->setText(daysText);
    TableForm::ComposeFields();
}

void TTimeRangeForm::RefreshClick()
{
    // A click while a walk runs is ignored.
    if (ready() && Binding() && !Binding()->busy())
        Refresh();
}

void TTimeRangeForm::AddClick()
{
    // createAndGo is selected before the base AddClick, so the new row's status goes out with its
    // fields.
    Select(cbxStatus, QStringLiteral("createAndGo"));
    TableForm::AddClick();
}
