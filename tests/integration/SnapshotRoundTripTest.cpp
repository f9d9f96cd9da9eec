// Configuration snapshots against trxsim: a snapshot, five changes, compare, restore,
// compare again, over SNMPv1 and SNMPv3; a restore whose tables depend on each other, in
// both directions; and the command line with its exit codes and the bad inputs it
// refuses before anything is sent.
#include "config/ConfigObjects.h"
#include "config/RestorePlan.h"
#include "config/SnapshotCompare.h"
#include "config/SnapshotReader.h"
#include "snmp/SessionDefaults.h"
#include "support/SimFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

#define QVLAN "1.3.6.1.2.1.17.7.1.4.3.1."
#define PVID "1.3.6.1.2.1.17.7.1.4.5.1.1."
#define GVRP "1.3.6.1.2.1.17.7.1.1.5.0"
#define ETH_RULE TRX_VENDOR_ARC ".12.9.3.1.1."
#define ETH_MASK TRX_VENDOR_ARC ".12.9.2.1.1."

const ConfigObjectSet& Set()
{
    return ConfigObjectSet::Device();
}

Snapshot Take()
{
    Snapshot s;
    QString error;
    SnapshotReader reader(SessionTarget(false), Set());
    EXPECT_TRUE(reader.Read(s, error)) << error.toStdString();
    return s;
}

// The file's text without the time it was taken.
QByteArray Body(const Snapshot& s)
{
    QByteArray text = SnapshotFile::Format(s, Set());
    const qsizetype taken = text.indexOf("# taken: ");
    return text.remove(taken, text.indexOf('\n', taken) - taken);
}

QStringList Lines(const std::vector<SnapshotDifference>& diffs)
{
    QStringList lines;
    for (const SnapshotDifference& d : diffs)
        lines << SnapshotCompare::Line(d, Set());
    return lines;
}

struct Mode {
    const char* name;
    int version;   // 0 SNMPv1, 3 SNMPv3
};

class SnapshotRoundTrip : public SimTest, public ::testing::WithParamInterface<Mode> {
protected:
    void SetUp() override
    {
        SimTest::SetUp();
        if (GetParam().version == 0) {
            SessionDefaults.Security.Version = 0;
            SessionDefaults.Security.SecurityModel = 1;
        } else {
            const SimV3User& u = SimUsers::ShaDes;
            SessionDefaults.Security.Version = 3;
            SessionDefaults.Security.SecurityModel = 3;
            SessionDefaults.Security.SecurityName = QString::fromLatin1(u.name);
            SessionDefaults.Security.SecurityLevel = 3;
            SessionDefaults.Security.AuthProtocol = 3;
            SessionDefaults.Security.AuthPassword = QString::fromLatin1(u.authPassword);
            SessionDefaults.Security.PrivProtocol = 2;
            SessionDefaults.Security.PrivPassword = QString::fromLatin1(u.privPassword);
        }
    }
};

TEST_P(SnapshotRoundTrip, FiveChangesFoundAndUndone)
{
    const Snapshot first = Take();
    ASSERT_GT(first.objects.size(), 500u);
    EXPECT_EQ(first.header.snmpVersion, GetParam().version == 0 ? "v1" : "v3");
    EXPECT_EQ(first.header.modelOid, Sim().Get("1.3.6.1.2.1.1.2.0", {"-On"}).remove(0, 1));
    const QString gvrp = Sim().Get(GVRP);

    // Five changes: a VLAN added, a port's PVID, an access rule added, a scalar, a VLAN
    // deleted.
    ASSERT_TRUE(Sim().Tool("snmpset", {"-v2c", "-c", "private"}, {QVLAN "5.40", "i", "4", QVLAN "1.40", "s", "lab"}).Ok());
    ASSERT_TRUE(Sim().Set(PVID "7", "u", "20").Ok());
    ASSERT_TRUE(Sim().Tool("snmpset", {"-v2c", "-c", "private"}, {ETH_RULE "15.4.9", "i", "4", ETH_RULE "13.4.9", "i", "1"}).Ok());
    ASSERT_TRUE(Sim().Set(GVRP, "i", gvrp == "1" ? "2" : "1").Ok());
    ASSERT_TRUE(Sim().Set(QVLAN "5.100", "i", "6").Ok());

    const Snapshot changed = Take();
    const auto diffs = SnapshotCompare::Compare(first.objects, changed.objects, Set());
    const QStringList lines = Lines(diffs);
    ASSERT_EQ(diffs.size(), 5u) << lines.join(QLatin1Char('\n')).toStdString();
    using Kind = SnapshotDifference::Kind;
    EXPECT_EQ(diffs[0].kind, Kind::Changed) << lines[0].toStdString();        // GVRP
    EXPECT_EQ(diffs[1].kind, Kind::RowAdded) << lines[1].toStdString();       // VLAN 40
    EXPECT_TRUE(lines[1].contains("VLAN 40")) << lines[1].toStdString();
    EXPECT_EQ(diffs[2].kind, Kind::RowRemoved) << lines[2].toStdString();     // VLAN 100
    EXPECT_TRUE(lines[2].contains("VLAN 100")) << lines[2].toStdString();
    EXPECT_EQ(diffs[3].kind, Kind::Changed) << lines[3].toStdString();        // PVID
    EXPECT_TRUE(lines[3].contains("port 7: 1 -> 20")) << lines[3].toStdString();
    EXPECT_EQ(diffs[4].kind, Kind::RowAdded) << lines[4].toStdString();       // the rule
    EXPECT_TRUE(lines[4].contains("mask 4 access 9")) << lines[4].toStdString();

    // Restore: VLAN 40 can go only once port 7 has left it, VLAN 100 comes back whole.
    const auto steps = RestorePlan::Plan(changed.objects, first.objects, Set());
    const RestoreResult result = RestorePlan::Apply(SessionTarget(true), steps, Set());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.applied, int(steps.size()));

    const Snapshot second = Take();
    EXPECT_TRUE(SnapshotCompare::Compare(first.objects, second.objects, Set()).empty())
        << Lines(SnapshotCompare::Compare(first.objects, second.objects, Set())).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Body(second), Body(first));
}

INSTANTIATE_TEST_SUITE_P(Versions, SnapshotRoundTrip, ::testing::Values(Mode{"SNMPv1", 0}, Mode{"SNMPv3", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

class SnapshotRestore : public SimTest {};

// A VLAN with a port in it and a profile with a rule: restoring a snapshot that has them
// onto a device without them, and the other way round. The device refuses a PVID of a
// VLAN that is not there, a VLAN that a port still uses, a rule without its profile and
// a profile that still has rules, so only the right order gets through.
TEST_F(SnapshotRestore, DependentTablesInBothDirections)
{
    const Snapshot without = Take();
    ASSERT_TRUE(Sim().Tool("snmpset", {"-v2c", "-c", "private"}, {QVLAN "5.30", "i", "4", QVLAN "1.30", "s", "lab"}).Ok());
    ASSERT_TRUE(Sim().Set(PVID "5", "u", "30").Ok());
    ASSERT_TRUE(Sim().Tool("snmpset", {"-v2c", "-c", "private"}, {ETH_MASK "8.20", "i", "4"}).Ok());
    ASSERT_TRUE(Sim().Tool("snmpset", {"-v2c", "-c", "private"}, {ETH_RULE "15.20.1", "i", "4"}).Ok());
    // The device's own checks, which the order has to respect.
    EXPECT_FALSE(Sim().Set(QVLAN "5.30", "i", "6").Ok()) << "a VLAN a port uses";
    EXPECT_FALSE(Sim().Set(ETH_MASK "8.20", "i", "6").Ok()) << "a profile with a rule";
    const Snapshot with = Take();

    struct Direction {
        const char* name;
        const Snapshot& from;
        const Snapshot& to;
    };
    for (const Direction& d : {Direction{"remove", with, without}, Direction{"add", without, with}}) {
        const Snapshot now = Take();
        ASSERT_TRUE(SnapshotCompare::Compare(now.objects, d.from.objects, Set()).empty()) << d.name;
        const auto steps = RestorePlan::Plan(now.objects, d.to.objects, Set());
        const RestoreResult result = RestorePlan::Apply(SessionTarget(true), steps, Set());
        ASSERT_TRUE(result.ok) << d.name << ": " << result.error.toStdString();
        const Snapshot after = Take();
        EXPECT_TRUE(SnapshotCompare::Compare(after.objects, d.to.objects, Set()).empty()) << d.name;
    }
    EXPECT_EQ(Sim().Get(PVID "5"), "30");
}

TEST_F(SnapshotRestore, FirstRefusalStopsAndNamesTheObject)
{
    const Snapshot now = Take();
    // A snapshot whose VLAN 1 has a name the device refuses (longer than it takes).
    Snapshot target = now;
    for (SnmpVb& vb : target.objects) {
        if (vb.Oid == QLatin1String(QVLAN "1.1"))
            vb.Octets = QByteArray(300, 'x');
        if (vb.Oid == QLatin1String(PVID "9"))
            vb.Number = 20;
    }
    const auto steps = RestorePlan::Plan(now.objects, target.objects, Set());
    ASSERT_EQ(steps.size(), 2u);
    const RestoreResult result = RestorePlan::Apply(SessionTarget(true), steps, Set());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.applied, 0);
    EXPECT_TRUE(result.error.contains(" | Name | VLAN 1 (" QVLAN "1.1)")) << result.error.toStdString();
    EXPECT_TRUE(result.error.contains("Applied 0 of 2 steps")) << result.error.toStdString();
    EXPECT_EQ(Sim().Get(PVID "9"), "1") << "nothing after the refusal";
}

// The module program with a settings store that points it at the simulator.
class SnapshotCommandLine : public SimTest {
protected:
    struct Run {
        int exitCode = -1;
        QString out;
        QString err;
    };

    void SetUp() override
    {
        SimTest::SetUp();
        const QString conf = m_dir.filePath(QStringLiteral("conf"));
        QDir().mkpath(conf);
        Write(QStringLiteral("settings.ini"), "[SOFTWARE\\Kelvane\\Quorra5.1\\MibFile]\nPath=" + conf.toUtf8() + "/\n");
        Write(QStringLiteral("conf/127.0.0.1.cfg"), "[Program Information]\nAgentPort=" + QByteArray::number(Sim().Port())
                                                        + "\nVersion=1\nSecurityModel=2\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n");
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }
    void Write(const QString& name, const QByteArray& data)
    {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
    }

    Run Module(QStringList arguments, bool host = true)
    {
        if (host)
            arguments = QStringList{"/I127.0.0.1", "/Rpublic", "/Wprivate"} + arguments;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TRX_SETTINGS_FILE"), Path(QStringLiteral("settings.ini")));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));   // no window: no display needed
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(m_dir.path());
        p.start(QStringLiteral(TRX_BINARY_DIR "/bin/trx5500module"), arguments);
        Run r;
        if (!p.waitForStarted(10000) || !p.waitForFinished(60000))
            p.kill();
        p.waitForFinished(2000);
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    // Requests the agent has received, by its own snmp group.
    qlonglong Packets() const { return Sim().Get(QStringLiteral("1.3.6.1.2.1.11.1.0")).toLongLong(); }
    qlonglong Sets() const { return Sim().Get(QStringLiteral("1.3.6.1.2.1.11.17.0")).toLongLong(); }

    QTemporaryDir m_dir;
};

TEST_F(SnapshotCommandLine, SnapshotCompareRestoreExitCodes)
{
    const QString file = Path(QStringLiteral("backup.snmprec"));
    Run r = Module({"--snapshot", file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("tables or groups are empty or absent on the agent")) << r.err.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.startsWith("# trx5500module configuration snapshot\n"));
    for (const char* community : {"|public\n", "|private\n"})
        EXPECT_FALSE(text.contains(community)) << "no community in the file";
    // Nor the community table, whose rows are indexed and named by them.
    EXPECT_FALSE(text.contains("\n1.3.6.1.6.3.18.1.1.1."));

    r = Module({"--compare", file});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();

    ASSERT_TRUE(Sim().Set(PVID "3", "u", "20").Ok());
    r = Module({"--compare", file});
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_EQ(r.out.count(QLatin1Char('\n')), 1) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("| port 3: 1 -> 20")) << r.out.toStdString();

    r = Module({"--restore", file});
    EXPECT_EQ(r.exitCode, 2) << "--restore without --yes";
    EXPECT_EQ(Sim().Get(PVID "3"), "20");

    r = Module({"--restore", file, "--yes"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("plan: 1 objects to set, 0 rows to create, 0 rows to destroy")) << r.err.toStdString();
    EXPECT_EQ(Sim().Get(PVID "3"), "1");

    // Two snapshots without the device.
    const QString later = Path(QStringLiteral("later.snmprec"));
    ASSERT_TRUE(Sim().Set(PVID "4", "u", "10").Ok());
    ASSERT_EQ(Module({"--snapshot", later}).exitCode, 0);
    r = Module({"--compare", file, later}, false);
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("| port 4: 1 -> 10")) << r.out.toStdString();

    // The simulator serves a snapshot as a device.
    SimProcess served({.dataFiles = {file}});
    ASSERT_TRUE(served.Start()) << served.Error().toStdString() << served.Log().toStdString();
    EXPECT_EQ(served.Get(QStringLiteral(PVID "3")), "1");
}

TEST_F(SnapshotCommandLine, BadInputRefusedWithNothingSent)
{
    const QString good = Path(QStringLiteral("good.snmprec"));
    ASSERT_EQ(Module({"--snapshot", good}).exitCode, 0);
    QFile f(good);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    f.close();

    QByteArray garbled = text;
    garbled.replace(QByteArray(PVID "5|66|1\n"), QByteArray(PVID "5 = Gauge32: 1\n"));
    ASSERT_NE(garbled, text);
    QByteArray otherModel = text;
    const qsizetype model = otherModel.indexOf("# model: ");
    otherModel.replace(model, otherModel.indexOf('\n', model) - model, "# model: 1.3.6.1.4.1.32473.99.1");
    QByteArray version = text;
    version.replace("# format: 1\n", "# format: 7\n");

    struct Case {
        const char* name;
        QByteArray data;
        const char* message;
    };
    const Case cases[] = {
        {"truncated", text.left(text.lastIndexOf('\n', text.size() / 2) + 1), ": the file ends without its end line"},
        {"garbled", garbled, ": not an OID|TYPE|VALUE line"},
        {"other-model", otherModel, "a snapshot of another model (1.3.6.1.4.1.32473.99.1)"},
        {"version", version, ":2: unknown snapshot format \"7\""},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name) + QStringLiteral(".snmprec");
        Write(name, c.data);
        for (const QStringList& op : {QStringList{"--restore", Path(name), "--yes"}, QStringList{"--compare", Path(name)}}) {
            // What one counter read adds, measured without the module between.
            const qlonglong p0 = Packets();
            const qlonglong own = Packets() - p0;
            const qlonglong sets = Sets();
            const qlonglong packets = Packets();
            const Run r = Module(op);
            const qlonglong asked = Packets() - packets - own;
            EXPECT_EQ(r.exitCode, 2) << c.name;
            EXPECT_TRUE(r.err.contains(Path(name))) << c.name << ": " << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.message))) << c.name << ": " << r.err.toStdString();
            EXPECT_EQ(Sets(), sets) << c.name << ": nothing set";
            // A bad file is refused before anything goes out; for another model only the
            // model is asked (one get).
            EXPECT_EQ(asked, QByteArray(c.name) == "other-model" ? 1 : 0) << c.name;
        }
    }

    // A snapshot that cannot be written: an error, and no file or temporary file.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.snmprec")));
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    const Run r = Module({"--snapshot", Path(QStringLiteral("folder.snmprec"))});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(Path(QStringLiteral("folder.snmprec")) + ": cannot be written")) << r.err.toStdString();
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), before);
}

} // namespace
