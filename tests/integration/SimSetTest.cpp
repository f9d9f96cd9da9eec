// SETs on trxsim: all varbinds or none, the error statuses a device gives, RowStatus rows
// and the device's action scalars.
#include "support/SimFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// These are standard MIB-II scalars; kVlan is the static VLAN entry of the Q-BRIDGE MIB, whose
// column 5 is its RowStatus.
const QString kSysDescr = QStringLiteral("1.3.6.1.2.1.1.1.0");
const QString kSysName = QStringLiteral("1.3.6.1.2.1.1.5.0");
const QString kSysLocation = QStringLiteral("1.3.6.1.2.1.1.6.0");
const QString kVlan = QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1");
const QString kVendor = QStringLiteral(TRX_VENDOR_ARC);

// "-On" makes the tool print numeric OIDs, so error text such as "Failed object:
// .1.3.6.1.2.1.1.1.0" can be matched exactly. version lets the same triples go out over SNMPv1.
SnmpToolResult SetMany(const SimProcess& sim, const QStringList& triples, const char* version = "-v2c")
{
    return sim.Tool(QStringLiteral("snmpset"),
                    {QString::fromLatin1(version), QStringLiteral("-c"), QStringLiteral("private"), QStringLiteral("-On"),
                     QStringLiteral("-r"), QStringLiteral("0")},
                    triples);
}

// The objects below a subtree, as "OID = VALUE" lines.
QStringList Walk(const SimProcess& sim, const QString& subtree)
{
    // The walk uses the read community, numeric OIDs and hex output, so octet strings come back as
    // "Hex-STRING: .." lines whatever their text.
    const SnmpToolResult r = sim.Tool(QStringLiteral("snmpwalk"),
                                      {QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("public"),
                                       QStringLiteral("-On"), QStringLiteral("-Ox")},
                                      {subtree});
    QStringList lines;
    // Only lines that start with an OID are kept, and "No Such" lines are dropped, so an empty
    // subtree gives an empty list.
    for (const QString& line : r.out.split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith('.') && !line.contains(QStringLiteral("No Such")))
            lines << line;
    }
    return lines;
}

} // namespace

class SimSetTest : public SimTest {};

TEST_F(SimSetTest, ChangesAWritableObject)
{
    const SnmpToolResult r = Sim().Set(kSysLocation, QStringLiteral("s"), QStringLiteral("Lab rack 4"));
    ASSERT_TRUE(r.Ok()) << r.err.toStdString();
    EXPECT_EQ(Sim().Get(kSysLocation).toStdString(), "Lab rack 4");
}

TEST_F(SimSetTest, ReadOnlySecondVarbindChangesNothing)
{
    // sysName is writable and sysDescr is not. Sending both in one request must fail on sysDescr
    // and leave sysName at its earlier value, which shows the SET is all or nothing.
    const QString before = Sim().Get(kSysName);
    ASSERT_FALSE(before.isEmpty());
    const SnmpToolResult r = SetMany(Sim(), {kSysName, QStringLiteral("s"), QStringLiteral("changed"),
                                             kSysDescr, QStringLiteral("s"), QStringLiteral("changed")});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.err.contains(QStringLiteral("notWritable"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("Failed object: .1.3.6.1.2.1.1.1.0"))) << r.err.toStdString();
    EXPECT_EQ(Sim().Get(kSysName), before);
}

// status is the text the tool's stderr must contain; version is the snmpset flag that the case
// goes out with.
struct ErrorCase {
    const char* what;
    QStringList triples;
    const char* version;
    const char* status;
};

TEST_F(SimSetTest, AnswersTheErrorStatusOfADevice)
{
    // This vendor integer reads 3 on the device, and 5 is outside the values it takes.
    const QString rmon = kVendor + QStringLiteral(".11.113.1.4.2.1.2.16.0");
    // SNMPv1 has no v2 error statuses, so the last two cases expect noSuchName and badValue where
    // v2c gives notWritable and wrongType.
    const ErrorCase cases[] = {
        {"read-only object", {kSysDescr, "s", "x"}, "-v2c", "notWritable"},
        {"object nobody has", {"1.3.6.1.2.1.99.1.0", "i", "1"}, "-v2c", "notWritable"},
        {"text into a number", {kSysName, "i", "3"}, "-v2c", "wrongType"},
        {"text too long", {kSysName, "s", QString(300, 'x')}, "-v2c", "wrongLength"},
        {"other instance of a scalar", {"1.3.6.1.2.1.1.5.1", "s", "x"}, "-v2c", "noCreation"},
        {"interface that does not exist", {"1.3.6.1.2.1.31.1.1.1.18.99", "s", "x"}, "-v2c", "noCreation"},
        {"column of a missing row", {kVlan + ".1.77", "s", "x"}, "-v2c", "noCreation"},
        {"value outside the options", {rmon, "i", "5"}, "-v2c", "wrongValue"},
        {"RowStatus notReady", {kVlan + ".5.77", "i", "3"}, "-v2c", "wrongValue"},
        {"createAndGo of an existing row", {kVlan + ".5.1", "i", "4"}, "-v2c", "inconsistentValue"},
        {"active for a missing row", {kVlan + ".5.77", "i", "1"}, "-v2c", "inconsistentValue"},
        {"destroy beside a column of the row", {kVlan + ".5.1", "i", "6", kVlan + ".1.1", "s", "x"}, "-v2c", "inconsistentValue"},
        {"SNMPv1 read-only object", {kSysDescr, "s", "x"}, "-v1", "noSuchName"},
        {"SNMPv1 wrong type", {kSysName, "i", "3"}, "-v1", "badValue"},
    };
    // Every case must fail with a nonzero exit and its named status, and the checks after the loop
    // show the refusals changed nothing.
    for (const ErrorCase& c : cases) {
        const SnmpToolResult r = SetMany(Sim(), c.triples, c.version);
        EXPECT_NE(r.exitCode, 0) << c.what;
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.status))) << c.what << ": " << r.err.toStdString();
    }
    EXPECT_EQ(Sim().Get(rmon).toStdString(), "3");
    // Four RowStatus instances mean that none of the refused creates (row 77) left a row behind.
    EXPECT_EQ(Walk(Sim(), kVlan + ".5").size(), 4) << "the device's VLANs 1, 10, 20 and 100 only";
}

TEST_F(SimSetTest, CreateAndGoThenDestroyAVlan)
{
    // The name, the egress ports and createAndGo (4) go in one request, so the row is made and
    // active at once.
    const SnmpToolResult create = SetMany(Sim(), {kVlan + ".1.40", "s", "lab",
                                                  kVlan + ".2.40", "x", "C0000000",
                                                  kVlan + ".5.40", "i", "4"});
    ASSERT_TRUE(create.Ok()) << create.err.toStdString();
    // The row's objects are picked out by the ".40 = " suffix, so the device's other VLANs do not
    // count.
    const QStringList row = Walk(Sim(), kVlan).filter(QRegularExpression(QStringLiteral("\\.40 = ")));
    // The name reads as hex because Walk passes -Ox. Columns 3 and 4 were not set and come back as
    // eight zero bytes.
    const QStringList expected {
        QStringLiteral(".1.3.6.1.2.1.17.7.1.4.3.1.1.40 = Hex-STRING: 6C 61 62"),   // "lab"
        QStringLiteral(".1.3.6.1.2.1.17.7.1.4.3.1.2.40 = Hex-STRING: C0 00 00 00"),
        QStringLiteral(".1.3.6.1.2.1.17.7.1.4.3.1.3.40 = Hex-STRING: 00 00 00 00 00 00 00 00"),   // defaults of the row
        QStringLiteral(".1.3.6.1.2.1.17.7.1.4.3.1.4.40 = Hex-STRING: 00 00 00 00 00 00 00 00"),
        QStringLiteral(".1.3.6.1.2.1.17.7.1.4.3.1.5.40 = INTEGER: 1"),  // active
    };
    ASSERT_EQ(row.size(), expected.size()) << row.join('\n').toStdString();
    for (int i = 0; i < row.size(); ++i)
        EXPECT_EQ(row[i].trimmed().toStdString(), expected[i].toStdString());

    // Destroy (6) removes every column of row 40, and destroying a row that is already gone still
    // succeeds.
    const SnmpToolResult destroy = SetMany(Sim(), {kVlan + ".5.40", "i", "6"});
    ASSERT_TRUE(destroy.Ok()) << destroy.err.toStdString();
    EXPECT_TRUE(Walk(Sim(), kVlan).filter(QRegularExpression(QStringLiteral("\\.40 = "))).isEmpty());
    // Destroying a row that is not there is no error.
    EXPECT_TRUE(SetMany(Sim(), {kVlan + ".5.40", "i", "6"}).Ok());
}

TEST_F(SimSetTest, CreateAndWaitLeavesTheRowNotInServiceUntilActivated)
{
    // createAndWait (5) leaves the row reading 2 (notInService). A later request that sets its
    // name and writes active (1) puts it in service.
    ASSERT_TRUE(SetMany(Sim(), {kVlan + ".5.30", "i", "5"}).Ok());
    EXPECT_EQ(Sim().Get(kVlan + ".5.30").toStdString(), "2");
    ASSERT_TRUE(SetMany(Sim(), {kVlan + ".1.30", "s", "later", kVlan + ".5.30", "i", "1"}).Ok());
    EXPECT_EQ(Sim().Get(kVlan + ".5.30").toStdString(), "1");
    EXPECT_EQ(Sim().Get(kVlan + ".1.30").toStdString(), "later");
    // The row is destroyed at the end so that it does not stay on the shared device.
    ASSERT_TRUE(SetMany(Sim(), {kVlan + ".5.30", "i", "6"}).Ok());
}

// A SET whose varbinds fall into two handlers (two top-level arcs) is still all or nothing.
TEST(SimSetAtomicTest, FailureInOneSubtreeUndoesTheOther)
{
    // The data file uses OID|type|value lines, where type 2 is an integer and type 4 an octet
    // string. The rules file is written beside it under the same base name and gives access, type
    // and, for the integers, their ranges.
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("two-arcs.snmprec"));
    QFile f(data);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1.0.8802.1.1.2.1.1.1.0|2|30\n"
            "1.0.8802.1.1.2.1.1.2.0|2|4\n"
            "1.3.6.1.2.1.1.5.0|4|before\n");
    f.close();
    QFile rules(dir.filePath(QStringLiteral("two-arcs.rules")));
    ASSERT_TRUE(rules.open(QIODevice::WriteOnly));
    rules.write("1.0.8802.1.1.2.1.1.1|rw|2|values:5..32768\n"
                "1.0.8802.1.1.2.1.1.2|rw|2|values:2..10\n"
                "1.3.6.1.2.1.1.5|rw|4\n");
    rules.close();
    SimProcess sim({.dataFiles = {data}});
    ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();

    // In the first case, sysName is valid but 99 is outside 2..10. In the second, 60 is inside
    // 5..32768 but sysName gets an integer. Either way, the valid varbind in the other arc must
    // not stay: sysName still reads "before" and the first integer still reads 30.
    struct Case {
        QStringList triples;
        const char* status;
    } cases[] = {
        {{"1.3.6.1.2.1.1.5.0", "s", "after", "1.0.8802.1.1.2.1.1.2.0", "i", "99"}, "wrongValue"},
        {{"1.0.8802.1.1.2.1.1.1.0", "i", "60", "1.3.6.1.2.1.1.5.0", "i", "1"}, "wrongType"},
    };
    for (const Case& c : cases) {
        const SnmpToolResult r = SetMany(sim, c.triples);
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.status))) << r.err.toStdString();
        EXPECT_EQ(sim.Get(QStringLiteral("1.3.6.1.2.1.1.5.0")).toStdString(), "before");
        EXPECT_EQ(sim.Get(QStringLiteral("1.0.8802.1.1.2.1.1.1.0")).toStdString(), "30");
    }
    // With both varbinds valid, the one request changes both arcs.
    ASSERT_TRUE(SetMany(sim, {"1.3.6.1.2.1.1.5.0", "s", "after", "1.0.8802.1.1.2.1.1.1.0", "i", "60"}).Ok());
    EXPECT_EQ(sim.Get(QStringLiteral("1.3.6.1.2.1.1.5.0")).toStdString(), "after");
    EXPECT_EQ(sim.Get(QStringLiteral("1.0.8802.1.1.2.1.1.1.0")).toStdString(), "60");
}

// idle is the value the action object reads once the action has run; for reboot 3 that is 4, not
// 1.
struct ActionCase {
    const char* scalar;       // below vendorArc
    int value;
    int idle;
    const char* record;       // expected in actions.log
    QStringList emptied;      // tables that the action empties
};

// Each action acts on a fresh device, so that one cannot hide another's effect.
TEST(SimActionTest, ActionScalarsDoWhatTheyName)
{
    const ActionCase cases[] = {
        {".12.1.2.11.1.0", 2, 1, "fdb-clear 2", {"1.3.6.1.2.1.17.7.1.2.2.1", "1.3.6.1.2.1.17.4.3.1"}},
        {".12.1.2.12.1.0", 2, 1, "arp-clear 2", {"1.3.6.1.2.1.4.22.1", "1.3.6.1.2.1.4.35.1"}},
        {".12.1.2.6.0", 5, 1, "save 5", {}},
        {".12.1.2.3.0", 3, 4, "reboot 3", {}},
        {".12.1.2.10.2.0", 2, 1, "trusted-host-delete-all 2", {kVendor + ".12.1.2.10.1.1"}},
        {".12.9.2.5.0", 2, 1, "acl-mask-delete-all 2", {kVendor + ".12.9.2.2", kVendor + ".12.9.2.3"}},
        {".12.26.4.2.0", 1, 4, "ipv6-neighbor-delete 1", {kVendor + ".12.26.4.1.1"}},
        {".11.113.1.4.2.23.2.4.0", 2, 1, "vlan-multiply 2", {}},
        // A column of a port's row: the test starts, the row stays with its idle action.
        {".12.58.1.1.1.2.5", 2, 1, "cable-test 2 5", {}},
    };
    for (const ActionCase& c : cases) {
        // A new simulator for each case makes the single-record check and the emptied tables prove
        // only this action's effect.
        SimProcess sim;
        ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
        const QString scalar = kVendor + QString::fromLatin1(c.scalar);
        const SnmpToolResult r = sim.Set(scalar, QStringLiteral("i"), QString::number(c.value));
        EXPECT_TRUE(r.Ok()) << c.record << ": " << r.err.toStdString();
        EXPECT_EQ(sim.Get(scalar), QString::number(c.idle)) << c.record;
        for (const QString& table : c.emptied)
            EXPECT_TRUE(Walk(sim, table).isEmpty()) << c.record << " left " << table.toStdString();
        const QStringList log = sim.ActionLog();
        ASSERT_EQ(log.size(), 1) << c.record;
        EXPECT_TRUE(log.first().endsWith(QString::fromLatin1(c.record))) << log.first().toStdString();
        // The device keeps answering (a reboot is recorded, not performed).
        EXPECT_FALSE(sim.Get(kSysName).isEmpty()) << c.record;
    }
}

TEST_F(SimSetTest, ActionScalarRefusesValuesOutsideItsOptionsAndIgnoresIdle)
{
    // The FDB clear scalar refuses 3 with wrongValue. Writing 1, its idle value, succeeds without
    // running anything: no log record, and the forwarding table still has rows.
    const QString fdb = kVendor + QStringLiteral(".12.1.2.11.1.0");
    const SnmpToolResult wrong = Sim().Set(fdb, QStringLiteral("i"), QStringLiteral("3"));
    EXPECT_TRUE(wrong.err.contains(QStringLiteral("wrongValue"))) << wrong.err.toStdString();
    EXPECT_TRUE(Sim().Set(fdb, QStringLiteral("i"), QStringLiteral("1")).Ok());
    EXPECT_TRUE(Sim().ActionLog().isEmpty());
    EXPECT_FALSE(Walk(Sim(), QStringLiteral("1.3.6.1.2.1.17.7.1.2.2.1")).isEmpty());
}

// A ping or trace route made in its control table has run: its results row is there at
// once (for the test's owner and name) and goes with the control row.
TEST_F(SimSetTest, PingAndTraceRouteTestsMadeInTheControlTableHaveResults)
{
    // The control and results tables have two string indexes, owner and test name, each written as
    // a length followed by its bytes.
    const QString instance = QStringLiteral(".4.116.101.115.116.2.116.49");   // "test", "t1"
    // Column 4 of each control entry takes the target address, and status is the number of the
    // control entry's RowStatus column.
    const struct {
        const char* what;
        const char* control;     // the control entry
        const char* status;      // its RowStatus column
        const char* results;     // the results entry
    } cases[] = {
        {"ping", "1.3.6.1.2.1.80.1.2.1", "23", "1.3.6.1.2.1.80.1.3.1"},
        {"trace route", "1.3.6.1.2.1.81.1.2.1", "27", "1.3.6.1.2.1.81.1.3.1"},
    };
    for (const auto& c : cases) {
        const QString control = QLatin1String(c.control);
        const QString results = QLatin1String(c.results);
        ASSERT_TRUE(Walk(Sim(), results + ".1" + instance).isEmpty()) << c.what;
        const SnmpToolResult made = SetMany(Sim(), {control + ".4" + instance, "s", "192.0.2.1",
                                                    control + "." + c.status + instance, "i", "4"});
        ASSERT_TRUE(made.Ok()) << c.what << ": " << made.err.toStdString();
        // Column 1 of the results row reads 3 as soon as the createAndGo returns, with no wait.
        EXPECT_EQ(Sim().Get(results + ".1" + instance), "3") << c.what << ": completed";
        EXPECT_GE(Walk(Sim(), results).size(), 2) << c.what;
        // Destroying the control row must also remove its results row.
        ASSERT_TRUE(SetMany(Sim(), {control + "." + c.status + instance, "i", "6"}).Ok()) << c.what;
        EXPECT_TRUE(Walk(Sim(), results + ".1" + instance).isEmpty()) << c.what;
    }
}

TEST_F(SimSetTest, RestartGivesAFreshDeviceAndMovesTheSessionDefaults)
{
    // After RestartSim, SessionDefaults points at the new simulator's port, the changed location
    // is empty again, and sysName is back to the device's own.
    ASSERT_TRUE(Sim().Set(kSysLocation, QStringLiteral("s"), QStringLiteral("moved")).Ok());
    RestartSim();
    EXPECT_EQ(SessionDefaults.Device.Port, Sim().Port());
    EXPECT_EQ(Sim().Get(kSysLocation), QString());
    EXPECT_EQ(Sim().Get(kSysName).toStdString(), "TRX-5504L");
}
