// The main window as the user first sees it: started against a trxsim (beside this
// program) through a per-agent file, its front panel polled until the LEDs are lit.
#include "Screenshot.h"

#include "app/MainFormUnit.h"
#include "app/ProcessEntry.h"
#include "binding/KvSNMPRequest2Leds.h"
#include "panel/PanelTRX5504LFormUnit.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <memory>

namespace {

bool WriteFile(const QString& name, const QByteArray& content)
{
    QFile f(name);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

// trxsim with the device profile on a free loopback port, stopped at destruction.
class MainWindowSim {
public:
    ~MainWindowSim()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(3000))
                m_process.kill();
            m_process.waitForFinished(2000);
        }
    }

    quint16 Start()
    {
        const QString out = m_dir.filePath(QStringLiteral("trxsim.out"));
        QDir(m_dir.path()).mkpath(QStringLiteral("state"));
        m_process.setStandardOutputFile(out);
        m_process.setStandardErrorFile(m_dir.filePath(QStringLiteral("trxsim.err")));
        m_process.start(ExecutableDir() + QStringLiteral("trxsim"),
                        {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--state-dir"),
                         m_dir.filePath(QStringLiteral("state"))});
        if (!m_process.waitForStarted(5000))
            return 0;
        static const QRegularExpression ready(QStringLiteral("trxsim: listening on 127\\.0\\.0\\.1:(\\d+)"));
        const auto start = TickCount();
        while (TickCount() - start < 15000 && m_process.state() == QProcess::Running) {
            QFile f(out);
            if (f.open(QIODevice::ReadOnly)) {
                const auto match = ready.match(QString::fromUtf8(f.readAll()));
                if (match.hasMatch())
                    return quint16(match.captured(1).toUInt());
            }
            QThread::msleep(20);
        }
        return 0;
    }

    QString Dir() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
};

// A plain title strip above the grab: offscreen windows have no frame of their own, and
// the caption (the agent's address) is part of what the window shows.
QImage WithCaption(const QImage& client, const QString& caption)
{
    const int strip = 24;
    QImage image(client.width(), client.height() + strip, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0x2b, 0x57, 0x97));
    QPainter p(&image);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(8, 0, client.width() - 16, strip), Qt::AlignVCenter | Qt::AlignLeft, caption);
    p.drawImage(0, strip, client);
    return image;
}

QImage MainWindow()
{
    MainWindowSim sim;
    const quint16 port = sim.Start();
    if (!port) {
        std::fprintf(stderr, "main-window: trxsim (%strxsim) did not start\n", qPrintable(ExecutableDir()));
        return {};
    }
    const QString conf = QDir(sim.Dir()).filePath(QStringLiteral("conf"));
    QDir().mkpath(conf);
    const QString settings = QDir(sim.Dir()).filePath(QStringLiteral("settings.ini"));
    WriteFile(settings, "[SOFTWARE\\Kelvane\\Quorra5.1\\MibFile]\nPath=" + conf.toUtf8() + "/\n");
    WriteFile(QDir(conf).filePath(QStringLiteral("127.0.0.1.cfg")),
              "[Program Information]\nAgentPort=" + QByteArray::number(port)
                  + "\nVersion=1\nSecurityModel=2\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n");
    const QByteArray savedSettings = qgetenv("TRX_SETTINGS_FILE");
    qputenv("TRX_SETTINGS_FILE", settings.toUtf8());
    // The engine's boot counter is written into the working directory.
    const QString savedDir = QDir::currentPath();
    QDir::setCurrent(sim.Dir());

    QImage image;
    {
        InitApplication();
        TMainForm form({QStringLiteral("/I127.0.0.1"), QStringLiteral("/Rpublic"), QStringLiteral("/Wprivate")});
        form.show();
        const auto start = TickCount();
        while (!form.currentPanel() && TickCount() - start < 15000) {
            ProcessMessages();
            QThread::msleep(5);
        }
        // Past the LED read and its blinking: every lit LED shows its colour.
        while (TickCount() - start < 2500) {
            ProcessMessages();
            QThread::msleep(5);
        }
        if (TPanelTRX5504LForm* panel = form.currentPanel()) {
            if (panel->ledBinding())
                panel->ledBinding()->StopPolling();
            // StopPolling darkens the LEDs; read once more and let the blinking end.
            if (panel->ledBinding()) {
                panel->ledBinding()->ReadVariables();
                const auto again = TickCount();
                while (TickCount() - again < 1000) {
                    ProcessMessages();
                    QThread::msleep(5);
                }
            }
        }
        image = WithCaption(form.grab().toImage(), form.windowTitle());
        form.close();
    }

    QDir::setCurrent(savedDir);
    if (savedSettings.isEmpty())
        qunsetenv("TRX_SETTINGS_FILE");
    else
        qputenv("TRX_SETTINGS_FILE", savedSettings);
    return image;
}

} // namespace

TRX_SCREENSHOT("main-window", "Main window against trxsim: menu, front panel with lit LEDs, status bar", &MainWindow);
