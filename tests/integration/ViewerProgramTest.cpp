// The viewer programs as the module starts them: each of the five names with each of its
// viewer arguments against trxsim, offscreen, in the capture mode that writes what the
// window shows; and the command lines they refuse.
#include "app/ViewerLaunch.h"
#include "support/SimFixture.h"
#include "ViewerCatalog.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <chrono>
#include <csignal>
#include <ostream>

namespace {

// Outcome of one viewer run as the tests read it: exitCode is -1 after a crash or a kill, shown
// stays empty when the viewer wrote no capture text, and picture records only whether the
// capture's PNG exists.
struct ViewerRun {
    bool finished = false;
    int exitCode = -1;
    QString err;
    QString shown;      // the capture's text: caption, lists, plot, status line
    bool picture = false;
};

// Runs one viewer program from build/bin with a settings store of its own; `config` is
// the per-agent file's contents (none when empty).
class ViewerRunner {
public:
    explicit ViewerRunner(const QByteArray& config = {})
    {
        const QString conf = m_dir.filePath(QStringLiteral("conf"));
        QDir().mkpath(conf);
        WriteFile(m_dir.filePath(QStringLiteral("settings.ini")),
                  "[SOFTWARE\\Kelvane\\Quorra5.1\\MibFile]\nPath=" + conf.toUtf8() + "/\n");
        // With an empty config no per-agent file exists, so everything the viewer learns about the
        // agent has to come from its command line.
        if (!config.isEmpty())
            WriteFile(conf + QStringLiteral("/127.0.0.1.cfg"), config);
    }

    ViewerRun Run(const QString& program, const QStringList& arguments, int timeoutMs = 60000)
    {
        // The counter numbers each run's capture prefix (capture-1, capture-2, ...), so a later
        // run never reads files that an earlier run left in the same directory.
        const QString prefix = m_dir.filePath(QStringLiteral("capture-%1").arg(++m_runs));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TRX_SETTINGS_FILE"), m_dir.filePath(QStringLiteral("settings.ini")));
        env.insert(QStringLiteral("TRX_VIEWER_CAPTURE"), prefix);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(m_dir.path());   // the engine's boot counter goes there
        p.start(QStringLiteral(TRX_BINARY_DIR "/bin/") + program, arguments);
        ViewerRun run;
        // finished is false when the program does not start within 10 s or does not end within
        // timeoutMs, and only then is it killed.
        run.finished = p.waitForStarted(10000) && p.waitForFinished(timeoutMs);
        if (!run.finished)
            p.kill();
        // Waited for again so that, after a kill, the exit status and output come from an ended
        // process; for a process that has already ended this returns at once.
        p.waitForFinished(2000);
        // A crash or a kill yields -1, which never matches the exit codes 0, 1 and 2 that the
        // tests expect.
        run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        run.err = QString::fromUtf8(p.readAllStandardError());
        QFile text(prefix + QStringLiteral(".txt"));
        if (text.open(QIODevice::ReadOnly))
            run.shown = QString::fromUtf8(text.readAll());
        // Only the picture's existence is checked; its contents are never read.
        run.picture = QFile::exists(prefix + QStringLiteral(".png"));
        return run;
    }

    // V2cParameters sets no port, so AgentPort in this file is the only way the viewer learns the
    // simulator's port.
    static QByteArray V2cConfig(quint16 port)
    {
        return "[Program Information]\nAgentPort=" + QByteArray::number(port)
               + "\nVersion=1\nSecurityModel=2\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n";
    }

private:
    static void WriteFile(const QString& name, const QByteArray& data)
    {
        QFile f(name);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(data);
    }

    QTemporaryDir m_dir;
    int m_runs = 0;
};

// Parameters as the main window holds them for an agent on the simulator's port.
AgentParameters V2cParameters()
{
    // No AgentPort is set, so the launched viewer has to take the port from the per-agent file
    // that ViewerRunner writes.
    AgentParameters p;
    p.Address = QStringLiteral("127.0.0.1");
    p.ReadCommunity = QStringLiteral("public");
    p.WriteCommunity = QStringLiteral("private");
    p.Version = QStringLiteral("1");
    return p;
}

// Carries everything, port included, in the parameters, because the v3 tests write no per-agent
// file; name and passwords come from the SimV3User the simulator was started with.
AgentParameters V3Parameters(quint16 port, const SimV3User& user)
{
    AgentParameters p;
    p.Address = QStringLiteral("127.0.0.1");
    p.AgentPort = QString::number(port);
    p.Version = QStringLiteral("3");
    p.SecurityModel = QStringLiteral("3");
    p.SecurityName = QString::fromLatin1(user.name);
    p.SecurityLevel = QStringLiteral("3");
    p.AuthProtocol = QStringLiteral("3");   // HMAC-SHA
    p.PrivProtocol = QStringLiteral("2");   // DES
    p.AuthPassword = QString::fromLatin1(user.authPassword);
    p.PrivPassword = QString::fromLatin1(user.privPassword);
    return p;
}

// The program and its arguments exactly as the module's viewer launch starts them.
std::pair<QString, QStringList> LaunchLine(const AgentParameters& p, const QString& viewerArgument)
{
    // Builds the command line the module builds and splits it back into words; the first word is
    // the program and the rest are its arguments, so the test runs exactly what the launch would.
    QStringList words = SplitViewerCommandLine(MakeViewerCommandLine(p, viewerArgument) + QLatin1Char(' '));
    const QString program = words.takeFirst();
    return {program, words};
}

// One parameter of the view suite: the view switch as passed on the command line, and regular
// expressions that must each match some line of the capture text.
struct ViewCase {
    const char* argument;
    // Lines of the window that only the agent's values make (tab-separated cells).
    std::vector<const char*> patterns;
};

// GoogleTest uses this to print the parameter in failure messages, and it shows only the view
// switch.
void PrintTo(const ViewCase& c, std::ostream* out)
{
    *out << c.argument;
}

// SimTest supplies the simulator that the suite shares, and each instance runs one ViewCase
// against it.
class ViewerProgramTest : public SimTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ViewerProgramTest, ShowsTheAgentsValues)
{
    const ViewCase& c = GetParam();
    // The per-agent file supplies the simulator's port, which the port-less v2c parameters leave
    // out.
    ViewerRunner runner(ViewerRunner::V2cConfig(Sim().Port()));
    const auto [program, arguments] = LaunchLine(V2cParameters(), QString::fromLatin1(c.argument));
    const ViewerRun run = runner.Run(program, arguments);
    // Asserted rather than expected, because a run that hung or never started has no meaningful
    // exit code or capture.
    ASSERT_TRUE(run.finished) << run.err.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString() << run.shown.toStdString();
    EXPECT_TRUE(run.picture);
    const ViewerViewDef* view = FindViewerView(QString::fromLatin1(c.argument));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(run.shown.startsWith(QStringLiteral("caption: %1: 127.0.0.1\n").arg(view->title)))
        << run.shown.toStdString();
    EXPECT_TRUE(run.shown.contains(QRegularExpression(QStringLiteral("\nstatus: Get: Ok!"))));
    // The %R alternative needs a digit 1-9 somewhere after "0." or a leading digit 1-9, so "0.93"
    // and "2.5" pass while "0.00" and "0" fail.
    for (const char* pattern : c.patterns) {
        // %R: a rate above zero ("0.93", or "0.90", for a counter that grows by one a second).
        const QString text = QString::fromUtf8(pattern).replace(QStringLiteral("%R"),
                                                                 QStringLiteral("(?:0\\.\\d*[1-9]\\d*|[1-9][\\d.]*)"));
        // MultilineOption makes ^ and $ match at each line of the capture, so a pattern such as
        // "^5\tPort 5\t0\t0\t" can pick out one table row from the whole text.
        const QRegularExpression re(text, QRegularExpression::MultilineOption);
        EXPECT_TRUE(run.shown.contains(re)) << pattern << "\n" << run.shown.toStdString();
    }
}

// Rates are the second reading's (%R: above zero): a linked port's traffic counters grow,
// a port without link stays at 0 per second.
INSTANTIATE_TEST_SUITE_P(
    EveryView, ViewerProgramTest,
    ::testing::Values(
        ViewCase{"/TIFMib_LastChangeTable", {"^1\t1/1\t\tup\t0:00:12\\.37\t1000\tenabled\t", "^5\t1/5\t\tdown\t"}},
        ViewCase{"/TMIB_Info", {"^Name\tTRX-5504L$", "^Description\tTRX-5504L Gigabit Ethernet", "^Up Time\t3 days, "}},
        ViewCase{"/TMIB_IFTable", {"^1\tPort 1\tethernetCsmacd\t1500\t1000000000\t00:00:5E:00:53:11\tup\tup\t"}},
        ViewCase{"/TMIB_IFCounters", {"^1\tPort 1\t\\d+\t%R\t", "^5\tPort 5\t0\t0\t"}},
        ViewCase{"/TMIB_IPTable", {"^Default TTL\t64$", "^1\t192\\.0\\.2\\.10\t00:00:5E:00:53:80\tdynamic$"}},
        ViewCase{"/TMIB_IPCounters", {"^In Receives\t\\d+\t%R$", "^Out No Routes\t2\t0$"}},
        ViewCase{"/TMIB_IPRouting", {"^0\\.0\\.0\\.0\t0\\.0\\.0\\.0\t192\\.0\\.2\\.254\t1\tindirect\tnetmgmt\t"}},
        ViewCase{"/TMIB_IPAddress", {"^192\\.0\\.2\\.1\t1\t255\\.255\\.255\\.0\t1\t1500$"}},
        ViewCase{"/TMIB_ICMPCounters", {"^In Echo Requests\t\\d+\t%R$", "^In Redirects\t0\t0$"}},
        ViewCase{"/TMIB_UDPCounters", {"^In Datagrams\t\\d+\t%R$", "^0\\.0\\.0\\.0\t161$"}},
        ViewCase{"/TMIB_SNMPCounters", {"^In Packets\t[1-9]\\d*\t[0-9.]+$", "^In Get Requests\t[1-9]\\d*\t"}},
        ViewCase{"/TEthernetLike_dot3StatsTable", {"^14\tfullDuplex\t\\d+\t%R\t\\d+\t%R\t", "^5\tunknown\t0\t0\t"}},
        ViewCase{"/TRmon_Statistics", {"^1\tifIndex\\.1\t\\d+\t%R\t", "^5\tifIndex\\.5\t0\t0\t"}},
        ViewCase{"/TRmon_History",
                 {"^1\tifIndex\\.1\t30\t50\t50\tmonitor\tvalid$",
                  "^plot: Utilization \\(%\\), entry 1 \\(ifIndex\\.1\\), 30 s per sample: 50 samples"}},
        ViewCase{"/TRmon_AlarmEvent",
                 {"^1\tetherStatsPkts\\.1\t30\tdeltaValue\t", "^3\tCRC errors on port 14\tlogandtrap\t"}},
        ViewCase{"/TBridge_Forwarding",
                 {"^Bridge Type\ttransparent-only", "^00:00:5E:00:53:80\t1\tlearned$", "^00:00:5E:00:53:10\t0\tself$"}},
        ViewCase{"/TBridge_TpPortInfo", {"^1\t1500\t\\d+\t%R\t", "^5\t1500\t0\t0\t"}}),
    [](const ::testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.argument + 2); });

// Covers the 17 view switches listed here. Each must have a view definition whose Program() agrees
// with ViewerProgramName for the same switch. The five programs must also come out in the stated
// order.
TEST(ViewerCatalog, EveryViewerArgumentOfTheMenuHasAView)
{
    const char* const arguments[] = {
        "/TIFMib_LastChangeTable", "/TMIB_Info",        "/TMIB_IFTable",     "/TMIB_IFCounters",
        "/TMIB_IPTable",           "/TMIB_IPCounters",  "/TMIB_IPRouting",   "/TMIB_IPAddress",
        "/TMIB_ICMPCounters",      "/TMIB_UDPCounters", "/TMIB_SNMPCounters", "/TEthernetLike_dot3StatsTable",
        "/TRmon_Statistics",       "/TRmon_History",    "/TRmon_AlarmEvent", "/TBridge_Forwarding",
        "/TBridge_TpPortInfo"};
    for (const char* argument : arguments) {
        const ViewerViewDef* view = FindViewerView(QString::fromLatin1(argument));
        ASSERT_NE(view, nullptr) << argument;
        EXPECT_EQ(view->Program(), ViewerProgramName(QString::fromLatin1(argument))) << argument;
    }
    // Compared as a list, so order and duplicates matter as well as the names.
    EXPECT_EQ(ViewerPrograms(), QStringList({"IFMib", "MIB", "EthernetLike", "Rmon", "Bridge"}));
}

// A separate fixture, so these tests use the suite simulator with its v3 users without the v2c
// parameter sets.
class ViewerProgramV3Test : public SimTest {};

// SNMPv3 with authentication and privacy from the command line alone: no per-agent file
// says which version or port, so /t counts although it comes before /v3.
TEST_F(ViewerProgramV3Test, AuthPrivFromTheCommandLineAlone)
{
    // No config means no per-agent file, so version, port and security all come from the command
    // line.
    ViewerRunner runner;
    const auto [program, arguments] =
        LaunchLine(V3Parameters(Sim().Port(), SimUsers::ShaDes), QStringLiteral("/TBridge_Forwarding"));
    // Checks the launch line itself before running: it has to carry both /d and /c.
    ASSERT_TRUE(arguments.contains(QStringLiteral("/d")) && arguments.contains(QStringLiteral("/c")));
    const ViewerRun run = runner.Run(program, arguments);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString() << run.shown.toStdString();
    // A forwarding row from the simulator's profile, which reaches the capture only when the v3
    // Get succeeded.
    EXPECT_TRUE(run.shown.contains(QStringLiteral("\n00:00:5E:00:53:80\t1\tlearned\n"))) << run.shown.toStdString();
}

TEST_F(ViewerProgramV3Test, WrongPasswordShowsTheErrorAndNeverTheSecrets)
{
    ViewerRunner runner;
    AgentParameters p = V3Parameters(Sim().Port(), SimUsers::ShaDes);
    // Only the authentication password is wrong; the privacy password stays correct, and both are
    // checked for leaks below.
    p.AuthPassword = QStringLiteral("wrong-auth-secret");
    const auto [program, arguments] = LaunchLine(p, QStringLiteral("/TMIB_Info"));
    const ViewerRun run = runner.Run(program, arguments);
    ASSERT_TRUE(run.finished);
    // Exit code 1 here, against 2 for a refused command line and 0 for success.
    EXPECT_EQ(run.exitCode, 1);
    // section(..., 1) is the text after the first "\nstatus: "; when there is no status line it is
    // empty, and the startsWith check fails.
    const QString status = run.shown.section(QStringLiteral("\nstatus: "), 1);
    EXPECT_TRUE(status.startsWith(QStringLiteral("Get: "))) << run.shown.toStdString();
    EXPECT_FALSE(status.contains(QStringLiteral("Ok!"))) << status.toStdString();
    // Both the capture and stderr are searched, so neither the window nor an error message may
    // echo either password.
    for (const QString& secret : {p.AuthPassword, p.PrivPassword})
        EXPECT_FALSE(run.shown.contains(secret) || run.err.contains(secret));
}

// One refused command line: name labels the test, and message is text that stderr must contain.
struct BadLine {
    const char* name;
    const char* program;
    QStringList arguments;
    const char* message;
};

void PrintTo(const BadLine& c, std::ostream* out)
{
    *out << c.name;
}

// Not a SimTest, so no simulator is started for these command lines.
class ViewerBadCommandLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(ViewerBadCommandLine, ExplainsAndEndsWithoutAWindow)
{
    const BadLine& c = GetParam();
    ViewerRunner runner;
    // A shorter limit than the 60 s default used by the view runs.
    const ViewerRun run = runner.Run(QString::fromLatin1(c.program), c.arguments, 20000);
    ASSERT_TRUE(run.finished);
    // 2 is the exit code that every refused command line in this suite must give.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
    // An empty capture text shows that no window was captured.
    EXPECT_TRUE(run.shown.isEmpty());
    // Several cases put "secret" into switch values, so any echo of those values in stderr, in any
    // letter case, fails the test.
    EXPECT_FALSE(run.err.contains(QStringLiteral("secret"), Qt::CaseInsensitive)) << run.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewerBadCommandLine,
    ::testing::Values(
        BadLine{"NoArguments", "MIB", {}, "No view given"},
        BadLine{"NoViewArgument", "MIB", {"/I127.0.0.1", "/Rsecret-r"}, "No view given"},
        BadLine{"UnknownView", "MIB", {"/I127.0.0.1", "/TMIB_Nothing"}, "Unknown view \"MIB_Nothing\""},
        BadLine{"ViewOfAnotherProgram", "Rmon", {"/I127.0.0.1", "/TMIB_Info"},
                "belongs to the program MIB, not to Rmon"},
        BadLine{"NoAddress", "Bridge", {"/Rsecret-r", "/Wsecret-w", "/TBridge_Forwarding"}, "No agent address"},
        BadLine{"EmptyAddress", "MIB", {"/I", "/Rpublic", "/TMIB_Info"}, "No agent address"},
        BadLine{"PortNotANumber", "MIB", {"/I127.0.0.1", "/v3", "/t16x", "/Asecret-a", "/TMIB_Info"},
                "The switch /t (argument 3) needs a number"},
        BadLine{"VersionNotANumber", "MIB", {"/I127.0.0.1", "/vthree", "/TMIB_Info"},
                "The switch /v (argument 2) needs a number"},
        // A password typed into the wrong switch: the message names the switch only.
        BadLine{"SecretInANumberSwitch", "MIB", {"/I127.0.0.1", "/v3", "/lAuthSecret-Q7x9", "/TMIB_Info"},
                "The switch /l (argument 3) needs a number"},
        BadLine{"SecretInAPortSwitch", "Rmon", {"/I127.0.0.1", "/v3", "/tSecret 99", "/TRmon_History"},
                "The switch /t (argument 3) needs a number"},
        BadLine{"UnknownSwitch", "MIB", {"/I127.0.0.1", "/Qsecret-q", "/TMIB_Info"}, "Unknown switch \"/Q\""},
        BadLine{"FirstArgumentWithoutSwitch", "IFMib", {"secret-x", "/I127.0.0.1", "/TIFMib_LastChangeTable"},
                "Argument 1 carries no switch"}),
    [](const ::testing::TestParamInfo<BadLine>& info) { return std::string(info.param.name); });

// Ended by a logout (SIGTERM) or Ctrl+C (SIGINT), a viewer ends as when its window is
// closed: a normal exit that leaves no private temporary directory behind.
TEST(ViewerProgramSignals, TerminationSignalEndsTheViewerAsAClose)
{
    // Each signal gets its own directory, process and environment, so nothing carries over from
    // the first pass to the second.
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        QTemporaryDir dir;
        QDir tmp(dir.path());
        ASSERT_TRUE(tmp.mkdir("tmp"));
        ASSERT_TRUE(tmp.cd("tmp"));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Removed so that a capture variable inherited from the test's own environment cannot
        // change how this viewer runs.
        env.remove("TRX_VIEWER_CAPTURE");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("TRX_SETTINGS_FILE", dir.path() + "/settings.ini");
        // TMPDIR is an empty directory of the test's own, so the viewer's private directory is the
        // only entry there and can be watched as it appears and disappears.
        env.insert("TMPDIR", tmp.path());
        env.insert("XDG_RUNTIME_DIR", dir.path());  // Qt's own, elsewhere than TMPDIR
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir.path());
        // Nothing answers at port 161 of the loopback: the window waits for its agent.
        p.start(TRX_BINARY_DIR "/bin/IFMib", {"/I127.0.0.1", "/Rpublic", "/TIFMib_LastChangeTable"});
        ASSERT_TRUE(p.waitForStarted(5000));
        const auto start = std::chrono::steady_clock::now();
        // Polls every 20 ms for up to 20 s until the viewer's private directory appears in tmp.
        while (tmp.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty()
               && std::chrono::steady_clock::now() - start < std::chrono::seconds(20))
            QThread::msleep(20);
        ASSERT_FALSE(tmp.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty()) << "no private directory";
        QThread::msleep(500);
        // Sent with POSIX kill so that the real signal arrives; QProcess::terminate can only send
        // SIGTERM.
        ASSERT_EQ(::kill(pid_t(p.processId()), signal), 0);
        const bool ended = p.waitForFinished(15000);
        // A viewer that ignores the signal is killed so it does not outlive the test, and the
        // assertion then fails.
        if (!ended) {
            p.kill();
            p.waitForFinished(2000);
        }
        ASSERT_TRUE(ended) << "still running";
        // QProcess reports a process ended by an unhandled signal as CrashExit, so NormalExit
        // means the viewer handled the signal and returned.
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "cut off by the signal";
        EXPECT_EQ(p.exitCode(), 0);
        // The private directory must be gone once the viewer has exited.
        EXPECT_EQ(tmp.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList()) << "left behind";
    }
}

} // namespace
