// The spanning tree windows: switching the protocol on and off, the version and timers
// with their checks, and the progress windows that cover the device's long operations.
#include "DedicatedWindowHarness.h"

#include "support/DialogRecorder.h"
#include "support/WireLog.h"
#include "windows/system/ProgressForm.h"
#include "windows/system/STP_Info.h"
#include "windows/system/SpanningTreeAlgorithmForm.h"

#include <QApplication>
#include <QTimer>

namespace {

using SpanningTreeWindows = SimTest;

const QString kState = VendorOid(QStringLiteral("12.15.1.1.0"));
const QString kVersion = VendorOid(QStringLiteral("12.15.1.2.0"));
const QString kMaxAge = VendorOid(QStringLiteral("12.15.1.3.0"));
const QString kHelloTime = VendorOid(QStringLiteral("12.15.1.4.0"));
const QString kForwardDelay = VendorOid(QStringLiteral("12.15.1.5.0"));

// The main window's record of the protocol version, which the STP window reads and writes.
struct MainWindowStandIn {
    explicit MainWindowStandIn(const QString& version)
    {
        record = new QLabel(version, &window);
        record->setObjectName(QStringLiteral("ST_Version"));
    }
    QWidget window;
    QLabel* record;
};

// A registered window of this area with an owner, shown, once its first reads have ended.
template <class W>
std::unique_ptr<W> OpenUnder(const char* className, QWidget* owner)
{
    const DedicatedWindowInfo* info = FindDedicatedWindow(QString::fromLatin1(className));
    if (!info)
        return nullptr;
    std::unique_ptr<W> form(qobject_cast<W*>(info->create(owner)));
    if (!form)
        return nullptr;
    form->show();
    WaitFor([&] { return form->Idle(); }, 20000);
    return form;
}

// Closes every progress window as soon as it is up (it would stay 30 seconds), noting its
// caption and prompt.
class ProgressCloser {
public:
    ProgressCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* progress = qobject_cast<TProgressForm*>(w);
                if (!progress || !progress->isVisible())
                    continue;
                seen << progress->windowTitle() + QLatin1Char('|') + progress->LB_Prompt->text();
                progress->reject();
            }
        });
        m_timer.start(20);
    }
    QStringList seen;

private:
    QTimer m_timer;
};

} // namespace

// Set by the state chosen and the state read at opening: "disabled" is written at once,
// "enabled" again sends nothing, a change to "enabled" is confirmed and covered by the
// progress window.
TEST_F(SpanningTreeWindows, AlgorithmSetAsksAndCoversOnlyAChangeToEnabled)
{
    const struct {
        const char* what;
        const char* before;    // the device's state when the window opens
        const char* chosen;
        DialogButton answer;
        int questions;
        int progressWindows;
        const char* stored;
        const char* sent;      // the one state written, or null for no write at all
    } cases[] = {
        {"enabled again", "3", "enabled", DialogButton::Ok, 0, 0, "3", nullptr},
        {"disabled", "3", "disabled", DialogButton::Ok, 0, 0, "2", "2"},
        {"disabled again", "2", "disabled", DialogButton::Ok, 0, 0, "2", "2"},
        {"enabling cancelled", "2", "enabled", DialogButton::Cancel, 1, 0, "2", nullptr},
        {"enabling", "2", "enabled", DialogButton::Ok, 1, 1, "3", "3"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Sim().Set(kState, QStringLiteral("i"), QString::fromLatin1(c.before)).Ok()) << c.what;
        auto form = OpenWindow<TSpanningTreeAlgorithmForm>("TSpanningTreeAlgorithmForm");
        ASSERT_TRUE(form && form->Idle()) << c.what;
        EXPECT_EQ(form->lbSTPState->text(), form->ComboBox1->currentText()) << c.what;
        DialogRecorder dialogs(c.answer);
        ProgressCloser progress;
        WireLog wire(Sim());
        Choose(*form, "ComboBox1", QString::fromLatin1(c.chosen));
        Click(*form, "SetButton");
        ASSERT_TRUE(WaitFor([&] { return form->Idle(); })) << c.what;
        const QList<WireLog::Request> sets = wire.Sets();
        if (c.sent) {
            ASSERT_EQ(sets.size(), 1) << c.what << ":\n" << wire.Text().toStdString();
            EXPECT_EQ(sets.front().Oids(), QStringList{kState}) << c.what;
            EXPECT_EQ(sets.front().Value(kState), c.sent) << c.what;
        } else {
            EXPECT_TRUE(sets.isEmpty()) << c.what << ":\n" << wire.Text().toStdString();
        }
        EXPECT_EQ(dialogs.Count(), c.questions) << c.what;
        if (c.questions) {
            EXPECT_EQ(dialogs.LastText(), "To enable STP may take a long time. Do you want to go on?");
        }
        ASSERT_EQ(progress.seen.size(), c.progressWindows) << c.what;
        if (c.progressWindows) {
            EXPECT_EQ(progress.seen.front(), "Enable STP Progress|Enable STP is doing...");
        }
        EXPECT_EQ(Stored(Sim(), kState), c.stored) << c.what;
        // Read again after the click: the selector shows the device's state.
        EXPECT_EQ(form->ComboBox1->currentText(), QLatin1String(c.stored) == "3" ? "enabled" : "disabled") << c.what;
    }
}

// The checks of Set, in their order, and what passes them: refused settings send nothing
// and say why in the status line.
TEST_F(SpanningTreeWindows, SettingsChecksRefuseOrWrite)
{
    const struct {
        const char* what;
        const char* version;
        const char* maxAge;
        const char* hello;
        const char* forwardDelay;
        const char* maxHops;
        const char* refusal;   // null: written
    } cases[] = {
        {"no max age", "rstp", "", "200", "1500", "20", "Don't Leave Empty Fileds !"},
        {"no max hops", "rstp", "2000", "200", "1500", "", "Don't Leave Empty Fileds !"},
        {"no hello time", "rstp", "2000", "", "1500", "20", "Don't Leave Empty Fileds !"},
        {"2 x 1000 - 200 below 2000", "rstp", "2000", "200", "1000", "20", "Data Error !"},
        {"2 x 1100 - 200 equal to 2000", "rstp", "2000", "200", "1100", "20", nullptr},
        {"600 equal to 2 x (200 + 100)", "rstp", "600", "200", "400", "20", nullptr},
        {"no hello time under mstp", "mstp", "1800", "", "1200", "20", nullptr},
    };
    MainWindowStandIn main(QStringLiteral("rstp"));
    for (const auto& c : cases) {
        const QString maxAgeBefore = Stored(Sim(), kMaxAge);
        const QString helloBefore = Stored(Sim(), kHelloTime);
        main.record->setText(Stored(Sim(), kVersion) == "2" ? QStringLiteral("mstp") : QStringLiteral("rstp"));
        auto form = OpenUnder<TSTP_Info>("TSTP_Info", &main.window);
        ASSERT_TRUE(form && form->Idle()) << c.what;
        DialogRecorder dialogs;
        ProgressCloser progress;
        Choose(*form, "Combo_STPVersion", QString::fromLatin1(c.version));
        form->Combo_STPVersionChange();
        SetText(*form, "ET_AgingTime", QString::fromLatin1(c.maxAge));
        SetText(*form, "ET_HelloTime", QString::fromLatin1(c.hello));
        SetText(*form, "ET_ForwardDelay", QString::fromLatin1(c.forwardDelay));
        SetText(*form, "ET_Priority", QString::fromLatin1(c.maxHops));
        Click(*form, "BT_Set");
        ASSERT_TRUE(WaitFor([&] { return form->Idle(); })) << c.what;
        EXPECT_EQ(dialogs.Count(), 0) << c.what << ": " << dialogs.LastText().toStdString();
        if (c.refusal) {
            EXPECT_EQ(form->StatusText(), c.refusal) << c.what;
            EXPECT_EQ(Stored(Sim(), kMaxAge), maxAgeBefore) << c.what << ": something was sent";
            continue;
        }
        EXPECT_EQ(Stored(Sim(), kMaxAge), c.maxAge) << c.what << ": " << form->StatusText().toStdString();
        EXPECT_EQ(Stored(Sim(), kForwardDelay), c.forwardDelay) << c.what;
        EXPECT_EQ(Stored(Sim(), kHelloTime), *c.hello ? QString::fromLatin1(c.hello) : helloBefore) << c.what;
        EXPECT_EQ(main.record->text(), c.version) << c.what;
    }
    RestartSim();
}

// A version change is covered by the progress window only while the protocol runs.
TEST_F(SpanningTreeWindows, VersionChangeShowsProgressOnlyWhileEnabled)
{
    const struct {
        const char* state;
        int progressWindows;
    } cases[] = {{"3", 1}, {"2", 0}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Sim().Set(kState, QStringLiteral("i"), QString::fromLatin1(c.state)).Ok());
        ASSERT_TRUE(Sim().Set(kVersion, QStringLiteral("i"), QStringLiteral("1")).Ok());
        MainWindowStandIn main(QStringLiteral("rstp"));
        auto form = OpenUnder<TSTP_Info>("TSTP_Info", &main.window);
        ASSERT_TRUE(form && form->Idle()) << c.state;
        ProgressCloser progress;
        Choose(*form, "Combo_STPVersion", QStringLiteral("stp"));
        form->Combo_STPVersionChange();
        Click(*form, "BT_Set");
        ASSERT_TRUE(WaitFor([&] { return form->Idle(); })) << c.state;
        ASSERT_EQ(progress.seen.size(), c.progressWindows) << c.state;
        if (c.progressWindows) {
            EXPECT_EQ(progress.seen.front(), "Set STP Progress|Change STP Version is doing...");
        }
        EXPECT_EQ(Stored(Sim(), kVersion), "0") << c.state;
        EXPECT_EQ(main.record->text(), "stp") << c.state;
    }
    RestartSim();
}

// Hello Time is not the device's to keep under MSTP: off and empty; another version puts
// the default back.
TEST_F(SpanningTreeWindows, HelloTimeFollowsTheVersion)
{
    MainWindowStandIn main(QStringLiteral("mstp"));
    auto form = OpenUnder<TSTP_Info>("TSTP_Info", &main.window);
    ASSERT_TRUE(form && form->Idle());
    EXPECT_FALSE(form->ET_HelloTime->isEnabled());
    EXPECT_TRUE(form->ET_HelloTime->text().isEmpty());
    Choose(*form, "Combo_STPVersion", QStringLiteral("rstp"));
    form->Combo_STPVersionChange();
    EXPECT_TRUE(form->ET_HelloTime->isEnabled());
    EXPECT_EQ(form->ET_HelloTime->text(), "200");
    Choose(*form, "Combo_STPVersion", QStringLiteral("mstp"));
    form->Combo_STPVersionChange();
    EXPECT_FALSE(form->ET_HelloTime->isEnabled());
    EXPECT_TRUE(form->ET_HelloTime->text().isEmpty());
    // Refresh keeps it so while the record says mstp.
    Click(*form, "BT_Get");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_FALSE(form->ET_HelloTime->isEnabled());
    EXPECT_TRUE(form->ET_HelloTime->text().isEmpty());
}
