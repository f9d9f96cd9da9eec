/*
 * Tests the main window against an SNMP simulator. Each test writes agent settings with
 * AgentSetup, builds TMainForm from their command line, shows it, then checks the menus, the
 * status texts, the embedded panel and what the simulator received. ShowAndActivate waits until
 * the panel, RMON-state and STP-version bindings are idle. DialogRecorder captures message boxes
 * and answers them with a preset button, while ModalStepper and ModalDriver act on modal views.
 * The MainForm fixture writes the RMON state back after every test, and ViewerEntries points PATH
 * at scripts that record their arguments.
 */
#include "MainWindowHarness.h"
#include "ViewTestDriver.h"

#include "app/AboutUnit.h"
#include "app/DeviceActions.h"
#include "binding/KvSNMPRequest2Leds.h"
#include "platform/Paths.h"
#include "platform/StatusBar.h"
#include "snmp/Engine.h"
#include "snmp/SessionDefaults.h"
#include "support/DialogRecorder.h"
#include "views/ConfigFormUnit.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// RMON state object; the tests read value 3 as "enabled" and 2 as "disabled" (see the test that
// writes 2 and expects 3 after the view sets "enabled").
const QString kRmonState = QStringLiteral(TRX_VENDOR_ARC ".11.113.1.4.2.1.2.16.0");
// Menu entries whose enabled state follows the RMON state read at activation.
const char* const kRmonEntries[] = {"Statistics1", "History1", "AlarmEvent1"};

class MainForm : public SimTest {
protected:
    // Writes 3 unconditionally, so a failed test that left 2 cannot grey the RMON entries of the
    // next test.
    void TearDown() override
    {
        // The tests that switch RMON off put it back.
        Sim().Set(kRmonState, QStringLiteral("i"), QStringLiteral("3"));
        SimTest::TearDown();
    }
};

TEST_F(MainForm, ReadsTheDeviceStatesAndEnablesSnmpV3OnlyForSnmpV3)
{
    struct Case {
        const SimV3User* user;
        bool v3Enabled;
    };
    // A null user means SNMPv2c, which AgentSetup writes as version 1; each v3 user gives version
    // 3 and an enabled VACM1 menu.
    for (const Case& c : {Case{nullptr, false}, Case{&SimUsers::Md5Des, true}, Case{&SimUsers::ShaAuth, true}}) {
        AgentSetup agent(Sim().Port(), c.user);
        DialogRecorder dialogs;
        TMainForm form(agent.Arguments());
        const std::string what = c.user ? c.user->name : "SNMPv2c";
        EXPECT_EQ(SessionDefaults.Security.Version, c.user ? 3 : 1) << what;
        EXPECT_EQ(form.menu("VACM1")->menuAction()->isEnabled(), c.v3Enabled) << what;
        // Before show the label still holds its object name as text, so the constructor reads
        // nothing.
        EXPECT_EQ(form.ST_RmonState()->text(), "ST_RmonState") << "nothing read before the window is shown";
        ASSERT_TRUE(ShowAndActivate(form)) << what;
        EXPECT_EQ(form.ST_RmonState()->text(), "enabled") << what;
        EXPECT_EQ(form.ST_Version()->text(), "rstp") << what;
        const QString status = form.StatusPanel0()->text();
        // The LED read may not have reported when the first reads end, so an empty status line is
        // accepted as well.
        EXPECT_TRUE(status.isEmpty() || status.startsWith("Get: Ok! Request: Led Status.")) << status.toStdString();
        EXPECT_EQ(dialogs.Count(), 0) << what;
    }
}

TEST_F(MainForm, FirstActivationEmbedsThePanelAndSizesTheWindowAroundIt)
{
    AgentSetup agent(Sim().Port());
    DialogRecorder dialogs;
    TMainForm form(agent.Arguments());
    EXPECT_EQ(form.windowTitle(), "127.0.0.1");
    EXPECT_EQ(form.currentPanel(), nullptr) << "not before the first activation";
    ASSERT_TRUE(ShowAndActivate(form));
    TPanelTRX5504LForm* panel = form.currentPanel();
    EXPECT_EQ(form.panelWindows(), QList<TPanelTRX5504LForm*>{panel});
    EXPECT_TRUE(form.ScrollBox1()->isAncestorOf(panel));
    EXPECT_EQ(panel->pos(), QPoint(0, 0));
    EXPECT_TRUE(panel->isVisible());
    // 798 by 132 is the client area fitted around the panel at its origin; other tests check it
    // stays so after a refresh and a long status text.
    EXPECT_EQ(form.ClientSize(), QSize(798, 132));
    EXPECT_EQ(form.statusBar1()->height(), 20);
    // An active Timer1 means the panel's periodic polling has started.
    EXPECT_TRUE(panel->Timer1->isActive());
    // Later activations add nothing.
    form.hide();
    form.show();
    ProcessMessages();
    EXPECT_EQ(form.panelWindows().size(), 1);
    EXPECT_EQ(dialogs.Count(), 0);
}

TEST_F(MainForm, HasTheTwelveTopLevelEntriesInOrder)
{
    AgentSetup agent(Sim().Port());
    TMainForm form(agent.Arguments());
    QStringList captions;
    QStringList names;
    for (QAction* a : form.menuBar()->actions()) {
        captions << a->text();
        names << a->objectName();
    }
    EXPECT_EQ(captions, QStringList({"Basic Configuration", "RMON", "Bridge", "VLAN", "SNMP V3", "Security",
                                     "Layer 2", "Layer 3", "Single IP", "Tools", "Help", "Refresh"}));
    EXPECT_EQ(names.at(4), "VACM1");
    EXPECT_EQ(names.last(), "Refresh1");
    EXPECT_EQ(form.menuBar()->objectName(), "MainMenu1");
}

TEST_F(MainForm, RmonDisabledGreysTheViewerEntriesUntilRmonControlEnablesIt)
{
    // Written before the form is built, because the state is read at first activation.
    ASSERT_TRUE(Sim().Set(kRmonState, "i", "2").Ok());
    AgentSetup agent(Sim().Port());
    DialogRecorder dialogs;
    TMainForm form(agent.Arguments());
    ASSERT_TRUE(ShowAndActivate(form));
    EXPECT_EQ(form.ST_RmonState()->text(), "disabled");
    for (const char* name : kRmonEntries) {
        ASSERT_NE(form.menuItem(name), nullptr) << name;
        EXPECT_FALSE(form.menuItem(name)->isEnabled()) << name;
    }

    QString caption;
    int stage = 0;
    // Runs every 10 ms while a modal window is open. A view without these two controls is closed
    // at once. At stage 0 it returns false until the read has ended, so it is retried on the next
    // tick, then sets "enabled" and returns true so the stepper closes the view.
    ModalStepper driver([&](QDialog* view) {
        caption = view->windowTitle();
        auto* state = view->findChild<QComboBox*>("cbxRow0");
        auto* set = view->findChild<QPushButton*>("btnSetChecked");
        if (!state || !set)
            return true;
        if (stage == 0) {
            // The view reads when shown (the combo box shows "disabled" before as well):
            // its status line tells when the read has ended.
            auto* config = qobject_cast<TConfigForm*>(view);
            const auto read = [&] {
                for (StatusBar* bar : view->findChildren<StatusBar*>()) {
                    if (bar->SimpleText().startsWith("Get:"))
                        return true;
                }
                return false;
            };
            // Busy binding or no "Get:" status yet means the view's own read is still running, and
            // changing the combo box now could be overwritten by it.
            if (!config || !config->ActiveBinding() || config->ActiveBinding()->busy() || !read())
                return false;
            EXPECT_EQ(state->currentText(), "disabled");
            EXPECT_EQ(set->text(), "Set");
            state->setCurrentIndex(state->findText("enabled"));
            set->click();
            stage = 1;
        }
        return true;
    });
    // Trigger blocks in the modal view until the stepper closes it.
    form.menuItem("RMONControl1")->trigger();
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(stage, 1);
    EXPECT_EQ(caption, "RMON State: 127.0.0.1");
    EXPECT_EQ(form.viewTitle, "RMON State");
    EXPECT_EQ(Sim().Get(kRmonState), "3");
    EXPECT_EQ(form.ST_RmonState()->text(), "enabled");
    for (const char* name : kRmonEntries)
        EXPECT_TRUE(form.menuItem(name)->isEnabled()) << name;
}

TEST_F(MainForm, RefreshAnsweredCancelChangesNothingAndOkBuildsANewPanel)
{
    AgentSetup agent(Sim().Port());
    DialogRecorder dialogs;
    TMainForm form(agent.Arguments());
    ASSERT_TRUE(ShowAndActivate(form));
    // QPointer turns null when the panel is deleted, which is how the refresh is shown to free the
    // old one.
    QPointer<TPanelTRX5504LForm> first = form.currentPanel();

    // Every following question is answered with this button until Answer is called again.
    dialogs.Answer(DialogButton::Cancel);
    form.menuItem("Refresh1")->trigger();
    ASSERT_EQ(dialogs.Count(), 1);
    EXPECT_EQ(dialogs.LastText(), "Refresh panel may take a long time. Are you sure?");
    EXPECT_EQ(dialogs.Seen().back().buttons, DialogButtons::OkCancel);
    EXPECT_EQ(form.currentPanel(), first.data());
    EXPECT_EQ(form.panelWindows().size(), 1);

    dialogs.Answer(DialogButton::Ok);
    form.menuItem("Refresh1")->trigger();
    EXPECT_EQ(dialogs.Count(), 2);
    EXPECT_TRUE(first.isNull()) << "the old panel is freed";
    ASSERT_NE(form.currentPanel(), nullptr);
    EXPECT_EQ(form.panelWindows().size(), 1);
    EXPECT_EQ(form.currentPanel()->pos(), QPoint(0, 0));
    EXPECT_EQ(form.ClientSize(), QSize(798, 132));
    // The new panel starts Timer1 only after its first read, so this is waited for rather than
    // checked at once.
    EXPECT_TRUE(WaitFor([&] { return form.currentPanel()->Timer1->isActive(); }, 10000)) << "after its first read";
}

TEST_F(MainForm, RebootAnsweredNoSendsNothingAndYesOneWarmStart)
{
    AgentSetup agent(Sim().Port());
    DialogRecorder dialogs;
    TMainForm form(agent.Arguments());
    // Counts simulator log lines holding " reboot "; the baseline is taken first since the log may
    // already hold earlier entries.
    const auto reboots = [] {
        int n = 0;
        for (const QString& line : Sim().ActionLog())
            n += line.contains(" reboot ") ? 1 : 0;
        return n;
    };
    const int before = reboots();

    dialogs.Answer(DialogButton::No);
    form.menuItem("Reboot1")->trigger();
    ASSERT_EQ(dialogs.Count(), 1);
    EXPECT_EQ(dialogs.LastText(), "Are you sure to reboot the device?");
    EXPECT_EQ(dialogs.LastTitle(), "Reboot");
    EXPECT_EQ(dialogs.Seen().back().buttons, DialogButtons::YesNo);
    EXPECT_EQ(reboots(), before);

    dialogs.Answer(DialogButton::Yes);
    form.menuItem("Reboot1")->trigger();
    EXPECT_EQ(dialogs.Count(), 2) << "nothing is shown after the write";
    ASSERT_EQ(reboots(), before + 1);
    // The Yes answer writes 3 to the reboot object, as the simulator logs it.
    EXPECT_TRUE(Sim().ActionLog().last().endsWith(" reboot 3")) << Sim().ActionLog().last().toStdString();
}

TEST(MainFormReboot, ReturnsWithinTheTimeOutWhenTheAgentNeverAnswers)
{
    // Answers Yes to every question; Clear drops anything recorded while the form was built.
    DialogRecorder dialogs(DialogButton::Yes);
    TMainForm form({});  // the built-in agent address, where nothing answers
    dialogs.Clear();
    const auto start = TickCount();
    form.menuItem("Reboot1")->trigger();
    // 5 s and one retry at most.
    EXPECT_LT(TickCount() - start, 11000);
    EXPECT_EQ(dialogs.Count(), 1) << "only the question";
}

// Viewer programs stand in as scripts that record their arguments.
class ViewerEntries : public MainForm {
protected:
    // PATH is replaced by the temporary directory alone, so only scripts installed there are found
    // as viewers.
    void SetUp() override
    {
        MainForm::SetUp();
        m_path = qgetenv("PATH");
        qputenv("PATH", m_bin.path().toUtf8());
    }
    void TearDown() override
    {
        qputenv("PATH", m_path);
        MainForm::TearDown();
    }
    // The script writes each argument followed by '|' to "<program>.args" beside itself, then
    // exits.
    void InstallViewer(const QString& program)
    {
        QFile script(m_bin.filePath(program));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.args\"\n");
        script.close();
        // Without the owner execute bit the viewer could not be started.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Empty while the script has not run yet, which is what the test polls for.
    QString RecordedArguments(const QString& program) const
    {
        QFile f(m_bin.filePath(program + ".args"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir m_bin;
    QByteArray m_path;
};

TEST_F(ViewerEntries, StartTheViewerWithTheAgentSettings)
{
    InstallViewer("Rmon");
    AgentSetup agent(Sim().Port());
    DialogRecorder dialogs;
    TMainForm form(agent.Arguments());
    form.menuItem("AlarmEvent1")->trigger();
    ASSERT_TRUE(WaitFor([&] { return !RecordedArguments("Rmon").isEmpty(); }, 10000));
    // The viewer gets the agent arguments unchanged, then /T naming the viewer entry chosen.
    EXPECT_EQ(RecordedArguments("Rmon"), "/I127.0.0.1|/Rpublic|/Wprivate|/TRmon_AlarmEvent|");
    EXPECT_EQ(form.StatusPanel0()->text(), "");
}

TEST_F(ViewerEntries, MissingViewerIsReportedInStatusPanel0)
{
    AgentSetup agent(Sim().Port());
    DialogRecorder dialogs;
    TMainForm form(agent.Arguments());
    // This entry starts the program "MIB", which no test installs.
    form.menuItem("IFTable1")->trigger();
    EXPECT_EQ(form.StatusPanel0()->text(), "Cannot find the program \"MIB\".");
    EXPECT_EQ(dialogs.Count(), 0);
}

TEST(MainFormUnreachable, StillShowsThePanelAndPutsTheErrorIntoStatusPanel0)
{
    // Port 9 has no listener here, so every read times out.
    AgentSetup agent(9);  // nothing listens there
    DialogRecorder dialogs;
    TMainForm form(agent.Arguments());
    EXPECT_EQ(form.StatusPanel0()->text(), "") << "nothing read before the window is shown";
    // 30 s instead of the usual 15, since each first read must time out.
    ASSERT_TRUE(ShowAndActivate(form, 30000));
    const QString error = form.StatusPanel0()->text();
    EXPECT_EQ(error, "(SNMPClass) SNMP request timed out!");
    EXPECT_EQ(form.ST_RmonState()->text(), "ST_RmonState") << "keeps its form text";
    EXPECT_EQ(form.ST_Version()->text(), "ST_Version") << "keeps its form text";
    TPanelTRX5504LForm* panel = form.currentPanel();
    EXPECT_TRUE(panel->isVisible());
    // After a failed read neither the polling timer nor the LED binding is created.
    EXPECT_FALSE(panel->Timer1->isActive());
    EXPECT_EQ(panel->ledBinding(), nullptr);
    for (const char* name : kRmonEntries)
        EXPECT_TRUE(form.menuItem(name)->isEnabled()) << "design-time state: " << name;
    EXPECT_EQ(dialogs.Count(), 0);
    // A long message never widens the window.
    form.ShowStatusError(QString(400, QLatin1Char('x')));
    ProcessMessages();
    EXPECT_EQ(form.ClientSize(), QSize(798, 132));
}

// An agent that answers late (a switch that reboots): the window is painted before
// anything is read, and it keeps answering while its first reads wait for the agent.
TEST(MainFormSlowAgent, IsPaintedBeforeItsFirstReadAndNeverFreezes)
{
    // The simulator delays each answer by 3000 ms, longer than the read time-out.
    SimProcess sim({.extraArgs = {"--delay-ms", "3000"}});
    ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
    AgentSetup agent(sim.Port());
    DialogRecorder dialogs;
    auto start = TickCount();
    TMainForm form(agent.Arguments());
    // Construction under 1 s shows it sent no blocking read to the delayed agent.
    EXPECT_LT(TickCount() - start, 1000) << "start-up waited for the agent";
    EXPECT_EQ(SnmpEngine::Outstanding(), 0);

    // Records SnmpEngine::Outstanding at the first paint of the form or any descendant; -1 means
    // not painted yet, and returning false lets every paint go through.
    struct FirstPaint : QObject {
        TMainForm* form = nullptr;
        int outstanding = -1;  // requests on their way when the window was first painted
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* w = qobject_cast<QWidget*>(watched);
            if (event->type() == QEvent::Paint && outstanding < 0 && w && (w == form || form->isAncestorOf(w)))
                outstanding = SnmpEngine::Outstanding();
            return false;
        }
    } firstPaint;
    firstPaint.form = &form;
    qApp->installEventFilter(&firstPaint);
    // Longest gap between event loop turns; under 500 ms shows the window kept handling events
    // while reads waited.
    EventLoopGaps gaps;
    form.show();
    // Every first read times out: 1 s, one retry.
    ASSERT_TRUE(WaitFor([&] { return FirstReadsEnded(form); }, 15000));
    qApp->removeEventFilter(&firstPaint);
    EXPECT_EQ(firstPaint.outstanding, 0) << "read before the window was painted";
    EXPECT_LT(gaps.Longest(), 500) << "the window froze";
    EXPECT_EQ(form.StatusPanel0()->text(), "(SNMPClass) SNMP request timed out!");
    EXPECT_EQ(dialogs.Count(), 0);
}

TEST(MainFormClose, WaitsForAnOutstandingLedReadAndEndsCleanly)
{
    // A 600 ms delay keeps the LED read outstanding when close is called.
    SimProcess sim({.extraArgs = {"--delay-ms", "600"}});
    ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
    AgentSetup agent(sim.Port());
    DialogRecorder dialogs;
    auto form = std::make_unique<TMainForm>(agent.Arguments());
    ASSERT_TRUE(ShowAndActivate(*form));
    QPointer<TPanelTRX5504LForm> panel = form->currentPanel();
    ASSERT_NE(panel->ledBinding(), nullptr);
    // Waits until the first LED read has ended, so the read started next is the only one
    // outstanding.
    ASSERT_TRUE(WaitFor([&] { return !panel->ledBinding()->busy(); }, 10000));
    panel->ledBinding()->ReadVariables();
    ASSERT_TRUE(panel->ledBinding()->busy());
    const auto start = TickCount();
    form->close();
    // The answer arrives about 600 ms after the read, so closing in under 300 ms would mean close
    // did not wait for it.
    EXPECT_GE(TickCount() - start, 300) << "waited for the answer";
    EXPECT_TRUE(panel.isNull());
    EXPECT_TRUE(form->panelWindows().isEmpty());
    // The form is destroyed explicitly while the simulator still runs, after its panel list was
    // checked empty.
    form.reset();
}

TEST(MainFormMenu, HelpAsksForTheHelpFileBesideTheProgram)
{
    DialogRecorder dialogs;
    TMainForm form({});  // no agent needed
    dialogs.Clear();
    // The help file name is fixed and sits in the executable's directory.
    EXPECT_EQ(HelpFilePath(), ExecutableDir() + "TRX-5500-04L 1-2 20100115.hlp");
    form.menuItem("Help2")->trigger();
    // The test program has no help pages beside it: the help window says which file it
    // looked for.
    ASSERT_EQ(dialogs.Count(), 1);
    // Checked up to the final dot only, so the message may give the file with any extension.
    EXPECT_TRUE(dialogs.LastText().contains(ExecutableDir() + "TRX-5500-04L 1-2 20100115."))
        << dialogs.LastText().toStdString();
}

TEST(MainFormMenu, AboutShowsTheAboutBoxModally)
{
    DialogRecorder dialogs;
    TMainForm form({});
    QString title, about, version;
    // Acts on the modal window of class AboutForm, reading its labels then pressing OK so the
    // trigger returns.
    ModalDriver driver("AboutForm", [&](QDialog* box) {
        title = box->windowTitle();
        about = box->findChild<QLabel*>("AboutLabel")->text();
        version = box->findChild<QLabel*>("VersionLabel")->text();
        box->findChild<QPushButton*>("BT_Ok")->click();
    });
    form.menuItem("About1")->trigger();
    EXPECT_TRUE(driver.Ran());
    EXPECT_EQ(title, "About TRX-5500-04L Module");
    EXPECT_EQ(about, "Kelvane TRX-5500-04L Management Module");
    EXPECT_EQ(version, "Release Version 1.20");
}

} // namespace
