/*
 * Runs trxsim as a child process on a loopback port it picks itself, reads that port from the
 * simulator's output, and writes a settings file plus a per-agent file that point the module at
 * it. Start also replaces TRX_SETTINGS_FILE and the working directory. The destructor restores
 * both only when Start got that far, then stops the process. Arguments is meant for TMainForm
 * after Start has succeeded.
 */
#include "ModuleAgainstSim.h"

#include "platform/Application.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <cstdio>

namespace {

bool WriteFile(const QString& name, const QByteArray& content)
{
    QFile f(name);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

} // namespace

ModuleAgainstSim::ModuleAgainstSim() = default;

ModuleAgainstSim::~ModuleAgainstSim()
{
    if (!m_savedDir.isEmpty()) {
        QDir::setCurrent(m_savedDir);
        // An empty saved value is taken as unset, so the variable is removed rather than set to
        // empty.
        if (m_savedSettings.isEmpty())
            qunsetenv("TRX_SETTINGS_FILE");
        else
            qputenv("TRX_SETTINGS_FILE", m_savedSettings);
    }
    if (m_process.state() != QProcess::NotRunning) {
        // Terminate first, kill if it has not exited after 3 s, then wait up to 2 s more.
        m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(2000);
    }
}

bool ModuleAgainstSim::Start()
{
    const QString out = m_dir.filePath(QStringLiteral("trxsim.out"));
    QDir(m_dir.path()).mkpath(QStringLiteral("state"));
    m_process.setStandardOutputFile(out);
    m_process.setStandardErrorFile(m_dir.filePath(QStringLiteral("trxsim.err")));
    m_process.start(ExecutableDir() + QStringLiteral("trxsim"),
                    {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--state-dir"),
                     m_dir.filePath(QStringLiteral("state"))});
    if (m_process.waitForStarted(5000)) {
        static const QRegularExpression ready(QStringLiteral("trxsim: listening on 127\\.0\\.0\\.1:(\\d+)"));
        const auto start = TickCount();
        // Rereads the whole output file every 20 ms, for at most 15 s and only while the process
        // runs.
        while (!m_port && TickCount() - start < 15000 && m_process.state() == QProcess::Running) {
            QFile f(out);
            if (f.open(QIODevice::ReadOnly)) {
                const auto match = ready.match(QString::fromUtf8(f.readAll()));
                if (match.hasMatch())
                    m_port = quint16(match.captured(1).toUInt());
            }
            if (!m_port)
                QThread::msleep(20);
        }
    }
    if (!m_port) {
        std::fprintf(stderr, "trxsim (%strxsim) did not start\n", qPrintable(ExecutableDir()));
        return false;
    }
    const QString conf = QDir(m_dir.path()).filePath(QStringLiteral("conf"));
    QDir().mkpath(conf);
    const QString settings = QDir(m_dir.path()).filePath(QStringLiteral("settings.ini"));
    WriteFile(settings, "[SOFTWARE\\Kelvane\\Quorra5.1\\MibFile]\nPath=" + conf.toUtf8() + "/\n");
    // The agent file is named after the address passed with /I in Arguments and carries the port
    // read above.
    WriteFile(QDir(conf).filePath(QStringLiteral("127.0.0.1.cfg")),
              "[Program Information]\nAgentPort=" + QByteArray::number(m_port)
                  + "\nVersion=1\nSecurityModel=2\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n");
    m_savedSettings = qgetenv("TRX_SETTINGS_FILE");
    qputenv("TRX_SETTINGS_FILE", settings.toUtf8());
    // The engine's boot counter is written into the working directory.
    m_savedDir = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
    return true;
}

QStringList ModuleAgainstSim::Arguments() const
{
    return {QStringLiteral("/I127.0.0.1"), QStringLiteral("/Rpublic"), QStringLiteral("/Wprivate")};
}
