// The Ethernet control and pause windows: the per-port counter panel with its interval
// timer, the pause mode written for the selected port, and Refresh, Stop and Close while
// a walk or the timer runs.
#include "DedicatedWindowHarness.h"

#include "support/DialogRecorder.h"
#include "windows/system/Dot3ControlForm.h"
#include "windows/system/Dot3PauseForm.h"

#include <QTimer>

namespace {

using EtherLikeWindows = SimTest;

QString PauseOid(int column, int port)
{
    return QStringLiteral("1.3.6.1.2.1.10.7.10.1.%1.%2").arg(column).arg(port);
}

QString Value(const PortCounterForm& form, int row)
{
    return form.ListView2->topLevelItem(row)->text(1);
}

template <class W>
W* As(const std::unique_ptr<TableForm>& form)
{
    return qobject_cast<W*>(form.get());
}

// The registered window, shown, without waiting for its first walk.
std::unique_ptr<TableForm> OpenWithoutWaiting(const char* className)
{
    std::unique_ptr<TableForm> form(qobject_cast<TableForm*>(FindDedicatedWindow(QString::fromLatin1(className))->create(nullptr)));
    form->show();
    return form;
}

} // namespace

// Each interval item runs the timer at its period; "none" stops it.
TEST_F(EtherLikeWindows, IntervalSelectorSetsTheTimer)
{
    auto form = OpenTableWindow("Tdot3ControlForm");
    ASSERT_TRUE(form && form->Idle());
    auto* window = As<PortCounterForm>(form);
    const struct {
        const char* item;
        int intervalMs;   // 0: stopped
    } cases[] = {{"2s", 2000}, {"10s", 10000}, {"30s", 30000}, {"1m", 60000}, {"none", 0}};
    for (const auto& c : cases) {
        Choose(*form, "cbxInterval", QString::fromLatin1(c.item));
        EXPECT_EQ(window->Timer1->isActive(), c.intervalMs != 0) << c.item;
        if (c.intervalMs) {
            EXPECT_EQ(window->Timer1->interval(), c.intervalMs) << c.item;
        }
    }
}

// A selected port's counters are read for that port and shown in the Value column; no
// selection empties the column and stops the timer.
TEST_F(EtherLikeWindows, SelectedPortShowsItsCounters)
{
    const struct {
        const char* window;
        const char* port;
        QStringList oids;
    } cases[] = {
        {"Tdot3ControlForm", "14", {"1.3.6.1.2.1.10.7.9.1.2.14"}},
        {"Tdot3PauseForm", "12", {PauseOid(3, 12), PauseOid(4, 12)}},
        {"Tdot3PauseForm", "5", {PauseOid(3, 5), PauseOid(4, 5)}},
    };
    DialogRecorder dialogs;
    for (const auto& c : cases) {
        auto form = OpenTableWindow(c.window);
        ASSERT_TRUE(form && form->Idle()) << c.window;
        auto* window = As<PortCounterForm>(form);
        EXPECT_EQ(form->ListView1->ItemCount(), 28) << c.window;
        QStringList before;
        for (const QString& oid : c.oids)
            before << Stored(Sim(), oid);
        ASSERT_TRUE(SelectRow(*form, QString::fromLatin1(c.port))) << c.window;
        for (int row = 0; row < c.oids.size(); ++row) {
            const qulonglong shown = Value(*window, row).toULongLong();
            EXPECT_GE(shown, before[row].toULongLong()) << c.window << " " << c.port << " row " << row;
            EXPECT_LE(shown, Stored(Sim(), c.oids[row]).toULongLong()) << c.window << " " << c.port << " row " << row;
            EXPECT_FALSE(Value(*window, row).isEmpty()) << c.window << " row " << row;
        }
        if (auto* control = As<Tdot3ControlForm>(form)) {
            EXPECT_TRUE(control->CheckBox1->isChecked()) << "pause is supported";
        }
        Choose(*form, "cbxInterval", QStringLiteral("2s"));
        form->ListView1->clearSelection();
        form->ListView1Click();
        EXPECT_FALSE(window->Timer1->isActive()) << c.window;
        EXPECT_EQ(window->cbxInterval->currentText(), "none") << c.window;
        for (int row = 0; row < c.oids.size(); ++row)
            EXPECT_TRUE(Value(*window, row).isEmpty()) << c.window;
    }
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

// The timer reads the selected port again at every tick; before any row was chosen the
// first tick finds no counters, says so and falls back to "none".
TEST_F(EtherLikeWindows, TimerTicksReadAgainOrResetWithoutAPort)
{
    auto form = OpenTableWindow("Tdot3PauseForm");
    ASSERT_TRUE(form && form->Idle());
    auto* window = As<PortCounterForm>(form);
    DialogRecorder dialogs;
    Choose(*form, "cbxInterval", QStringLiteral("2s"));
    ASSERT_TRUE(WaitFor([&] { return dialogs.Count() > 0; }, 6000));
    EXPECT_EQ(dialogs.LastText(), "Get data not completed.");
    EXPECT_EQ(window->cbxInterval->currentText(), "none");
    EXPECT_FALSE(window->Timer1->isActive());

    dialogs.Clear();
    ASSERT_TRUE(SelectRow(*form, QStringLiteral("12")));
    window->ListView2->topLevelItem(0)->setText(1, QStringLiteral("stale"));
    Choose(*form, "cbxInterval", QStringLiteral("2s"));
    ASSERT_TRUE(WaitFor([&] { return Value(*window, 0) != QLatin1String("stale"); }, 6000));
    EXPECT_EQ(Value(*window, 0).toULongLong() > 0, true);
    EXPECT_TRUE(window->Timer1->isActive());
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

// Set writes the selected port's Admin Mode alone: Operate Mode is read-only on the
// device, a request that carried it would be refused.
TEST_F(EtherLikeWindows, PauseSetWritesAdminModeOfTheSelectedPort)
{
    const struct {
        const char* port;
        const char* mode;
        const char* stored;
    } cases[] = {{"12", "enabledXmitAndRcv", "4"}, {"5", "disabled", "1"}, {"7", "enabledXmit", "2"}};
    DialogRecorder dialogs;
    auto form = OpenTableWindow("Tdot3PauseForm");
    ASSERT_TRUE(form && form->Idle());
    for (const auto& c : cases) {
        const QString operating = Stored(Sim(), PauseOid(2, QString::fromLatin1(c.port).toInt()));
        ASSERT_TRUE(SelectRow(*form, QString::fromLatin1(c.port))) << c.port;
        EXPECT_TRUE(Control<QPushButton>(*form, "btnSet")->isEnabled()) << c.port;
        Choose(*form, "cbxAdminMode", QString::fromLatin1(c.mode));
        Click(*form, "btnSet");
        ASSERT_TRUE(WaitFor([&] { return form->Idle(); })) << c.port;
        EXPECT_EQ(Stored(Sim(), PauseOid(1, QString::fromLatin1(c.port).toInt())), c.stored) << c.port;
        EXPECT_EQ(Stored(Sim(), PauseOid(2, QString::fromLatin1(c.port).toInt())), operating) << c.port;
        EXPECT_EQ(form->ListView1->ItemCount(), 28) << c.port;
    }
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    RestartSim();
}

// Closing while the timer runs stops it and frees the bindings; no tick reaches the
// closed window.
TEST_F(EtherLikeWindows, ClosingWhileTheTimerRunsStopsIt)
{
    for (const char* name : {"Tdot3ControlForm", "Tdot3PauseForm"}) {
        auto form = OpenTableWindow(name);
        ASSERT_TRUE(form && form->Idle()) << name;
        auto* window = As<PortCounterForm>(form);
        DialogRecorder dialogs;
        ASSERT_TRUE(SelectRow(*form, QStringLiteral("3"))) << name;
        Choose(*form, "cbxInterval", QStringLiteral("2s"));
        ASSERT_TRUE(window->Timer1->isActive());
        Click(*form, "btnClose");
        EXPECT_FALSE(window->Timer1->isActive()) << name;
        EXPECT_FALSE(form->isVisible()) << name;
        EXPECT_EQ(form->BindingCount(), 0) << name;
        WaitFor([] { return false; }, 2500);
        EXPECT_EQ(dialogs.Count(), 0) << name << ": " << dialogs.LastText().toStdString();
    }
}

// On a slow agent: Refresh during a walk is ignored, Stop ends a walk early, and Set
// before the walk ended says the data are not complete.
TEST_F(EtherLikeWindows, RefreshStopAndSetDuringAWalk)
{
    SimProcess slow({.extraArgs = {"--delay-ms", "25"}});
    ASSERT_TRUE(slow.Start()) << slow.Error().toStdString();
    SessionDefaults.Device.Port = slow.Port();
    DialogRecorder dialogs;

    auto form = OpenWithoutWaiting("Tdot3PauseForm");
    auto* window = As<Tdot3PauseForm>(form);
    ASSERT_TRUE(WaitFor([&] { return form->Binding() && form->Binding()->busy(); }, 5000));
    // The panel reset of a Refresh would turn the timer off.
    window->Timer1->start(60000);
    Click(*form, "btnGet");
    EXPECT_TRUE(window->Timer1->isActive()) << "Refresh during the first walk was not ignored";
    window->Timer1->stop();
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }, 20000));
    EXPECT_EQ(form->ListView1->ItemCount(), 28);

    Click(*form, "btnGet");
    ASSERT_TRUE(WaitFor([&] { return form->ListView1->ItemCount() >= 2; }, 10000));
    EXPECT_FALSE(form->ready());
    form->ListView1->SetSelected(0);
    window->EditClick();
    EXPECT_EQ(dialogs.LastText(), "Get data not complete");
    Click(*form, "btnStop");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }, 10000));
    EXPECT_LT(form->ListView1->ItemCount(), 28) << "the walk went on after Stop";
    EXPECT_TRUE(form->ready());

    Click(*form, "btnGet");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }, 20000));
    EXPECT_EQ(form->ListView1->ItemCount(), 28);
}
