#pragma once

#include "support/SimFixture.h"
#include "support/TestSession.h"
#include "support/WaitFor.h"
#include "snmp/KvSNMPRequest.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A small data set of our own under 1.3.6.1.4.1.32473.99 for walks and writes:
//   .1.N.0   five scalars, the first four writable (INTEGER, text, INTEGER, text, Gauge32)
//   .2.1     a table of three rows whose column 2 has a hole in row 2 and whose column 3
//            has no value in the last row
// and under 1.3.9999.3.1, beyond everything the agent serves by itself, a dense table of
// two rows whose end is the end of the MIB view
namespace RequestData {

inline const char* const kSnmprec = R"(1.3.6.1.4.1.32473.99.1.1.0|2|10
1.3.6.1.4.1.32473.99.1.2.0|4|alpha
1.3.6.1.4.1.32473.99.1.3.0|2|30
1.3.6.1.4.1.32473.99.1.4.0|4|delta
1.3.6.1.4.1.32473.99.1.5.0|66|50
1.3.6.1.4.1.32473.99.2.1.1.1|2|1
1.3.6.1.4.1.32473.99.2.1.1.2|2|2
1.3.6.1.4.1.32473.99.2.1.1.3|2|3
1.3.6.1.4.1.32473.99.2.1.2.1|4|one
1.3.6.1.4.1.32473.99.2.1.2.3|4|three
1.3.6.1.4.1.32473.99.2.1.3.1|65|11
1.3.6.1.4.1.32473.99.2.1.3.2|65|22
1.3.9999.3.1.1.1|2|1
1.3.9999.3.1.1.2|2|2
1.3.9999.3.1.2.1|4|first
1.3.9999.3.1.2.2|4|second
)";

inline const char* const kRules = R"(1.3.6.1.4.1.32473.99.1.1|rw|2
1.3.6.1.4.1.32473.99.1.2|rw|4|size:0..32
1.3.6.1.4.1.32473.99.1.3|rw|2
1.3.6.1.4.1.32473.99.1.4|rw|4|size:0..32
)";

inline const UISnmpVar kScalars[] = {
    {"1.3.6.1.4.1.32473.99.1.1", "One", Syntax::Integer, Access::ReadWrite},
    {"1.3.6.1.4.1.32473.99.1.2", "Two", Syntax::DisplayString, Access::ReadWrite},
    {"1.3.6.1.4.1.32473.99.1.3", "Three", Syntax::Integer, Access::ReadWrite},
    {"1.3.6.1.4.1.32473.99.1.4", "Four", Syntax::DisplayString, Access::ReadWrite},
    {"1.3.6.1.4.1.32473.99.1.5", "Five", Syntax::Gauge32, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

inline const UISnmpVar kSparseTable[] = {
    {"1.3.6.1.4.1.32473.99.2.1.1", "Index", Syntax::Integer, Access::Index},
    {"1.3.6.1.4.1.32473.99.2.1.2", "Name", Syntax::DisplayString, Access::Read},
    {"1.3.6.1.4.1.32473.99.2.1.3", "Count", Syntax::Counter32, Access::Read},
    {nullptr, nullptr, 0, 0},
};

inline const UISnmpVar kLastTable[] = {
    {"1.3.9999.3.1.1", "Index", Syntax::Integer, Access::Index | Access::Read},
    {"1.3.9999.3.1.2", "Name", Syntax::DisplayString, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// A table with no rows, after the last object: its first get-next is already past the end.
inline const UISnmpVar kEmptyLastTable[] = {
    {"1.3.9999.4.1.1", "Index", Syntax::Integer, Access::Index | Access::Read},
    {"1.3.9999.4.1.2", "Name", Syntax::DisplayString, Access::Read},
    {nullptr, nullptr, 0, 0},
};

} // namespace RequestData

// Starts trxsim with the data set above (and any fault switches) for each test that asks
// for it; SessionDefaults point at the simulator during the test.
class RequestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureTestSession();
        m_saved = SessionDefaults;
    }

    void TearDown() override { SessionDefaults = m_saved; }

    // false (with the reason logged) when the simulator does not start.
    bool StartSim(const QStringList& extraArgs = {}, const QStringList& users = {})
    {
        const QString data = m_dir.filePath(QStringLiteral("requests.snmprec"));
        WriteFile(data, RequestData::kSnmprec);
        WriteFile(m_dir.filePath(QStringLiteral("requests.rules")), RequestData::kRules);
        SimProcess::Options options;
        options.dataFiles = {data};
        options.extraArgs = extraArgs;
        options.users = users;
        m_sim = std::make_unique<SimProcess>(options);
        if (!m_sim->Start()) {
            ADD_FAILURE() << m_sim->Error().toStdString();
            return false;
        }
        SessionDefaults.Device.Address = m_sim->Address();
        SessionDefaults.Device.Port = m_sim->Port();
        SessionDefaults.Security.Version = 1;
        SessionDefaults.Security.ReadCommunity = QStringLiteral("public");
        SessionDefaults.Security.WriteCommunity = QStringLiteral("private");
        SessionDefaults.Timeout = 100;
        return true;
    }

    SimProcess& Sim() { return *m_sim; }

    static QStringList Values(const KvSNMPVarList& vars)
    {
        QStringList values;
        for (int i = 0; i < vars.Count(); ++i)
            values << vars.Entry(i).Value;
        return values;
    }

private:
    static void WriteFile(const QString& path, const char* text)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<SimProcess> m_sim;
    KvSNMPSessionDefaults m_saved;
};

// Starts one asynchronous operation with the callback it is given and waits (bounded)
// for its completion; false when it did not start or nothing came.
inline bool AwaitCompletion(const std::function<bool(KvSNMPCallback)>& start, KvSNMPError& report)
{
    bool called = false;
    if (!start([&](void*, const KvSNMPError& e, KvSNMPVarList&) {
            report = e;
            called = true;
        }))
        return false;
    return WaitFor([&] { return called; });
}

// Collects the errors a request reports through OnError.
struct ErrorLog {
    explicit ErrorLog(KvSNMPRequest& r)
    {
        r.OnError = [this](const KvSNMPError& e) { errors.push_back(e); };
    }
    std::vector<KvSNMPError> errors;
};
