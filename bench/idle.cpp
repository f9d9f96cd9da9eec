// CPU the module uses while it sits idle with its front panel polling: trxsim with the
// device profile, the real program (offscreen) pointed at it through a per-agent file,
// then the program's user and system time from /proc over the measuring period.
//   idle [--seconds N]     (default 30)
// Prints "key: value" lines ending with idle_cpu_percent (of one core; target below 1).
#include "support/SimFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int kSettleSeconds = 8;   // start-up, first reads, first LED polls

bool WriteFile(const QString& name, const QByteArray& content)
{
    QFile f(name);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

// utime + stime of a process in seconds; negative when it cannot be read.
double CpuSeconds(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = f.readAll();
    // The command name may hold blanks; the fields after it are fixed.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return -1;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    // Field 3 of the file is the first after the name: utime is field 14, stime 15.
    if (fields.size() < 13)
        return -1;
    const double ticks = fields[11].toDouble() + fields[12].toDouble();
    return ticks / double(sysconf(_SC_CLK_TCK));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int seconds = 30;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--seconds") && i + 1 < args.size()) {
            seconds = args[++i].toInt();
        } else {
            std::fprintf(stderr, "usage: idle [--seconds N]\n");
            return 2;
        }
    }
    if (seconds <= 0)
        seconds = 30;

    SimProcess sim;
    if (!sim.Start()) {
        std::fprintf(stderr, "trxsim did not start: %s\n", qPrintable(sim.Error()));
        return 1;
    }

    // The program takes a port other than 161 only from its per-agent file.
    QTemporaryDir dir;
    const QString settings = QDir(dir.path()).filePath(QStringLiteral("settings.ini"));
    const QString conf = QDir(dir.path()).filePath(QStringLiteral("conf"));
    QDir().mkpath(conf);
    if (!WriteFile(settings, "[SOFTWARE\\Kelvane\\Quorra5.1\\MibFile]\nPath=" + conf.toUtf8() + "/\n")
        || !WriteFile(QDir(conf).filePath(QStringLiteral("127.0.0.1.cfg")),
                      "[Program Information]\nAgentPort=" + QByteArray::number(sim.Port())
                          + "\nVersion=1\nSecurityModel=2\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n")) {
        std::fprintf(stderr, "cannot write the settings in %s\n", qPrintable(dir.path()));
        return 1;
    }

    QProcess module;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TRX_SETTINGS_FILE"), settings);
    module.setProcessEnvironment(env);
    module.setWorkingDirectory(dir.path());   // the boot counter goes there
    module.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    module.start(QStringLiteral(TRX_BINARY_DIR "/bin/trx5500module"),
                 {QStringLiteral("/I127.0.0.1"), QStringLiteral("/Rpublic"), QStringLiteral("/Wprivate")});
    if (!module.waitForStarted(10000)) {
        std::fprintf(stderr, "the module did not start: %s\n", qPrintable(module.errorString()));
        return 1;
    }
    const qint64 pid = module.processId();
    QThread::sleep(kSettleSeconds);
    if (module.state() != QProcess::Running) {
        std::fprintf(stderr, "the module ended during start-up (exit code %d)\n", module.exitCode());
        return 1;
    }

    const double cpu0 = CpuSeconds(pid);
    const auto t0 = std::chrono::steady_clock::now();
    QThread::sleep(seconds);
    const double cpu1 = CpuSeconds(pid);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const bool running = module.state() == QProcess::Running;

    module.terminate();
    if (!module.waitForFinished(10000)) {
        module.kill();
        module.waitForFinished(5000);
    }
    if (cpu0 < 0 || cpu1 < 0 || !running) {
        std::fprintf(stderr, "the module ended while it was measured\n");
        return 1;
    }
    const double percent = 100.0 * (cpu1 - cpu0) / wall;
    std::printf("measured_seconds: %.1f\n", wall);
    std::printf("module_cpu_seconds: %.3f\n", cpu1 - cpu0);
    std::printf("idle_cpu_percent: %.2f\n", percent);
    return 0;
}
