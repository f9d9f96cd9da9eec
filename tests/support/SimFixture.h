#pragma once

#include "snmp/SessionDefaults.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// SNMPv3 users of the simulator that SimTest starts (security name, then protocols and
// passwords as the net-snmp tools and SessionDefaults take them).
struct SimV3User {
    const char* name;
    const char* authProtocol;   // "MD5", "SHA" or nullptr
    const char* authPassword;
    const char* privProtocol;   // "DES" or nullptr
    const char* privPassword;
    QString Switch() const;     // the trxsim --user value
};
namespace SimUsers {
inline constexpr SimV3User Md5Des {"md5des", "MD5", "authpass-md5", "DES", "privpass-md5"};
inline constexpr SimV3User ShaDes {"shades", "SHA", "authpass-sha", "DES", "privpass-sha"};
inline constexpr SimV3User Md5Auth {"md5auth", "MD5", "authpass-md5", nullptr, nullptr};
inline constexpr SimV3User ShaAuth {"shaauth", "SHA", "authpass-sha", nullptr, nullptr};
inline constexpr SimV3User NoAuth {"noauth", nullptr, nullptr, nullptr, nullptr};
} // namespace SimUsers

// What a net-snmp command-line tool did.
struct SnmpToolResult {
    bool finished = false;   // false: did not start, or killed after the time limit
    int exitCode = -1;
    QString out;
    QString err;
    bool Ok() const { return finished && exitCode == 0; }
};

// One trxsim process on a free UDP port of 127.0.0.1, with its own state directory.
// Start() returns once the agent answers; the destructor stops it (SIGTERM, then kill).
//
//   SimProcess sim({.extraArgs = {"--drop-every", "2"}});
//   ASSERT_TRUE(sim.Start()) << sim.Error();
//   ... SessionDefaults.Device.Port = sim.Port() ...
class SimProcess {
public:
    struct Options {
        QStringList dataFiles = {};     // .snmprec files; empty: the TRX-5504L device profile
        QStringList communities = {};   // "NAME:ro" / "NAME:rw"; empty: trxsim's defaults
        QStringList users = {};         // trxsim --user values, see SimV3User::Switch()
        QStringList extraArgs = {};     // fault switches and the like
    };

    SimProcess();
    explicit SimProcess(Options options);
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // Starts and waits (bounded) until the agent listens; false with Error() otherwise.
    bool Start(int timeoutMs = 15000);
    void Stop();
    // Stops the agent if it runs and starts it again on the port it had, with the same
    // state directory (an SNMPv3 engine counts one more boot) and these fault switches.
    // Port() stays what it was after Stop(), so that a test can leave a port unanswered.
    bool Restart(const QStringList& extraArgs, int timeoutMs = 15000);
    bool IsRunning() const;

    QString Address() const { return QStringLiteral("127.0.0.1"); }
    quint16 Port() const { return m_port; }
    QString Target() const;      // "udp:127.0.0.1:PORT", the agent argument of the tools
    QString StateDir() const;
    QStringList ActionLog() const;   // lines of actions.log: "TIME NAME VALUE"
    QStringList RequestLog() const;  // lines of requests.log (see WireLog)
    QString Log() const;             // trxsim's standard output and error so far
    QString Error() const { return m_error; }

    // Runs snmpget/snmpset/snmpwalk/... as `tool OPTIONS TARGET ARGS`, without any MIB or
    // configuration file of the user or the system; killed after timeoutMs.
    SnmpToolResult Tool(const QString& tool, const QStringList& options, const QStringList& args,
                        int timeoutMs = 10000) const;
    // The value of one object over SNMPv2c ("public"), printed with -Oqv plus `flags`
    // (for example "-Ox" for hexadecimal); strings without their quotes. Empty on error.
    QString Get(const QString& oid, const QStringList& flags = {}) const;
    // One SNMPv2c SET ("private") with a net-snmp type letter (i, u, s, x, a, o, t ...).
    SnmpToolResult Set(const QString& oid, const QString& type, const QString& value) const;

    // The generated TRX-5504L profile.
    static QString DeviceProfile();

private:
    bool Launch(quint16 port, int timeoutMs);

    Options m_options;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
    QString m_error;
};

// Base of every test that talks to the device: one simulator with the device profile and
// the SimUsers per test suite; during each test SessionDefaults point at it (SNMPv2c,
// "public"/"private", timeout 100), and are restored afterwards. A subclass that overrides
// SetUp or TearDown calls SimTest's.
class SimTest : public ::testing::Test {
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

protected:
    void SetUp() override;
    void TearDown() override;
    static SimProcess& Sim();
    // A suite whose tests only read says so, and its tests share one device even when the
    // whole program runs in one process (no fresh simulator before each test).
    virtual bool OnlyReads() const { return false; }
    // A fresh device for the rest of the suite (after a test that changed it on purpose);
    // SessionDefaults follow it to its new port.
    void RestartSim();
    // The suite's simulator with other options than the device profile and its users.
    static void StartSuiteSim(const SimProcess::Options& options);

private:
    static std::unique_ptr<SimProcess> s_sim;
    static SimProcess::Options s_options;   // the suite's, for a fresh device per test
    static bool s_fresh;                    // no test has used s_sim yet
    KvSNMPSessionDefaults m_saved;
};

// SimTest serving tests/data/binding.snmprec, with an application title for the message
// boxes that bindings show.
class BindingSimTest : public SimTest {
public:
    static void SetUpTestSuite();

protected:
    void SetUp() override;
    void TearDown() override;

private:
    QString m_title;
};
