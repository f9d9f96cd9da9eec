/*
 * Runs trxsim as a child process for the tests and lets them query it with the net-snmp tools.
 * Start makes a fresh temporary directory with a state directory. Launch passes data files,
 * communities, users and extra switches, sends output to files and polls them until the ready line
 * gives the port. Stop ends the process but keeps the directory and port, which Restart reuses.
 * SimTest holds one simulator per suite in statics, restarts it between tests unless it is still
 * fresh or OnlyReads holds, and points SessionDefaults at it, restoring them afterwards.
 */
#include "SimFixture.h"
#include "TestSession.h"
#include "platform/Application.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <QElapsedTimer>

#ifndef TRXSIM_PROFILE
// A build can name its own device profile; otherwise any SimProcess started without data files
// serves the one in the binary directory.
#define TRXSIM_PROFILE TRX_BINARY_DIR "/bin/trx5504l.snmprec"
#endif

namespace {

QString ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

} // namespace

// Builds the --user value from the name, then ":protocol:password" for authentication and again
// for privacy, each only when that protocol is set; a user u with only authentication SHA and
// password x gives "u:SHA:x".
QString SimV3User::Switch() const
{
    QString s = QString::fromLatin1(name);
    if (authProtocol)
        s += QStringLiteral(":%1:%2").arg(QLatin1String(authProtocol), QLatin1String(authPassword));
    if (privProtocol)
        s += QStringLiteral(":%1:%2").arg(QLatin1String(privProtocol), QLatin1String(privPassword));
    return s;
}

SimProcess::SimProcess() = default;

SimProcess::SimProcess(Options options)
    : m_options(std::move(options))
{
}

SimProcess::~SimProcess()
{
    Stop();
}

QString SimProcess::DeviceProfile()
{
    return QStringLiteral(TRXSIM_PROFILE);
}

QString SimProcess::StateDir() const
{
    return m_dir ? QDir(m_dir->path()).filePath(QStringLiteral("state")) : QString();
}

QString SimProcess::Target() const
{
    return QStringLiteral("udp:127.0.0.1:%1").arg(m_port);
}

bool SimProcess::IsRunning() const
{
    // m_port is set only once the ready line has been seen, so a process that started but never
    // reported its port does not count as running.
    return m_process && m_process->state() == QProcess::Running && m_port != 0;
}

QString SimProcess::Log() const
{
    if (!m_dir)
        return QString();
    // Standard output first, then standard error; both are empty before any start, and a missing
    // file reads as empty.
    return ReadFile(QDir(m_dir->path()).filePath(QStringLiteral("trxsim.out")))
           + ReadFile(QDir(m_dir->path()).filePath(QStringLiteral("trxsim.err")));
}

QStringList SimProcess::ActionLog() const
{
    return ReadFile(QDir(StateDir()).filePath(QStringLiteral("actions.log"))).split('\n', Qt::SkipEmptyParts);
}

QStringList SimProcess::RequestLog() const
{
    return ReadFile(QDir(StateDir()).filePath(QStringLiteral("requests.log"))).split('\n', Qt::SkipEmptyParts);
}

bool SimProcess::Start(int timeoutMs)
{
    // A new temporary directory discards the previous run's state; port 0 leaves the choice of
    // listening port to trxsim, and the port is read back from its output.
    Stop();
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid()) {
        m_error = QStringLiteral("cannot create a temporary directory");
        return false;
    }
    QDir(m_dir->path()).mkpath(QStringLiteral("state"));
    return Launch(0, timeoutMs);
}

bool SimProcess::Restart(const QStringList& extraArgs, int timeoutMs)
{
    // The port is taken before Stop, and the directory and state are kept, so trxsim comes back on
    // the same port with the same state; without a directory this is a plain Start. extraArgs
    // replaces the earlier extra switches rather than adding to them.
    const quint16 port = m_port;
    Stop();
    m_options.extraArgs = extraArgs;
    if (!m_dir)
        return Start(timeoutMs);
    return Launch(port, timeoutMs);
}

bool SimProcess::Launch(quint16 port, int timeoutMs)
{
    m_error.clear();
    // Every request is logged, so that a test can see what a window sent (WireLog).
    QStringList args {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:%1").arg(port), QStringLiteral("--state-dir"),
                      StateDir(), QStringLiteral("--request-log")};
    const QStringList data = m_options.dataFiles.isEmpty() ? QStringList {DeviceProfile()} : m_options.dataFiles;
    for (const QString& file : data)
        args << QStringLiteral("--data") << file;
    for (const QString& c : m_options.communities)
        args << QStringLiteral("--community") << c;
    for (const QString& u : m_options.users)
        args << QStringLiteral("--user") << u;
    args << m_options.extraArgs;

    // Output goes to files: a pipe that nobody reads while a test blocks could stall it.
    const QString outFile = QDir(m_dir->path()).filePath(QStringLiteral("trxsim.out"));
    m_process = std::make_unique<QProcess>();
    m_process->setStandardOutputFile(outFile);
    m_process->setStandardErrorFile(QDir(m_dir->path()).filePath(QStringLiteral("trxsim.err")));
    m_process->start(QStringLiteral(TRXSIM_PATH), args);
    if (!m_process->waitForStarted(5000)) {
        m_error = QStringLiteral("trxsim did not start: ") + m_process->errorString();
        m_process.reset();
        return false;
    }
    // The ready line carries the port actually used, which matters when 0 was asked for.
    static const QRegularExpression ready(QStringLiteral("trxsim: listening on 127\\.0\\.0\\.1:(\\d+)"));
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        const auto match = ready.match(ReadFile(outFile));
        if (match.hasMatch()) {
            m_port = quint16(match.captured(1).toUInt());
            return true;
        }
        // waitForFinished(10) serves as the 10 ms pause between reads of the output file, and it
        // also notices a trxsim that ended before becoming ready.
        if (m_process->waitForFinished(10)) {
            m_error = QStringLiteral("trxsim ended (exit code %1): %2").arg(m_process->exitCode()).arg(Log());
            m_process.reset();
            return false;
        }
    }
    m_error = QStringLiteral("trxsim did not get ready within %1 ms: %2").arg(timeoutMs).arg(Log());
    // A trxsim that never became ready is stopped, so no stray process keeps running.
    Stop();
    return false;
}

// Asks trxsim to end and kills it after 3 s; the directory and m_port stay as they are for
// Restart.
void SimProcess::Stop()
{
    if (m_process) {
        if (m_process->state() != QProcess::NotRunning) {
            m_process->terminate();
            if (!m_process->waitForFinished(3000)) {
                m_process->kill();
                m_process->waitForFinished(2000);
            }
        }
        m_process.reset();
    }
}

SnmpToolResult SimProcess::Tool(const QString& tool, const QStringList& options, const QStringList& args,
                                int timeoutMs) const
{
    SnmpToolResult result;
    QProcess p;
    // No MIB files, no snmp.conf of the user or the system, persistent files in our
    // directory: the tools see only what the agent says.
    const QString base = m_dir ? m_dir->path() : QDir::tempPath();
    // Before the first Start there is no directory, so the tools' files go under the system
    // temporary directory.
    QDir(base).mkpath(QStringLiteral("tools/conf"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MIBS"), QString());
    env.insert(QStringLiteral("MIBDIRS"), QDir(base).filePath(QStringLiteral("tools/conf")));
    env.insert(QStringLiteral("SNMPCONFPATH"), QDir(base).filePath(QStringLiteral("tools/conf")));
    env.insert(QStringLiteral("SNMP_PERSISTENT_DIR"), QDir(base).filePath(QStringLiteral("tools")));
    p.setProcessEnvironment(env);
    p.start(tool, QStringList(options) << Target() << args);
    if (!p.waitForStarted(5000)) {
        result.err = p.errorString();
        return result;
    }
    // On timeout the partial output is kept and the kill is noted in err; finished is not set on
    // this path.
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(2000);
        result.out = QString::fromLocal8Bit(p.readAllStandardOutput());
        result.err = QString::fromLocal8Bit(p.readAllStandardError()) + QStringLiteral("\n(killed after %1 ms)").arg(timeoutMs);
        return result;
    }
    // finished means a normal exit only; the exit code is reported separately and may still be
    // nonzero.
    result.finished = p.exitStatus() == QProcess::NormalExit;
    result.exitCode = p.exitCode();
    result.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(p.readAllStandardError());
    return result;
}

QString SimProcess::Get(const QString& oid, const QStringList& flags) const
{
    // One retry with a 2 s timeout, and -Oqv prints the bare value; any failure returns an empty
    // string, which cannot be told apart from an empty value.
    const SnmpToolResult r = Tool(QStringLiteral("snmpget"),
                                  QStringList {QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("public"),
                                               QStringLiteral("-r"), QStringLiteral("1"), QStringLiteral("-t"),
                                               QStringLiteral("2"), QStringLiteral("-Oqv")} + flags,
                                  {oid});
    if (!r.Ok())
        return QString();
    QString value = r.out.trimmed();
    // One pair of surrounding quotes is removed, so a string value printed as "Port 1" in quotes
    // comes back as Port 1, while a lone quote character stays.
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.mid(1, value.size() - 2);
    return value;
}

SnmpToolResult SimProcess::Set(const QString& oid, const QString& type, const QString& value) const
{
    return Tool(QStringLiteral("snmpset"),
                // No retry: a repeated SET could meet its own first effect (a created row).
                {QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("private"), QStringLiteral("-On"),
                 QStringLiteral("-r"), QStringLiteral("0"), QStringLiteral("-t"), QStringLiteral("3")},
                {oid, type, value});
}

// Suite-wide state: the running simulator, the options kept for restarting it, and whether no test
// has run against it since it started.
std::unique_ptr<SimProcess> SimTest::s_sim;
SimProcess::Options SimTest::s_options;
bool SimTest::s_fresh = false;

void SimTest::SetUpTestSuite()
{
    SimProcess::Options options;
    // The five v3 users reach the suite simulator as --user switches.
    for (const SimV3User& u : {SimUsers::Md5Des, SimUsers::ShaDes, SimUsers::Md5Auth, SimUsers::ShaAuth, SimUsers::NoAuth})
        options.users << u.Switch();
    StartSuiteSim(options);
}

void SimTest::StartSuiteSim(const SimProcess::Options& options)
{
    s_options = options;
    s_sim = std::make_unique<SimProcess>(options);
    s_sim->Start();
    s_fresh = true;
}

void SimTest::TearDownTestSuite()
{
    s_sim.reset();
}

SimProcess& SimTest::Sim()
{
    return *s_sim;
}

void SimTest::SetUp()
{
    // Every test meets the device as the suite started it, also when a whole test program
    // runs in one process (the sanitizer run) rather than one test per process.
    if (s_sim && !s_fresh && !OnlyReads())
        StartSuiteSim(s_options);
    // Cleared so that the next test restarts the simulator unless it only reads.
    s_fresh = false;
    ASSERT_TRUE(s_sim && s_sim->IsRunning()) << (s_sim ? s_sim->Error().toStdString() : std::string("no simulator"));
    EnsureTestSession();
    // All the defaults are saved, so TearDown can restore whatever this test changes.
    m_saved = SessionDefaults;
    SessionDefaults.Device.Address = s_sim->Address();
    SessionDefaults.Device.Port = s_sim->Port();
    SessionDefaults.Security.Version = 1;
    SessionDefaults.Security.SecurityModel = 2;
    SessionDefaults.Security.ReadCommunity = QStringLiteral("public");
    SessionDefaults.Security.WriteCommunity = QStringLiteral("private");
    SessionDefaults.Timeout = 100;
}

// Start makes a new directory and may get a new port, so the session defaults are updated to
// follow the port.
void SimTest::RestartSim()
{
    ASSERT_TRUE(s_sim->Start()) << s_sim->Error().toStdString();
    SessionDefaults.Device.Port = s_sim->Port();
}

void SimTest::TearDown()
{
    SessionDefaults = m_saved;
}

void BindingSimTest::SetUpTestSuite()
{
    SimProcess::Options options;
    options.dataFiles = {QStringLiteral(TRX_SOURCE_DIR "/tests/data/binding.snmprec")};
    StartSuiteSim(options);
}

void BindingSimTest::SetUp()
{
    SimTest::SetUp();
    // The application title is replaced for the test and restored in TearDown before
    // SimTest::TearDown runs.
    m_title = AppTitle();
    SetAppTitle(QStringLiteral("TRX binding test"));
}

void BindingSimTest::TearDown()
{
    SetAppTitle(m_title);
    SimTest::TearDown();
}
