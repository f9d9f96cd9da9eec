#pragma once

// Helpers of the main-window tests: the settings that point the module at a simulator,
// and a simulator whose LED object the test sets.

#include "app/MainFormUnit.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "panel/PanelTRX5504LFormUnit.h"
#include "platform/Registry.h"
#include "support/SimFixture.h"
#include "support/EventLoopGaps.h"
#include "support/WaitFor.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <ostream>

// Texts in test failures as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The module takes a port other than 161 only from its per-agent file: a settings store
// whose MibFile key names a directory, and 127.0.0.1.cfg in it. The store's previous
// contents come back at destruction, so later tests see the store they expect.
class AgentSetup {
public:
    // SNMPv2c (or with version "0" SNMPv1) with "public"/"private", or SNMPv3 as the given
    // simulator user.
    explicit AgentSetup(quint16 port, const SimV3User* v3 = nullptr, const QByteArray& version = "1")
        : m_store(Registry::StoreFile())
    {
        QFile old(m_store);
        m_existed = old.exists();
        if (m_existed && old.open(QIODevice::ReadOnly))
            m_saved = old.readAll();
        WriteFile(m_store, "[SOFTWARE\\Kelvane\\Quorra5.1\\MibFile]\nPath=" + m_dir.path().toUtf8() + "/\n");
        QByteArray cfg = "[Program Information]\nAgentPort=" + QByteArray::number(port) + "\n";
        if (v3) {
            const bool priv = v3->privProtocol != nullptr;
            cfg += "Version=3\nSecurityModel=3\n";
            cfg += "SecurityLevel=" + QByteArray(v3->authProtocol ? (priv ? "2" : "1") : "0") + "\n";
            cfg += "SecurityName=" + QByteArray(v3->name) + "\n";
            cfg += "AuthProtocol="
                + QByteArray(!v3->authProtocol ? "0" : QByteArray(v3->authProtocol) == "MD5" ? "1" : "2") + "\n";
            cfg += "PrivProtocol=" + QByteArray(priv ? "1" : "0") + "\n";
            if (v3->authPassword)
                cfg += "AuthPassword=" + QByteArray(v3->authPassword) + "\n";
            if (v3->privPassword)
                cfg += "PrivPassword=" + QByteArray(v3->privPassword) + "\n";
        } else {
            cfg += "Version=" + version + "\nSecurityModel=" + (version == "0" ? "1" : "2")
                + "\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n";
        }
        WriteFile(QDir(m_dir.path()).filePath(QStringLiteral("127.0.0.1.cfg")), cfg);
    }
    ~AgentSetup()
    {
        if (m_existed)
            WriteFile(m_store, m_saved);
        else
            QFile::remove(m_store);
    }
    AgentSetup(const AgentSetup&) = delete;
    AgentSetup& operator=(const AgentSetup&) = delete;

    // The host's command line; the arguments after /I make start-up read the file.
    QStringList Arguments() const { return {"/I127.0.0.1", "/Rpublic", "/Wprivate"}; }

private:
    static void WriteFile(const QString& name, const QByteArray& content)
    {
        QFile f(name);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(content);
    }

    QString m_store;
    QByteArray m_saved;
    bool m_existed = false;
    QTemporaryDir m_dir;
};

// The first reads of the window have ended: the device-wide states and the panel's
// port pictures.
inline bool FirstReadsEnded(const TMainForm& form)
{
    const auto idle = [](const KvSNMPRequest2Controls* b) { return b && !b->busy(); };
    const TPanelTRX5504LForm* panel = form.currentPanel();
    return panel && idle(panel->stateBinding()) && idle(form.rmonStateBinding()) && idle(form.stpVersionBinding());
}

// Shows the window and waits (bounded) for its first activation to embed the panel and
// for the reads that the activation starts to end.
inline bool ShowAndActivate(TMainForm& form, int timeoutMs = 15000)
{
    form.show();
    return WaitFor([&] { return FirstReadsEnded(form); }, timeoutMs);
}

// The OID of the front-panel LED octets, and a data file that makes it writable, so that
// a test can set octets that stay as set (the simulator's own LED value changes by
// itself to show activity; a written value does not).
inline QString LedStatusOid()
{
    return QStringLiteral(TRX_VENDOR_ARC ".11.113.1.4.2.1.1.5.0");
}

class WritableLeds {
public:
    WritableLeds()
    {
        const QString base = QDir(m_dir.path()).filePath(QStringLiteral("leds"));
        QFile data(base + QStringLiteral(".snmprec"));
        if (data.open(QIODevice::WriteOnly))
            data.write((LedStatusOid() + "|4x|0200").toUtf8() + "\n");
        QFile rules(base + QStringLiteral(".rules"));
        if (rules.open(QIODevice::WriteOnly))
            rules.write(QByteArray(TRX_VENDOR_ARC ".11.113.1.4.2.1.1.5|rw|4\n"));
    }
    // The device profile, then the file that overrides its LED object.
    QStringList DataFiles() const
    {
        return {SimProcess::DeviceProfile(), QDir(m_dir.path()).filePath(QStringLiteral("leds.snmprec"))};
    }

private:
    QTemporaryDir m_dir;
};

// 66 octets as hexadecimal: power, console, then 32 port positions all "01 01" (no link),
// with the given positions replaced.
inline QString LedOctets(const std::map<int, QString>& positions, const QString& powerConsole = "0202")
{
    QString hex = powerConsole;
    for (int k = 1; k <= 32; ++k) {
        const auto it = positions.find(k);
        hex += it == positions.end() ? QStringLiteral("0101") : it->second;
    }
    return hex;
}

// Stands in for the user at the next modal window, whatever its class: on every tick of
// its own timer while a modal window is open, runs the step on it, and closes the window
// once the step returns true. A step never waits itself: it may run inside a completion
// that is processing messages, and a wait there would hold up the completions behind it.
// After the time limit every modal window is closed.
class ModalStepper {
public:
    explicit ModalStepper(std::function<bool(QDialog*)> step, int timeoutMs = 30000)
        : m_step(std::move(step)), m_start(TickCount())
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this, timeoutMs] { Tick(timeoutMs); });
        m_timer.start();
    }

    bool Done() const { return m_done; }

private:
    void Tick(int timeoutMs)
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible() && !m_inStep) {
            m_inStep = true;
            const bool done = m_step(dialog);
            m_inStep = false;
            if (done) {
                m_done = true;
                m_timer.stop();
                if (dialog->isVisible())
                    dialog->reject();
                return;
            }
        }
        if (TickCount() - m_start > timeoutMs) {
            m_timer.stop();
            while (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        }
    }

    std::function<bool(QDialog*)> m_step;
    QTimer m_timer;
    std::int64_t m_start;
    bool m_inStep = false;
    bool m_done = false;
};
