#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The module started against a trxsim of its own: the simulator (beside this program,
// with its device profile) on a free loopback port, a settings store and per-agent file
// that point the module at it (TRX_SETTINGS_FILE), and a temporary working directory for
// the engine's boot counter. Everything is put back and stopped at destruction.
class ModuleAgainstSim {
public:
    ModuleAgainstSim();
    ~ModuleAgainstSim();
    ModuleAgainstSim(const ModuleAgainstSim&) = delete;
    ModuleAgainstSim& operator=(const ModuleAgainstSim&) = delete;

    // Starts the simulator and writes the files; false (with a message on stderr) when
    // the simulator does not answer.
    bool Start();
    quint16 Port() const { return m_port; }
    // The host's command line for TMainForm.
    QStringList Arguments() const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    QByteArray m_savedSettings;
    QString m_savedDir;
};
