#include "app/MainFormUnit.h"
#include "app/ProcessEntry.h"
#include "platform/Application.h"
#include "platform/StatusBar.h"
#include "snmp/SessionDefaults.h"
#include "support/DialogRecorder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QThread>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(StartUp, WithoutArgumentsSaysNoParameterInputAndEnds)
{
    InitApplication();
    DialogRecorder dialogs;
    TMainForm form({});
    EXPECT_TRUE(form.TerminationRequested());
    ASSERT_EQ(dialogs.Count(), 1);
    EXPECT_EQ(dialogs.LastText(), "No parameter input");
    EXPECT_EQ(dialogs.LastTitle(), "TRX-5500-04LModule");
}

TEST(StartUp, OpensCaptionedWithTheAgentAddress)
{
    DialogRecorder dialogs;
    TMainForm form({"/I127.0.0.1", "/Rpublic", "/Wprivate"});
    EXPECT_FALSE(form.TerminationRequested());
    EXPECT_EQ(form.windowTitle(), "127.0.0.1");
    EXPECT_EQ(SessionDefaults.Device.Address, "127.0.0.1");
    EXPECT_EQ(SessionDefaults.Security.ReadCommunity, "public");
    EXPECT_EQ(SessionDefaults.Security.WriteCommunity, "private");
    QMenu* vacm = form.menu("VACM1");
    ASSERT_NE(vacm, nullptr);
    EXPECT_FALSE(vacm->menuAction()->isEnabled()) << "SNMP V3 is only for SNMPv3";
    EXPECT_EQ(form.Models().size(), 5);
    EXPECT_EQ(form.findChild<QLabel*>("SettingsPanel"), nullptr) << "a readable store needs no word";
}

TEST(StartUp, SnmpV3EnablesTheSnmpV3Menu)
{
    DialogRecorder dialogs;
    TMainForm form({"/I127.0.0.1", "/v3", "/nadmin"});
    EXPECT_TRUE(form.menu("VACM1")->menuAction()->isEnabled());
}

// A settings file the module cannot read is named in the status line at once, rather
// than surfacing later as time-outs with the built-in communities.
TEST(StartUp, UnreadableSettingsFileIsNamedInTheStatusLine)
{
    QTemporaryDir dir;
    const QString store = dir.path() + "/settings.ini";
    ASSERT_TRUE(QDir().mkdir(store));  // a directory where the file should be
    const QByteArray previous = qgetenv("TRX_SETTINGS_FILE");
    qputenv("TRX_SETTINGS_FILE", store.toUtf8());
    {
        DialogRecorder dialogs;
        TMainForm form({"/I127.0.0.1", "/Rpublic"});
        const QString status = form.StatusPanel0()->text();
        EXPECT_TRUE(status.contains(store)) << status.toStdString();
        EXPECT_TRUE(status.contains("could not be read")) << status.toStdString();
        // A request's error takes panel 0 (the first time-out does so within a second or
        // two); what the settings are stays in sight, the file named in its tool tip.
        form.ShowStatusError("Get: Timeout! Request: Front panel LEDs.");
        const auto* lasting = form.findChild<QLabel*>("SettingsPanel");
        ASSERT_NE(lasting, nullptr);
        EXPECT_TRUE(lasting->isVisibleTo(&form));
        EXPECT_EQ(lasting->text(), "Settings file unreadable: built-in settings in use");
        EXPECT_TRUE(lasting->toolTip().contains(store)) << lasting->toolTip().toStdString();
        EXPECT_EQ(dialogs.Count(), 0);
        EXPECT_TRUE(QFileInfo(store).isDir()) << "nothing replaced it";
    }
    qputenv("TRX_SETTINGS_FILE", previous);
}

// The real program, offscreen: nobody answers its boxes, so their texts reach stderr.
struct ProgramRun {
    int exitCode;
    QString errors;
};

ProgramRun RunModule(const QStringList& arguments, const QString& settingsFile)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TRX_SETTINGS_FILE", settingsFile);
    p.setProcessEnvironment(env);
    QTemporaryDir work;
    p.setWorkingDirectory(work.path());
    p.start(TRX_BINARY_DIR "/bin/trx5500module", arguments);
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished(2000);
        return {-1, "did not end"};
    }
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError())};
}

TEST(StartUp, ProgramWithoutArgumentsEnds)
{
    QTemporaryDir dir;
    const ProgramRun run = RunModule({}, dir.path() + "/settings.ini");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.errors.contains("No parameter input")) << run.errors.toStdString();
}

TEST(StartUp, ConversionErrorIsShownAndEndsTheStart)
{
    QTemporaryDir dir;
    const QString settings = dir.path() + "/settings.ini";
    QFile s(settings);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write(("[SOFTWARE\\Kelvane\\Quorra5.1\\MibFile]\nPath=" + dir.path() + "/\n").toUtf8());
    s.close();
    QFile cfg(dir.path() + "/192.0.2.10.cfg");
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
    cfg.write("[Program Information]\nAgentPort=sixteen\nVersion=1\nSecurityModel=2\n"
              "SecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n");
    cfg.close();
    const ProgramRun run = RunModule({"/I192.0.2.10", "/Rpublic"}, settings);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.errors.contains("'sixteen' is not a valid integer value")) << run.errors.toStdString();
}

// Ended by a logout (SIGTERM) or Ctrl+C (SIGINT), the module ends as when its window is
// closed: a normal exit that leaves no private temporary directory behind.
TEST(StartUp, TerminationSignalEndsTheModuleAsAClose)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        QTemporaryDir dir;
        QDir tmp(dir.path());
        ASSERT_TRUE(tmp.mkdir("tmp"));
        ASSERT_TRUE(tmp.cd("tmp"));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("TRX_SETTINGS_FILE", dir.path() + "/settings.ini");
        env.insert("TMPDIR", tmp.path());
        env.insert("XDG_RUNTIME_DIR", dir.path());  // Qt's own, elsewhere than TMPDIR
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir.path());
        // Nothing answers at port 161 of the loopback: the window waits for its agent.
        p.start(TRX_BINARY_DIR "/bin/trx5500module", {"/I127.0.0.1", "/Rpublic"});
        ASSERT_TRUE(p.waitForStarted(5000));
        // Running once its private directory is there and its window has started reading.
        const auto start = TickCount();
        while (tmp.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty() && TickCount() - start < 20000)
            QThread::msleep(20);
        ASSERT_FALSE(tmp.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty()) << "no private directory";
        QThread::msleep(500);
        ASSERT_EQ(::kill(pid_t(p.processId()), signal), 0);
        const bool ended = p.waitForFinished(15000);
        if (!ended) {
            p.kill();
            p.waitForFinished(2000);
        }
        ASSERT_TRUE(ended) << "still running";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "cut off by the signal";
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_EQ(tmp.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList()) << "left behind";
    }
}

} // namespace
