// trxsim as a program: command line, data files, start and stop, engine ID, the device's
// live objects.
#include "support/SimFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <csignal>

namespace {

// Returns the path even if open or write fails. Callers pass it to the simulator as a data file.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text);
    return path;
}

// exitCode stays -1 when the process did not end in time or did not exit normally.
struct RunResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs trxsim to its end (bounded).
RunResult RunSim(const QStringList& args)
{
    // The process gets 10 s to finish. After that it is killed and given 2 more seconds, and the
    // result records "(did not end)" with no exit code.
    QProcess p;
    p.start(QStringLiteral(TRXSIM_PATH), args);
    RunResult r;
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(2000);
        r.err = QStringLiteral("(did not end)");
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

} // namespace

TEST(SimProgramTest, BadDataLinesAreReportedWithFileAndLineAndStopTheStart)
{
    QTemporaryDir dir;
    // The good file comes first, so the test can check that none of its lines is blamed.
    const QString good = WriteFile(dir, QStringLiteral("good.snmprec"), "1.3.6.1.2.1.1.5.0|4|x\n");
    const QString bad = WriteFile(dir, QStringLiteral("bad.snmprec"),
                                  "# comment\n"
                                  "1.3.6.1.2.1.1.5.0|4|fine\n"
                                  "1.3.6.1.2.1.1.6.0|2|twelve\n"
                                  "1.3.6.1.2.1.1.7.0|99|1\n"
                                  "not-an-oid|4|x\n"
                                  "1.3.6.1.2.1.1.8.0|4x|zz\n"
                                  "1.3.6.1.2.1.1.9.0 4 missing bars\n");
    // Port 0 asks for any free port. The start must still fail before listening because of the bad
    // file.
    const RunResult r = RunSim({QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--data"), good,
                                QStringLiteral("--data"), bad});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_FALSE(r.out.contains(QStringLiteral("listening")));
    for (int line : {3, 4, 5, 6, 7})
        EXPECT_TRUE(r.err.contains(bad + QStringLiteral(":%1: ").arg(line))) << line << "\n" << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(bad + QStringLiteral(":2:")));
    EXPECT_FALSE(r.err.contains(good + QStringLiteral(":")));
}

TEST(SimProgramTest, BadCommandLinesAreRefusedWithAReason)
{
    // Each case is one bad option or value, and each must give exit code 2 with a message prefixed
    // "trxsim: " or a "cannot open" message.
    const QStringList cases[] = {
        {QStringLiteral("--listen"), QStringLiteral("nowhere")},
        {QStringLiteral("--user"), QStringLiteral("u:MD5:short")},
        {QStringLiteral("--user"), QStringLiteral("u:AES:longenough")},
        {QStringLiteral("--community"), QStringLiteral("public:admin")},
        {QStringLiteral("--delay-ms"), QStringLiteral("soon")},
        {QStringLiteral("--data"), QStringLiteral("/nonexistent/file.snmprec")},
        {QStringLiteral("--frobnicate")},
    };
    for (const QStringList& args : cases) {
        const RunResult r = RunSim(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("trxsim: ")) || r.err.contains(QStringLiteral("cannot open")))
            << r.err.toStdString();
    }
    // Help exits with 0 and lists every option and file name checked below.
    const RunResult help = RunSim({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* word : {"--listen", "--data", "--community", "--user", "--state-dir", "actions.log", "--delay-ms",
                             "--drop-every", "--repeat-oid", "--wrong-type"})
        EXPECT_TRUE(help.out.contains(QString::fromLatin1(word))) << word;
}

TEST(SimProgramTest, StopsCleanlyOnSigtermAndSigint)
{
    // Each signal runs in a fresh process with its own temporary state directory.
    for (int signal : {SIGTERM, SIGINT}) {
        QTemporaryDir dir;
        QProcess p;
        p.setStandardOutputFile(dir.filePath(QStringLiteral("out")));
        p.start(QStringLiteral(TRXSIM_PATH), {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                                              QStringLiteral("--state-dir"), dir.filePath(QStringLiteral("state"))});
        ASSERT_TRUE(p.waitForStarted(5000));
        QElapsedTimer t;
        t.start();
        QFile out(dir.filePath(QStringLiteral("out")));
        // The output file is reopened on each pass to see newly written text. The signal is sent
        // once "listening" appears, so it reaches a started server, or after 10 s in any case.
        while (t.elapsed() < 10000 && !(out.open(QIODevice::ReadOnly) && out.readAll().contains("listening"))) {
            out.close();
            QThread::msleep(10);
        }
        ::kill(pid_t(p.processId()), signal);
        ASSERT_TRUE(p.waitForFinished(5000)) << "signal " << signal;
        // A normal exit with code 0 shows the signal was handled. Termination by the signal itself
        // would not count as NormalExit.
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
    }
}

// Engine discovery must give the same answer every time for the same data.
TEST(SimProgramTest, EngineIdIsFixedPerDataSet)
{
    QTemporaryDir dir;
    const QString other = WriteFile(dir, QStringLiteral("other.snmprec"), "1.3.6.1.2.1.1.5.0|4|other\n");
    const QString engineId = QStringLiteral("1.3.6.1.6.3.10.2.1.1.0");
    QString ids[3];
    // Two runs use the default data and the third adds another file. Equal IDs are expected for
    // the first two, and a different ID for the third.
    const QStringList data[3] = {{}, {}, {other}};
    for (int i = 0; i < 3; ++i) {
        SimProcess sim({.dataFiles = data[i]});
        ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
        // -Ox asks for the engine ID in hex. Spaces are removed so it can be compared with the
        // debug text.
        ids[i] = sim.Get(engineId, {QStringLiteral("-Ox")});
        // Engine discovery reports the same ID.
        const SnmpToolResult discovery = sim.Tool(QStringLiteral("snmpget"),
                                                  {QStringLiteral("-v3"), QStringLiteral("-u"), QStringLiteral("nobody"),
                                                   QStringLiteral("-l"), QStringLiteral("noAuthNoPriv"),
                                                   QStringLiteral("-Dlcd_set_enginetime"), QStringLiteral("-r"), QStringLiteral("0")},
                                                  {engineId});
        ids[i].remove(' ');
        EXPECT_TRUE(QString(discovery.err).remove(' ').toUpper().contains(QStringLiteral("ENGINEID") + ids[i].toUpper()))
            << discovery.err.toStdString();
    }
    EXPECT_FALSE(ids[0].isEmpty());
    EXPECT_EQ(ids[0], ids[1]);
    EXPECT_NE(ids[0], ids[2]);
}

TEST(SimProgramTest, DefaultCommunitiesIncludeTheModulesOwn)
{
    const QString defaults[] = {DefaultReadCommunity(), DefaultWriteCommunity()};
    {
        SimProcess sim;
        ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
        // Both well-known communities and both module defaults must be able to read.
        for (const QString& community : {QStringLiteral("public"), QStringLiteral("private"), defaults[0], defaults[1]}) {
            const SnmpToolResult r = sim.Tool(QStringLiteral("snmpget"),
                                              {QStringLiteral("-v2c"), QStringLiteral("-c"), community, QStringLiteral("-r"),
                                               QStringLiteral("0"), QStringLiteral("-t"), QStringLiteral("1")},
                                              {QStringLiteral("1.3.6.1.2.1.1.5.0")});
            EXPECT_TRUE(r.Ok()) << community.toStdString() << ": " << r.err.toStdString();
        }
        const SnmpToolResult write = sim.Tool(QStringLiteral("snmpset"),
                                              {QStringLiteral("-v2c"), QStringLiteral("-c"), defaults[1]},
                                              {QStringLiteral("1.3.6.1.2.1.1.5.0"), QStringLiteral("s"), QStringLiteral("w")});
        EXPECT_TRUE(write.Ok()) << write.err.toStdString();
        // The read community must not be able to SET, so the tool exits with a nonzero code.
        const SnmpToolResult readOnly = sim.Tool(QStringLiteral("snmpset"),
                                                 {QStringLiteral("-v2c"), QStringLiteral("-c"), defaults[0]},
                                                 {QStringLiteral("1.3.6.1.2.1.1.5.0"), QStringLiteral("s"), QStringLiteral("r")});
        EXPECT_NE(readOnly.exitCode, 0);
    }
    // Communities given on the command line replace the defaults.
    SimProcess sim({.communities = {QStringLiteral("lab:rw")}});
    ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
    const SnmpToolResult publicGone = sim.Tool(QStringLiteral("snmpget"),
                                               {QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("public"),
                                                QStringLiteral("-r"), QStringLiteral("0"), QStringLiteral("-t"), QStringLiteral("0.3")},
                                               {QStringLiteral("1.3.6.1.2.1.1.5.0")});
    EXPECT_TRUE(publicGone.err.contains(QStringLiteral("Timeout"))) << publicGone.out.toStdString();
    const SnmpToolResult lab = sim.Tool(QStringLiteral("snmpget"), {QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("lab")},
                                        {QStringLiteral("1.3.6.1.2.1.1.5.0")});
    EXPECT_TRUE(lab.Ok()) << lab.err.toStdString();
}

class SimLiveObjectsTest : public SimTest {};

TEST_F(SimLiveObjectsTest, FrontPanelLedsAreSixtySixOctetsAndBlink)
{
    const QString led = QStringLiteral(TRX_VENDOR_ARC ".11.113.1.4.2.1.1.5.0");
    QSet<QString> seen;
    QElapsedTimer t;
    t.start();
    while (seen.size() < 2 && t.elapsed() < 5000) {
        // The hex output is split on whitespace into single octets. Positions 1 to 32 are read at
        // octet 2k, so the highest index read is 64, within the 66 octets.
        const QStringList octets = Sim().Get(led, {QStringLiteral("-Ox")}).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        ASSERT_EQ(octets.size(), 66);
        for (int k = 1; k <= 32; ++k) {
            const QString state = octets[2 * k];
            EXPECT_TRUE(state == "01" || state == "02" || state == "82") << "position " << k << ": " << state.toStdString();
        }
        // Distinct snapshots are collected every 200 ms. The loop ends as soon as two differ, or
        // after 5 s.
        seen.insert(octets.join(' '));
        QThread::msleep(200);
    }
    EXPECT_GE(seen.size(), 2) << "the activity bits never changed";
}

TEST_F(SimLiveObjectsTest, UpTimeAndTrafficCountersAdvance)
{
    const QString upTime = QStringLiteral("1.3.6.1.2.1.1.3.0");
    const QString inOctetsPort1 = QStringLiteral("1.3.6.1.2.1.2.2.1.10.1");
    // -Ot prints the uptime as a raw tick count, so it parses as a number.
    const qulonglong up1 = Sim().Get(upTime, {QStringLiteral("-Ot")}).toULongLong();
    const qulonglong in1 = Sim().Get(inOctetsPort1).toULongLong();
    // The wait is a little over a second, so both the uptime and the port's input octet counter
    // must have moved.
    QThread::msleep(1100);
    EXPECT_GT(Sim().Get(upTime, {QStringLiteral("-Ot")}).toULongLong(), up1);
    EXPECT_GT(Sim().Get(inOctetsPort1).toULongLong(), in1);
}
