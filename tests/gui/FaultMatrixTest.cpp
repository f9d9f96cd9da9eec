// The module against an agent with one fault at a time: the main window (device-wide
// states, front panel) and one generated table view. For every fault: no crash, no
// request waits longer than its time-out and retry, the window answers throughout, the
// status lines show the catalog's text for the failure, and once the fault is gone the
// window works again.
#include "MainWindowHarness.h"

#include "binding/KvSNMPRequest2Leds.h"
#include "platform/StatusBar.h"
#include "snmp/Engine.h"
#include "support/DialogRecorder.h"
#include "support/TestSession.h"
#include "views/ConfigFormUnit.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

constexpr int kTimeoutCs = 50;                    // short time-outs keep the matrix quick
constexpr int kTimeoutMs = kTimeoutCs * 10;
constexpr int kRequestBudgetMs = kTimeoutMs * 2;  // time-out x (retries + 1)
constexpr int kSlackMs = 400;                     // a loaded machine's share on top

const QString kTimedOut = QStringLiteral("(SNMPClass) SNMP request timed out!");
const QString kOk = QStringLiteral("Ok!");
const char* const kView = "TrustedHostTable1";
const QString kIpColumn = QStringLiteral(TRX_VENDOR_ARC ".12.1.2.10.1.1.2");

enum class Agent {
    Faulty,       // answers with the fault switches until they are taken away
    Stopped,      // stopped once the window has started, started again on the same port
    Unreachable,  // nothing listens at first; the agent starts there afterwards
};

struct FaultCase {
    const char* name;
    QStringList faults;          // trxsim's fault switches
    Agent agent = Agent::Faulty;
    SimV3User user {};           // the module's SNMPv3 user; no name: SNMPv2c
    QStringList startTexts;      // status panel 0 after the first reads ("": no error)
    QStringList viewTexts;       // the view's status line after its read
    int rowsAtMost = -1;         // the view shows no more rows than this (-1: any)
    // The credentials were wrong: the window works in a new run with the right ones.
    const SimV3User* rightUser = nullptr;
};

// The case's name in test output.
void PrintTo(const FaultCase& c, std::ostream* out)
{
    *out << c.name;
}

SimV3User WithAuthPassword(SimV3User user, const char* password)
{
    user.authPassword = password;
    return user;
}

SimV3User WithPrivPassword(SimV3User user, const char* password)
{
    user.privPassword = password;
    return user;
}

SimV3User Named(SimV3User user, const char* name)
{
    user.name = name;
    return user;
}

// The view's status line, once its read has ended.
QString ViewStatus(TConfigForm* view)
{
    if (!view->ActiveBinding() || view->ActiveBinding()->busy())
        return QString();
    for (StatusBar* bar : view->findChildren<StatusBar*>()) {
        if (bar->SimpleText().startsWith(QLatin1String("Get: ")))
            return bar->SimpleText();
    }
    return QString();
}

int ViewRows(TConfigForm* view)
{
    for (QTreeWidget* list : view->findChildren<QTreeWidget*>()) {
        if (list->isVisible())
            return list->topLevelItemCount();
    }
    return -1;
}

// "Get: TEXT ..." for one of the texts.
bool SaysOneOf(const QString& line, const QStringList& texts)
{
    for (const QString& text : texts) {
        if (line.startsWith(QStringLiteral("Get: ") + text))
            return true;
    }
    return false;
}

// Status panel 0 holds one of the texts, "" standing for no error (nothing, or the LED
// binding's own line of a read that went well).
bool PanelSaysOneOf(const QString& panel, const QStringList& texts)
{
    const bool noError = panel.isEmpty() || panel.startsWith(QLatin1String("Get: Ok!"));
    return texts.contains(noError ? QString() : panel);
}

class FaultMatrix : public ::testing::TestWithParam<FaultCase> {
protected:
    void SetUp() override
    {
        EnsureTestSession();
        m_saved = SessionDefaults;
    }
    void TearDown() override { SessionDefaults = m_saved; }

    // A module run: the window made, then shown with short time-outs (measured from there
    // on) until its first reads have ended.
    std::unique_ptr<TMainForm> StartModule(quint16 port, const SimV3User& user)
    {
        m_agent.reset();  // the last run's store is put back first
        m_agent = std::make_unique<AgentSetup>(port, user.name ? &user : nullptr);
        auto form = std::make_unique<TMainForm>(m_agent->Arguments());
        SessionDefaults.Timeout = kTimeoutCs;
        m_gaps.Reset();
        SnmpEngine::ResetLongestWait();
        form->show();
        EXPECT_TRUE(WaitFor([&] { return FirstReadsEnded(*form); }, 20000)) << "the first reads did not end";
        return form;
    }

    // Opens the view and runs the step each time a read of it has ended; the step returns
    // true to close the view, false after starting another read.
    void WithView(TMainForm& form, const std::function<bool(TConfigForm*, const QString&)>& step)
    {
        bool opened = false;
        ModalStepper driver(
            [&](QDialog* window) {
                auto* view = qobject_cast<TConfigForm*>(window);
                if (!view)
                    return true;
                opened = true;
                const QString status = ViewStatus(view);
                return !status.isEmpty() && step(view, status);
            },
            30000);
        form.menuItem(kView)->trigger();
        EXPECT_TRUE(opened);
        EXPECT_TRUE(driver.Done()) << "the view did not end its read";
    }

    // The view reads again; its status line is cleared first so that the next is new.
    static void ReadAgain(TConfigForm* view)
    {
        for (StatusBar* bar : view->findChildren<StatusBar*>())
            bar->SetSimpleText(QString());
        view->findChild<QPushButton*>("btnRefresh")->click();
    }

    // The whole window works: the view reads its rows, and the front panel (built anew
    // when asked) reads its state and starts its LEDs, all without an error.
    void ExpectWorking(TMainForm& form, DialogRecorder& dialogs, bool refreshPanel)
    {
        WithView(form, [&](TConfigForm* view, const QString& status) {
            EXPECT_TRUE(status.startsWith("Get: Ok!")) << status.toStdString();
            EXPECT_GT(ViewRows(view), 0);
            return true;
        });
        if (refreshPanel) {
            dialogs.Answer(DialogButton::Ok);
            form.menuItem("Refresh1")->trigger();
        }
        ASSERT_TRUE(WaitFor([&] { return FirstReadsEnded(form); }, 10000));
        TPanelTRX5504LForm* panel = form.currentPanel();
        ASSERT_TRUE(WaitFor([&] { return panel->ledBinding() && !panel->ledBinding()->busy(); }, 10000))
            << form.StatusPanel0()->text().toStdString();
        EXPECT_TRUE(panel->Timer1->isActive());
        EXPECT_TRUE(form.StatusPanel0()->text().startsWith("Get: Ok! Request: Led Status."))
            << form.StatusPanel0()->text().toStdString();
        EXPECT_EQ(form.ST_RmonState()->text(), "enabled");
    }

    // What the window did against the fault, measured since its run started.
    void ExpectLiveAndBounded(const char* when)
    {
        EXPECT_LT(m_gaps.Longest(), kTimeoutMs) << "the window froze " << when;
        EXPECT_LE(SnmpEngine::LongestWaitMs(), kRequestBudgetMs + kSlackMs) << "a request waited too long " << when;
    }

    EventLoopGaps m_gaps;

private:
    KvSNMPSessionDefaults m_saved;
    std::unique_ptr<AgentSetup> m_agent;
};

TEST_P(FaultMatrix, FailsVisiblyStaysLiveAndRecovers)
{
    const FaultCase& c = GetParam();
    QStringList users;
    for (const SimV3User& u : {SimUsers::Md5Des, SimUsers::ShaDes})
        users << u.Switch();
    // An engine of its own: the restarted one counts a boot more than any other agent of
    // the same engine ID started in this minute, which a manager rightly refuses to go
    // back from, and the cases may share a process.
    const QStringList engine = {"--engine-id",
                                QCryptographicHash::hash(c.name, QCryptographicHash::Md5).toHex()};
    SimProcess sim({.users = users, .extraArgs = engine + (c.agent == Agent::Faulty ? c.faults : QStringList())});
    ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
    const quint16 port = sim.Port();
    if (c.agent == Agent::Unreachable)
        sim.Stop();  // the port stays unanswered until the agent starts there again

    DialogRecorder dialogs;
    auto form = StartModule(port, c.user);
    EXPECT_TRUE(PanelSaysOneOf(form->StatusPanel0()->text(), c.startTexts)) << form->StatusPanel0()->text().toStdString();
    if (c.agent == Agent::Stopped) {
        const auto pause = m_gaps.Paused();
        sim.Stop();
    }

    // The view against the fault; then, in the same run, against the agent as it should
    // be (the fault switches off, the agent back, or there at last), read again.
    const bool sameRun = c.rightUser == nullptr;
    int reads = 0;
    WithView(*form, [&](TConfigForm* view, const QString& status) {
        if (++reads == 1) {
            EXPECT_TRUE(SaysOneOf(status, c.viewTexts)) << status.toStdString();
            if (c.rowsAtMost >= 0) {
                EXPECT_LE(ViewRows(view), c.rowsAtMost);
            }
            ExpectLiveAndBounded("against the fault");
            if (!sameRun)
                return true;
            {
                const auto pause = m_gaps.Paused();
                EXPECT_TRUE(sim.Restart(engine)) << sim.Error().toStdString();
            }
            ReadAgain(view);
            return false;
        }
        EXPECT_TRUE(status.startsWith("Get: Ok!")) << "after the fault: " << status.toStdString();
        EXPECT_GT(ViewRows(view), 0);
        return true;
    });
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();

    if (!sameRun) {
        form.reset();
        form = StartModule(port, *c.rightUser);
        EXPECT_TRUE(PanelSaysOneOf(form->StatusPanel0()->text(), {QString()})) << form->StatusPanel0()->text().toStdString();
    }
    ExpectWorking(*form, dialogs, sameRun);
    ExpectLiveAndBounded("once the fault was gone");
}

const QStringList kNoError = {QString()};

INSTANTIATE_TEST_SUITE_P(Faults, FaultMatrix, ::testing::Values(
    FaultCase{"DelayBeyondTheTimeOut", {"--delay-ms", "1500"}, Agent::Faulty, {}, {kTimedOut}, {kTimedOut}},
    // A dropped request is sent again; whether the retry is dropped too depends on what
    // else the window asks meanwhile.
    FaultCase{"DropEverySecondRequest", {"--drop-every", "2"}, Agent::Faulty, {}, {QString(), kTimedOut},
              {kOk, kTimedOut}},
    FaultCase{"RepeatedOid", {"--repeat-oid"}, Agent::Faulty, {}, kNoError, {"OID not increasing!"}},
    FaultCase{"WrongType", {"--wrong-type", kIpColumn}, Agent::Faulty, {}, kNoError, {"Bad SNMP syntax!"}},
    FaultCase{"EndOfViewInsideTheTable", {"--end-of-view", kIpColumn + ".2"}, Agent::Faulty, {}, kNoError, {kOk}, 1},
    FaultCase{"AgentRestartedOnTheSamePort", {}, Agent::Stopped, {}, kNoError, {kTimedOut}},
    FaultCase{"AgentRestartedWithNewEngineBoots", {}, Agent::Stopped, SimUsers::Md5Des, kNoError, {kTimedOut}},
    FaultCase{"UnreachablePort", {}, Agent::Unreachable, {}, {kTimedOut}, {kTimedOut}},
    FaultCase{"WrongAuthenticationPassword", {}, Agent::Faulty, WithAuthPassword(SimUsers::ShaDes, "not-the-password"),
              {"(SNMPv3USM) Authentication failure!"}, {"(SNMPv3USM) Authentication failure!"}, -1,
              &SimUsers::ShaDes},
    FaultCase{"WrongPrivacyPassword", {}, Agent::Faulty, WithPrivPassword(SimUsers::Md5Des, "not-the-password"),
              {kTimedOut}, {kTimedOut}, -1, &SimUsers::Md5Des},
    FaultCase{"UnknownUser", {}, Agent::Faulty, Named(SimUsers::Md5Des, "nobody"),
              {"(SNMPv3USM) Unknown SecurityName!"}, {"(SNMPv3USM) Unknown SecurityName!"}, -1, &SimUsers::Md5Des}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

} // namespace
