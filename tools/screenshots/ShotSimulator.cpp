/*
 * Starts a single trxsim with the configured profile for the whole program and points the SNMP
 * session defaults at it; also frames a grab under a drawn title bar. ShotSimulator::Ensure keeps
 * a function-local static Simulator. The first successful call starts the process and sets up the
 * session, later calls return at once, and the process is stopped when statics are destroyed at
 * exit. GrabWithCaption neither shows nor hides the window, so the caller shows it first.
 */
#include "ShotSimulator.h"

#include "platform/Application.h"
#include "snmp/Session.h"
#include "snmp/SessionDefaults.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <cstdio>
#include <memory>

namespace {

class Simulator {
public:
    ~Simulator()
    {
        if (m_process && m_process->state() != QProcess::NotRunning) {
            m_process->terminate();
            if (!m_process->waitForFinished(3000))
                m_process->kill();
            m_process->waitForFinished(2000);
        }
    }

    bool Ensure()
    {
        // A known port means the simulator is up; a failed attempt leaves it 0, so the next call
        // starts a fresh process.
        if (m_port)
            return true;
        if (!m_dir.isValid())
            return false;
        QDir(m_dir.path()).mkpath(QStringLiteral("state"));
        const QString out = m_dir.filePath(QStringLiteral("trxsim.out"));
        m_process = std::make_unique<QProcess>();
        m_process->setStandardOutputFile(out);
        m_process->setStandardErrorFile(m_dir.filePath(QStringLiteral("trxsim.err")));
        m_process->start(QStringLiteral(TRXSIM_PATH),
                         {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--state-dir"),
                          m_dir.filePath(QStringLiteral("state")), QStringLiteral("--data"),
                          QStringLiteral(TRXSIM_PROFILE)});
        if (!m_process->waitForStarted(5000)) {
            std::fprintf(stderr, "trxsim did not start: %s\n", qPrintable(m_process->errorString()));
            return false;
        }
        static const QRegularExpression ready(QStringLiteral("trxsim: listening on 127\\.0\\.0\\.1:(\\d+)"));
        const auto start = TickCount();
        while (TickCount() - start < 15000) {
            QFile f(out);
            if (f.open(QIODevice::ReadOnly)) {
                const auto match = ready.match(QString::fromUtf8(f.readAll()));
                if (match.hasMatch()) {
                    m_port = quint16(match.captured(1).toUInt());
                    break;
                }
            }
            // Doubles as the 10 ms pause and the exit check: a simulator that quits before
            // printing its port ends the wait.
            if (m_process->waitForFinished(10))
                break;
        }
        if (!m_port) {
            std::fprintf(stderr, "trxsim did not get ready\n");
            return false;
        }
        // Session and event processor are created only if absent, so Ensure does not redo work
        // done elsewhere.
        if (!SessionCreated())
            CreateSession(m_dir.path());
        if (!SnmpEventProcessor.IsRunning())
            SnmpEventProcessor.Start();
        SessionDefaults.Device.Address = QStringLiteral("127.0.0.1");
        SessionDefaults.Device.Port = m_port;
        // Version 1 is SNMPv2c in SNMP's version numbering.
        SessionDefaults.Security.Version = 1;
        SessionDefaults.Security.ReadCommunity = QStringLiteral("public");
        SessionDefaults.Security.WriteCommunity = QStringLiteral("private");
        SessionDefaults.Timeout = 100;
        return true;
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
};

} // namespace

bool ShotSimulator::Ensure()
{
    static Simulator sim;
    return sim.Ensure();
}

QImage GrabWithCaption(QWidget& window)
{
    for (int i = 0; i < 10; ++i) {
        ProcessMessages();
        QThread::msleep(5);
    }
    const QImage client = window.grab().toImage();
    // E.g. a 300x200 grab with a 14-pixel font gives a 24-pixel bar and a 302x225 image: a 1-pixel
    // border left, right and bottom around the grab drawn at x 1.
    const int bar = window.fontMetrics().height() + 10;
    QImage image(client.width() + 2, client.height() + bar + 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0x40, 0x58, 0x78));
    QPainter p(&image);
    p.drawImage(1, bar, client);
    p.setPen(Qt::white);
    p.setFont(window.font());
    p.drawText(QRect(8, 0, image.width() - 16, bar), Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
    return image;
}
