// The clock, network time, summer time and time range windows against the simulator:
// what they show, what their checks refuse, and exactly what their writes store.
#include "DedicatedWindowHarness.h"

#include "support/DialogRecorder.h"
#include "windows/system/CurrentTimeForm.h"
#include "windows/system/TimeRangeForm.h"
#include "windows/system/frmNetwroktime.h"
#include "windows/system/frmSummerTime.h"

#include <QPointer>
#include <QTimer>
#include <functional>

namespace {

using TimeWindows = SimTest;

// The device clock object under the vendor arc, read and written by the current time window.
QString Clock()
{
    return VendorOid("12.10.2.0");
}

// The clock runs from the host's time; a set clock runs on from what was set.
TEST_F(TimeWindows, CurrentTimeShowsTheCapacityAndSetsTheClock)
{
    // The recorder catches every message box the window raises, so the tests can check its text
    // and count instead of blocking on it.
    DialogRecorder dialogs;
    auto form = OpenWindow<TCurrentTimeForm>("TCurrentTimeForm");
    ASSERT_TRUE(form && form->Idle());
    // The capacity and reset fields are shown read-only: both carry values from the device, and
    // both controls are disabled.
    EXPECT_EQ(form->timecapacityEdit->text(), " systemTime,SNTP,SummerTime,realTimeClock");
    EXPECT_FALSE(form->timecapacityEdit->isEnabled());
    EXPECT_EQ(form->cbxReset->currentText(), "false");
    EXPECT_FALSE(form->cbxReset->isEnabled());
    // The clock edit shows the device time as year-month-day text, and the simulator's clock
    // follows the host, so the year must be this year.
    EXPECT_TRUE(form->currentclockEdit->text().startsWith(QString::number(QDate::currentDate().year()) + "-"))
        << form->currentclockEdit->text().toStdString();

    form->currentclockEdit->clear();
    // An empty edit must be refused before anything is written.
    Click(*form, "SetButton");
    EXPECT_EQ(dialogs.LastText(), "The Current Edit should not be empty!");
    // The stored clock still begins with this year as four upper-case hex digits (2025 gives
    // "07E9"), so the refused Set wrote nothing.
    EXPECT_TRUE(Stored(Sim(), Clock()).startsWith(QStringLiteral("%1").arg(QDate::currentDate().year(), 4, 16, QChar('0')).toUpper()));

    dialogs.Clear();
    // A full date and time in the format the window accepts, which leads to the stored value
    // checked below.
    form->currentclockEdit->setText("2030-1-2,3:04:05.0");
    Click(*form, "SetButton");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    EXPECT_TRUE(form->StatusText().startsWith("Set: Ok!")) << form->StatusText().toStdString();
    // Year 2030, 2 January, 3:04; the seconds have run on.
    const QString set = Stored(Sim(), Clock());
    EXPECT_TRUE(set.startsWith("07EE01020304")) << set.toStdString();
    // Waits up to 3 seconds for the stored date and time, up to the minute, to change. Only the
    // seconds are known to move, so the last 14 hex digits of the value are left out of the
    // comparison.
    ASSERT_TRUE(WaitFor([&] { return Stored(Sim(), Clock()).left(14) != set.left(14); }, 3000))
        << "the clock stands still";
    // Restarts the simulator so later tests start from its profile again rather than from the
    // changed clock.
    RestartSim();
}

// The address checks come before anything is left out: a refused Set sends nothing and a
// later Refresh reads every variable.
TEST_F(TimeWindows, NetworkTimeWritesTheTickedVariablesOnly)
{
    DialogRecorder dialogs;
    auto form = OpenWindow<TfrmNetwroktime>("TfrmNetwroktime");
    ASSERT_TRUE(form && form->Idle());
    EXPECT_EQ(form->CBox_TimeSate->currentText(), "enabled");
    EXPECT_EQ(form->ED_TimeSource->text(), "server1");
    // The time source is shown read-only.
    EXPECT_FALSE(form->ED_TimeSource->isEnabled());
    EXPECT_EQ(form->ED_Server1IPAddress->text(), "192.0.2.123");

    // A malformed server 1 address with its box ticked: nothing is sent.
    SetText(*form, "ED_Server1IPAddress", "192.0.2.300");
    SetText(*form, "ED_PollInterval", "600");
    // Both the bad address and the poll interval are ticked. The refused Set must leave even the
    // valid interval unsent, because the address check runs before anything is written.
    Tick(*form, "CheckBox_Server1IP");
    Tick(*form, "CheckBox_PollInterval");
    Click(*form, "BT_SetChecked");
    EXPECT_EQ(dialogs.LastText(), "Please input a valid ip");
    // The poll interval on the device is still 720, not the 600 typed in.
    EXPECT_EQ(Sim().Get(VendorOid("12.10.11.5.0")), "720");
    // Changes server 2's address directly on the simulator, so the wait below can tell that
    // Refresh really reread the device.
    ASSERT_TRUE(Sim().Set(VendorOid("12.10.11.4.0"), "a", "192.0.2.99").Ok());
    Click(*form, "BT_Refresh");
    // Waits for both Idle and the new server 2 address, since the refresh is complete only once
    // the device's value has replaced the old one.
    ASSERT_TRUE(WaitFor([&] { return form->Idle() && form->ED_ServerIPAddress2->text() == "192.0.2.99"; }));
    EXPECT_EQ(form->ED_Server1IPAddress->text(), "192.0.2.123");
    EXPECT_EQ(form->ED_PollInterval->text(), "720");
    // The refresh also cleared the tick boxes, so the next Set sends only what is ticked again.
    EXPECT_FALSE(form->CheckBox_PollInterval->isChecked());

    // Only the poll interval ticked: the changed address and state stay on the screen.
    dialogs.Clear();
    SetText(*form, "ED_Server1IPAddress", "192.0.2.200");
    Choose(*form, "CBox_TimeSate", "disabled");
    SetText(*form, "ED_PollInterval", "600");
    Tick(*form, "CheckBox_PollInterval");
    Click(*form, "BT_SetChecked");
    // Waits for the new interval and for server 1 showing the device's unchanged address. Together
    // they show the window reread everything after the write and did not keep the unticked edit.
    ASSERT_TRUE(WaitFor([&] { return form->Idle() && form->ED_PollInterval->text() == "600"
                                     && form->ED_Server1IPAddress->text() == "192.0.2.123"; }));
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    EXPECT_EQ(Sim().Get(VendorOid("12.10.11.5.0")), "600");
    // Server 1 and the time state kept their device values, because their boxes were not ticked.
    EXPECT_EQ(Sim().Get(VendorOid("12.10.11.3.0")), "192.0.2.123");
    EXPECT_EQ(Sim().Get(VendorOid("12.10.11.1.0")), "3");
    // A successful Set clears every tick box.
    for (const char* check : {"CheckBox_TimeState", "CheckBox_Server1IP", "CheckBox_Server2IP", "CheckBox_PollInterval"})
        EXPECT_FALSE(Control<QCheckBox>(*form, check)->isChecked()) << check;

    // Check All sends all four.
    SetText(*form, "ED_Server1IPAddress", "192.0.2.10");
    SetText(*form, "ED_ServerIPAddress2", "192.0.2.11");
    Choose(*form, "CBox_TimeSate", "disabled");
    SetText(*form, "ED_PollInterval", "30");
    // Check All ticks all four boxes, so this Set writes the state, both addresses and the
    // interval.
    Click(*form, "BT_CheckAll");
    Click(*form, "BT_SetChecked");
    ASSERT_TRUE(WaitFor([&] { return form->Idle() && form->ED_PollInterval->text() == "30"; }));
    // The "disabled" choice is stored as 2, where the earlier unticked state stayed 3.
    EXPECT_EQ(Sim().Get(VendorOid("12.10.11.1.0")), "2");
    EXPECT_EQ(Sim().Get(VendorOid("12.10.11.3.0")), "192.0.2.10");
    EXPECT_EQ(Sim().Get(VendorOid("12.10.11.4.0")), "192.0.2.11");
    RestartSim();
}

using Fill = std::function<void(TfrmSummerTime&)>;

// Chooses a time status, then runs the window's status-change handler directly, so the rows shown
// match the new status before the test goes on.
void Status(TfrmSummerTime& f, const char* status)
{
    Choose(f, "cbxTimeStatus", status);
    f.cbxTimeStatusChange();
}

// Fills the start or end point of the repeating schedule: side 'S' or 'E' is appended to each
// control stem, so 'S' fills "cbxRepeatWeekS" and "edtRepeatHS".
void RepeatingPoint(TfrmSummerTime& f, char side, const char* week, const char* weekday, const char* month,
                    const char* hour, const char* minute)
{
    const auto name = [&](const char* stem) { return QByteArray(stem) + side; };
    Choose(f, name("cbxRepeatWeek"), week);
    Choose(f, name("cbxRepeatWeekday"), weekday);
    Choose(f, name("cbxRepeatMonth"), month);
    SetText(f, name("edtRepeatH"), hour);
    SetText(f, name("edtRepeatM"), minute);
}

// Fills the start or end point of the annual schedule, using the same side suffix: 'E' fills
// "edtAnnualDayE" and "cbxAnnualMonthE".
void AnnualPoint(TfrmSummerTime& f, char side, const char* day, const char* month, const char* hour,
                 const char* minute)
{
    const auto name = [&](const char* stem) { return QByteArray(stem) + side; };
    SetText(f, name("edtAnnualDay"), day);
    Choose(f, name("cbxAnnualMonth"), month);
    SetText(f, name("edtAnnualH"), hour);
    SetText(f, name("edtAnnualM"), minute);
}

// Ticks each named box, which marks that part of the window for the next Set.
void Ticks(TfrmSummerTime& f, std::initializer_list<const char*> checks)
{
    for (const char* check : checks)
        Tick(f, check);
}

TEST_F(TimeWindows, SummerTimeShowsTheRowsOfItsStatusDecoded)
{
    auto form = OpenWindow<TfrmSummerTime>("TfrmSummerTime");
    ASSERT_TRUE(form && form->Idle());
    // The device profile starts on the repeating schedule with a 60-minute offset.
    EXPECT_EQ(form->cbxTimeStatus->currentText(), "repeating");
    EXPECT_EQ(form->edtTimeOffset->text(), "60");
    // Gives the visibility of each named control, in order, so a whole group of rows can be
    // checked with one comparison.
    const auto shown = [&](std::initializer_list<const char*> names) {
        QList<bool> visible;
        for (const char* n : names)
            visible << Control<QWidget>(*form, n)->isVisible();
        return visible;
    };
    // The repeating start and end rows (CheckBox3, CheckBox4) and the annual rows (CheckBox5,
    // CheckBox6), each with a field of that row.
    const auto rows = {"CheckBox3", "cbxRepeatWeekS", "CheckBox4", "edtRepeatME", "CheckBox5", "edtAnnualDayS",
                       "CheckBox6", "edtAnnualME"};
    EXPECT_EQ(shown(rows), (QList<bool>{true, true, true, true, false, false, false, false}));
    EXPECT_FALSE(form->edt_RepeatStart->isVisible());
    // Reads each control as text, combo box or line edit, joined by spaces, so one row's fields
    // compare as a single string.
    const auto texts = [&](std::initializer_list<const char*> names) {
        QStringList t;
        for (const char* n : names) {
            QWidget* w = Control<QWidget>(*form, n);
            auto* combo = qobject_cast<QComboBox*>(w);
            t << (combo ? combo->currentText() : qobject_cast<QLineEdit*>(w)->text());
        }
        return t.join(' ');
    };
    EXPECT_EQ(texts({"cbxRepeatWeekS", "cbxRepeatWeekdayS", "cbxRepeatMonthS", "edtRepeatHS", "edtRepeatMS"}),
              "2nd Sun Mar 2 0");
    EXPECT_EQ(texts({"cbxRepeatWeekE", "cbxRepeatWeekdayE", "cbxRepeatMonthE", "edtRepeatHE", "edtRepeatME"}),
              "last Sun Oct 3 0");

    // The device on the annual schedule: its rows in the place of the repeating ones.
    const int startY = form->CheckBox3->y(), endY = form->CheckBox4->y();
    // Puts the device on status 2, which after Refresh shows the annual rows.
    ASSERT_TRUE(Sim().Set(VendorOid("12.10.12.1.0"), "i", "2").Ok());
    Click(*form, "btnRefresh");
    EXPECT_EQ(shown(rows), (QList<bool>{false, false, false, false, true, true, true, true}));
    EXPECT_EQ(texts({"edtAnnualDayS", "cbxAnnualMonthS", "edtAnnualHS", "edtAnnualMS"}), "29 Mar 2 0");
    EXPECT_EQ(texts({"edtAnnualDayE", "cbxAnnualMonthE", "edtAnnualHE", "edtAnnualME"}), "25 Oct 3 0");
    // The rows may be moved after the refresh returns, so their positions are polled for up to 2
    // seconds.
    EXPECT_TRUE(WaitFor([&] { return form->CheckBox5->y() == startY && form->CheckBox6->y() == endY; }, 2000))
        << form->CheckBox5->y() << " " << form->CheckBox6->y() << " for " << startY << " " << endY;

    // Disabling summer time hides both schedules, all eight controls.
    Status(*form, "disable");
    EXPECT_EQ(shown(rows), (QList<bool>(8, false)));

    RestartSim();
}

TEST_F(TimeWindows, SummerTimeSaysSoOfAStatusItDoesNotKnow)
{
    // Builds a data file that, loaded after the device profile, gives the status object an integer
    // value the window does not know.
    QTemporaryDir dir;
    const QString unknown = dir.filePath("unknown-status.snmprec");
    QFile data(unknown);
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    data.write(VendorOid("12.10.12.1.0").toLatin1() + "|2|7\n");
    data.close();
    SimProcess sim({.dataFiles = {SimProcess::DeviceProfile(), unknown}});
    ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
    SessionDefaults.Device.Port = sim.Port();
    DialogRecorder dialogs;
    auto form = OpenWindow<TfrmSummerTime>("TfrmSummerTime");
    ASSERT_TRUE(form && form->Idle());
    // An unknown status is reported once it is read, and neither schedule's rows are shown.
    EXPECT_EQ(dialogs.LastText(), "Get time status error!");
    for (const char* check : {"CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6"})
        EXPECT_FALSE(Control<QWidget>(*form, check)->isVisible()) << check;
}

// Each refusal shows its message and leaves the device as it was.
TEST_F(TimeWindows, SummerTimeRefusesBadSchedulesAndOffsets)
{
    // Each case fills a fresh window with one kind of invalid input and names the single message
    // the Set must raise.
    const struct {
        const char* what;
        Fill fill;
        const char* message;
    } cases[] = {
        {"an offset of 45", [](TfrmSummerTime& f) { Ticks(f, {"CheckBox2"}); SetText(f, "edtTimeOffset", "45"); },
         "Time Offset error!"},
        {"an offset that is no number", [](TfrmSummerTime& f) { Ticks(f, {"CheckBox1", "CheckBox2"}); SetText(f, "edtTimeOffset", "x"); },
         "Time Offset error!"},
        {"the repeating start alone", [](TfrmSummerTime& f) { Ticks(f, {"CheckBox3"}); },
         "The Repeat Summer Time Start and Repeat Summer Time End should be set together!"},
        {"a repeating minute of 60",
         [](TfrmSummerTime& f) {
             // Only the minute is wrong: 60 is beyond the last valid minute, 59.
             RepeatingPoint(f, 'E', "last", "Sun", "Oct", "3", "60");
             Ticks(f, {"CheckBox3", "CheckBox4"});
         },
         "time error!!"},
        {"the annual end alone",
         [](TfrmSummerTime& f) {
             Status(f, "annual");
             // Only the end is ticked; annual start and end must be sent together.
             Ticks(f, {"CheckBox6"});
         },
         "The Annual Summer Time Start and Annual Summer Time End should be set together!"},
        {"31 April",
         [](TfrmSummerTime& f) {
             Status(f, "annual");
             // April has 30 days, so day 31 must be refused.
             AnnualPoint(f, 'S', "31", "Apr", "2", "0");
             AnnualPoint(f, 'E', "25", "Oct", "3", "0");
             Ticks(f, {"CheckBox5", "CheckBox6"});
         },
         "time error!!"},
        {"an annual start at 24 o'clock",
         [](TfrmSummerTime& f) {
             Status(f, "annual");
             // Hour 24 is outside the range 0 to 23.
             AnnualPoint(f, 'S', "29", "Mar", "24", "0");
             AnnualPoint(f, 'E', "25", "Oct", "3", "0");
             Ticks(f, {"CheckBox5", "CheckBox6"});
         },
         "time error!!"},
        {"a day in month none",
         [](TfrmSummerTime& f) {
             Status(f, "annual");
             // Month "none" can hold no day, so day 1 in it is refused.
             AnnualPoint(f, 'S', "1", "none", "2", "0");
             AnnualPoint(f, 'E', "25", "Oct", "3", "0");
             Ticks(f, {"CheckBox5", "CheckBox6"});
         },
         "time error!!"},
    };
    // The six summer time objects, read before and after each refused Set to show that none
    // changed.
    const char* const objects[] = {"12.10.12.1.0", "12.10.12.2.0", "12.10.12.3.0", "12.10.12.4.0", "12.10.12.5.0",
                                   "12.10.12.6.0"};
    QStringList before;
    for (const char* oid : objects)
        before << Stored(Sim(), VendorOid(oid));
    DialogRecorder dialogs;
    for (const auto& c : cases) {
        // Each case gets a new window, so ticks and fields left by the previous case cannot affect
        // it.
        auto form = OpenWindow<TfrmSummerTime>("TfrmSummerTime");
        ASSERT_TRUE(form && form->Idle()) << c.what;
        dialogs.Clear();
        c.fill(*form);
        Click(*form, "btnSetChecked");
        // Exactly one message: the refusal, with no second dialog after it.
        EXPECT_EQ(dialogs.Count(), 1) << c.what;
        EXPECT_EQ(dialogs.LastText(), c.message) << c.what;
        QStringList after;
        for (const char* oid : objects)
            after << Stored(Sim(), VendorOid(oid));
        EXPECT_EQ(after, before) << c.what;
    }
}

// What each accepted Set stores, read back from the device.
TEST_F(TimeWindows, SummerTimeWritesTheTickedPartsEncoded)
{
    const struct {
        const char* what;
        Fill fill;
        // The objects to read back after the Set, each with its expected value as the simulator
        // stores it.
        QList<std::pair<const char*, const char*>> stored;   // object under vendorArc, value
    } cases[] = {
        {"the offset alone", [](TfrmSummerTime& f) { Ticks(f, {"CheckBox2"}); SetText(f, "edtTimeOffset", "120"); Status(f, "disable"); },
         {{"12.10.12.1.0", "1"}, {"12.10.12.2.0", "120"}}},
        {"a repeating schedule",
         [](TfrmSummerTime& f) {
             RepeatingPoint(f, 'S', "1st", "Mon", "Apr", "5", "30");
             RepeatingPoint(f, 'E', "4th", "Sat", "Dec", "23", "59");
             Ticks(f, {"CheckBox3", "CheckBox4"});
         },
         {{"12.10.12.3.0", "01000204051E"}, {"12.10.12.4.0", "0400070C173B"}, {"12.10.12.5.0", "1D030200"}}},
        {"status annual with its schedule",
         [](TfrmSummerTime& f) {
             Status(f, "annual");
             AnnualPoint(f, 'S', "30", "Apr", "0", "0");
             AnnualPoint(f, 'E', "28", "Feb", "23", "59");
             Ticks(f, {"CheckBox1", "CheckBox5", "CheckBox6"});
         },
         {{"12.10.12.1.0", "2"}, {"12.10.12.5.0", "1E040000"}, {"12.10.12.6.0", "1C02173B"}, {"12.10.12.3.0", "020001030200"}}},
    };
    DialogRecorder dialogs;
    for (const auto& c : cases) {
        auto form = OpenWindow<TfrmSummerTime>("TfrmSummerTime");
        ASSERT_TRUE(form && form->Idle()) << c.what;
        c.fill(*form);
        Click(*form, "btnSetChecked");
        EXPECT_EQ(dialogs.Count(), 0) << c.what << ": " << dialogs.LastText().toStdString();
        EXPECT_TRUE(form->StatusText().contains("Ok")) << c.what << ": " << form->StatusText().toStdString();
        for (const auto& [oid, value] : c.stored)
            EXPECT_EQ(Stored(Sim(), VendorOid(oid)), value) << c.what << ", " << oid;
        // Restarts after each case, so the next case starts from the profile's values instead of
        // this case's writes.
        RestartSim();
    }
}

using RangeFill = std::function<void(TTimeRangeForm&)>;

// Unticks every weekday, then ticks the listed ones. Days count from 1 for Monday, so {1, 3} ticks
// weekdays[0] and weekdays[2].
void Days(TTimeRangeForm& f, std::initializer_list<int> mondayFirst)
{
    for (QCheckBox* day : f.weekdays)
        day->setChecked(false);
    for (int d : mondayFirst)
        f.weekdays[std::size_t(d - 1)]->setChecked(true);
}

// Builds a time range column's OID, indexed by the name's length and then each character's code:
// column 5 of "lunch" ends in ".5.5.108.117.110.99.104".
QString RangeOid(int column, const QByteArray& name)
{
    QString oid = VendorOid(QStringLiteral("12.50.3.1.1.%1.%2").arg(column).arg(name.size()));
    for (char c : name)
        oid += QLatin1Char('.') + QString::number(int(c));
    return oid;
}

TEST_F(TimeWindows, TimeRangeAddChecksAndSendsTheDaysText)
{
    const struct {
        const char* what;
        const char* name;
        // A braced list that ends up empty leaves every weekday unticked.
        std::initializer_list<int> days;   // 1 Monday .. 7 Sunday
        const char* start;
        const char* end;
        const char* message;   // null: added
        const char* daysText;
    } cases[] = {
        {"Monday and Wednesday", "lunch", {1, 3}, "12:00:00", "13:00:00", nullptr, "MON,WED"},
        {"Sunday alone", "sunday", {7}, "10:00:00", "11:00:00", nullptr, ",SUN"},
        {"no weekday", "none", {}, "10:00:00", "11:00:00", "Please select the weekdays", nullptr},
        {"no start", "nostart", {2}, "", "11:00:00", "Please select the daily start time", nullptr},
        {"no end", "noend", {2}, "10:00:00", "", "Please select the daily end time", nullptr},
    };
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TTimeRangeForm");
    ASSERT_TRUE(form && form->Idle());
    auto& range = *qobject_cast<TTimeRangeForm*>(form.get());
    // The profile holds three time ranges to begin with.
    EXPECT_EQ(form->ListView1->ItemCount(), 3);
    for (const auto& c : cases) {
        dialogs.Clear();
        const int rows = form->ListView1->ItemCount();
        SetText(*form, "edtName", c.name);
        Days(range, c.days);
        SetText(*form, "edtStart", c.start);
        SetText(*form, "edtEnd", c.end);
        Click(*form, "btnAdd");
        ASSERT_TRUE(WaitFor([&] { return form->Idle(); })) << c.what;
        if (c.message) {
            EXPECT_EQ(dialogs.LastText(), c.message) << c.what;
            // A refused Add leaves no row behind: the name has no value in column 5.
            EXPECT_FALSE(Exists(Sim(), RangeOid(5, c.name))) << c.what;
            continue;
        }
        EXPECT_EQ(dialogs.Count(), 0) << c.what << ": " << dialogs.LastText().toStdString();
        EXPECT_EQ(form->ListView1->ItemCount(), rows + 1) << c.what;
        // Column 2 holds the days as text, exactly as the window sent it for the ticked weekdays.
        EXPECT_EQ(Sim().Get(RangeOid(2, c.name)), c.daysText) << c.what;
        EXPECT_EQ(Sim().Get(RangeOid(3, c.name)), c.start) << c.what;
        EXPECT_EQ(Sim().Get(RangeOid(5, c.name)), "1") << c.what;
    }
    RestartSim();
}

TEST_F(TimeWindows, TimeRangeRowShowsItsDaysAndEditAndDeleteWriteIt)
{
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TTimeRangeForm");
    ASSERT_TRUE(form && form->Idle());
    auto& range = *qobject_cast<TTimeRangeForm*>(form.get());
    // Gives the weekday boxes as one string from Monday to Sunday, 'x' for ticked and '-' for
    // clear: "-----xx" means Saturday and Sunday.
    const auto ticked = [&] {
        QString t;
        for (QCheckBox* day : range.weekdays)
            t += day->isChecked() ? 'x' : '-';
        return t;
    };
    ASSERT_TRUE(SelectRow(*form, "weekend"));
    EXPECT_EQ(ticked(), "-----xx");
    // A selected row locks its name and status, which identify the existing row.
    EXPECT_FALSE(range.edtName->isEnabled());
    EXPECT_FALSE(range.cbxStatus->isEnabled());
    EXPECT_EQ(range.edtEnd->text(), "23:59:59");
    ASSERT_TRUE(SelectRow(*form, "office"));
    EXPECT_EQ(ticked(), "xxxxx--");
    form->ListView1->clearSelection();
    // Clearing the selection empties the form and unlocks the status, leaving no status chosen.
    EXPECT_EQ(ticked(), "-------");
    EXPECT_TRUE(range.edtName->text().isEmpty());
    EXPECT_TRUE(range.cbxStatus->isEnabled());
    EXPECT_EQ(range.cbxStatus->currentIndex(), -1);

    ASSERT_TRUE(SelectRow(*form, "office"));
    // Unticks Friday and ticks Saturday, so the days written become "MON,TUE,WED,THU,SAT".
    range.weekdays[4]->setChecked(false);
    range.weekdays[5]->setChecked(true);
    SetText(*form, "edtStart", "07:30:00");
    Click(*form, "btnSet");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    EXPECT_EQ(Sim().Get(RangeOid(2, "office")), "MON,TUE,WED,THU,SAT");
    EXPECT_EQ(Sim().Get(RangeOid(3, "office")), "07:30:00");
    // A successful Set leaves no row selected.
    EXPECT_FALSE(form->RowSelected());

    ASSERT_TRUE(SelectRow(*form, "backup"));
    Click(*form, "btnDelete");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_FALSE(Exists(Sim(), RangeOid(5, "backup")));
    // Deleting "backup" takes the list from its three rows down to two.
    EXPECT_EQ(form->ListView1->ItemCount(), 2);
    RestartSim();
}

// A slow agent: Refresh is ignored while a walk runs, and a close during it stops the walk
// and frees the window.
TEST_F(TimeWindows, TimeRangeRefreshIsIgnoredWhileAWalkRunsAndACloseEndsIt)
{
    // A 150 ms delay per answer keeps the first walk running long enough for clicks to land during
    // it.
    SimProcess slow({.extraArgs = {"--delay-ms", "150"}});
    ASSERT_TRUE(slow.Start()) << slow.Error().toStdString();
    SessionDefaults.Device.Port = slow.Port();
    DialogRecorder dialogs;
    QPointer<TableForm> form(qobject_cast<TableForm*>(FindDedicatedWindow("TTimeRangeForm")->create(nullptr)));
    form->show();
    ASSERT_TRUE(WaitFor([&] { return form->ListView1->ItemCount() >= 1; }, 20000));
    // The window is not ready while its walk runs.
    ASSERT_FALSE(form->ready());
    const int rows = form->ListView1->ItemCount();
    Click(*form, "btnGet");   // ignored: the walk goes on, the list is not emptied
    EXPECT_GE(form->ListView1->ItemCount(), rows);
    EXPECT_EQ(dialogs.Count(), 0);
    Click(*form, "btnClose");
    // Close stops the walk, and every binding is released before the window is deleted.
    ASSERT_TRUE(WaitFor([&] { return form->BindingCount() == 0; }, 10000));
    delete form.data();
}

// The windows of scalars closed by their Close button while the first read is under way on
// a slow agent: the read stops, the bindings go and the window can be destroyed. The summer
// time window reads synchronously, so its click arrives from inside the read.
TEST_F(TimeWindows, ScalarWindowsClosedDuringASlowReadFreeTheirBindings)
{
    const struct {
        const char* window;
        const char* close;
    } cases[] = {
        {"TCurrentTimeForm", "CloseButton"},
        {"TfrmNetwroktime", "BT_Close"},
        {"TfrmSummerTime", "btnClose"},
        {"TSMTPControlForm", "Button1"},
    };
    // A 300 ms delay per answer keeps the first read under way when the close is clicked 100 ms
    // after the window is shown.
    SimProcess slow({.extraArgs = {"--delay-ms", "300"}});
    ASSERT_TRUE(slow.Start()) << slow.Error().toStdString();
    SessionDefaults.Device.Port = slow.Port();
    DialogRecorder dialogs;
    for (const auto& c : cases) {
        QPointer<DedicatedForm> form(qobject_cast<DedicatedForm*>(FindDedicatedWindow(c.window)->create(nullptr)));
        ASSERT_TRUE(form) << c.window;
        // The timer has the form as its context, so the click is dropped if the form is already
        // gone. It arrives through the event loop, which is how it reaches a synchronous read as
        // well.
        QTimer::singleShot(100, form.data(), [&] { Click(*form, c.close); });
        form->show();
        ASSERT_TRUE(WaitFor([&] { return !form->isVisible(); }, 10000)) << c.window;
        ASSERT_TRUE(WaitFor([&] { return form->BindingCount() == 0; }, 10000)) << c.window << ": bindings kept";
        delete form.data();
        // Deleting the window clears the guarded pointer, so nothing else had taken it over.
        EXPECT_TRUE(form.isNull()) << c.window;
    }
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

} // namespace
