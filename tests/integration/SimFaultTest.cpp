// The fault switches of trxsim, each on a simulator of its own.
#include "support/SimFixture.h"

namespace {

// The GETs below expect sysName to be "TRX-5504L" and sysDescr to begin with it.
const QString kSysName = QStringLiteral("1.3.6.1.2.1.1.5.0");
const QString kSysDescr = QStringLiteral("1.3.6.1.2.1.1.1.0");

// One v2c GET without retries that waits `timeout` seconds.
SnmpToolResult GetOnce(const SimProcess& sim, const QString& oid, const char* timeout)
{
    // "-r 0" makes each call a single request, so a late or dropped answer is one timeout. The
    // timeout is passed as text so values such as "0.2" can be used.
    return sim.Tool(QStringLiteral("snmpget"),
                    {QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("public"), QStringLiteral("-On"),
                     QStringLiteral("-r"), QStringLiteral("0"), QStringLiteral("-t"), QString::fromLatin1(timeout)},
                    {oid});
}

} // namespace

TEST(SimFaultTest, DelayAnswersLate)
{
    // With an 800 ms delay, a 0.2 s wait times out and a 5 s wait gets the answer.
    SimProcess sim({.extraArgs = {"--delay-ms", "800"}, });
    ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
    const SnmpToolResult impatient = GetOnce(sim, kSysName, "0.2");
    EXPECT_TRUE(impatient.err.contains(QStringLiteral("Timeout"))) << impatient.out.toStdString();
    const SnmpToolResult patient = GetOnce(sim, kSysName, "5");
    EXPECT_TRUE(patient.Ok()) << patient.err.toStdString();
    EXPECT_TRUE(patient.out.contains(QStringLiteral("TRX-5504L")));
    // A GETBULK is delayed once, not per object.
    const SnmpToolResult bulk = sim.Tool(QStringLiteral("snmpbulkget"),
                                         {QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("public"),
                                          QStringLiteral("-Cr20"), QStringLiteral("-r"), QStringLiteral("0"),
                                          QStringLiteral("-t"), QStringLiteral("2")},
                                         {QStringLiteral("1.3.6.1.2.1.2.2.1.2")});
    // Twenty ifDescr values arrive within one 2 s timeout, while 800 ms for each of 20 objects
    // would take 16 s.
    EXPECT_TRUE(bulk.Ok()) << bulk.err.toStdString();
    EXPECT_EQ(bulk.out.count(QStringLiteral("STRING: \"Port ")), 20);
}

TEST(SimFaultTest, DelayAppliesToSnmpV3)
{
    // The v3 user uses SHA authentication and DES privacy; the delay is 600 ms.
    SimProcess sim({.users = {SimUsers::ShaDes.Switch()}, .extraArgs = {"--delay-ms", "600"}});
    ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
    const QStringList v3 {QStringLiteral("-v3"), QStringLiteral("-u"), QStringLiteral("shades"), QStringLiteral("-l"),
                          QStringLiteral("authPriv"), QStringLiteral("-a"), QStringLiteral("SHA"), QStringLiteral("-A"),
                          QStringLiteral("authpass-sha"), QStringLiteral("-x"), QStringLiteral("DES"), QStringLiteral("-X"),
                          QStringLiteral("privpass-sha"), QStringLiteral("-r"), QStringLiteral("0")};
    const SnmpToolResult patient = sim.Tool(QStringLiteral("snmpget"), v3 + QStringList {"-t", "5"}, {kSysName});
    EXPECT_TRUE(patient.Ok()) << patient.err.toStdString();
    // A 0.2 s wait is shorter than the 600 ms delay, so the tool must fail.
    const SnmpToolResult impatient = sim.Tool(QStringLiteral("snmpget"), v3 + QStringList {"-t", "0.2"}, {kSysName});
    EXPECT_NE(impatient.exitCode, 0);
}

TEST(SimFaultTest, DropEveryNthRequest)
{
    // With --drop-every 3, every third request goes unanswered.
    SimProcess sim({.extraArgs = {"--drop-every", "3"}});
    ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
    QString pattern;
    // Six single requests, each with no retry and a 0.3 s wait, give 'a' when answered and '-'
    // when not; requests three and six must be the ones dropped.
    for (int i = 0; i < 6; ++i)
        pattern += GetOnce(sim, kSysName, "0.3").Ok() ? 'a' : '-';
    EXPECT_EQ(pattern.toStdString(), "aa-aa-");
}

TEST(SimFaultTest, RepeatOidAnswersTheRequestedOidAgain)
{
    // --repeat-oid makes GETNEXT return the OID that was asked for, so a walk never advances and
    // the tool reports "OID not increasing".
    SimProcess sim({.extraArgs = {"--repeat-oid"}});
    ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
    const SnmpToolResult next = sim.Tool(QStringLiteral("snmpgetnext"),
                                         {QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("public"), QStringLiteral("-On")},
                                         {kSysDescr});
    ASSERT_TRUE(next.Ok()) << next.err.toStdString();
    EXPECT_TRUE(next.out.startsWith(QStringLiteral(".1.3.6.1.2.1.1.1.0 = "))) << next.out.toStdString();
    const SnmpToolResult walk = sim.Tool(QStringLiteral("snmpwalk"),
                                         {QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("public")},
                                         {QStringLiteral("1.3.6.1.2.1.1")});
    EXPECT_TRUE(walk.err.contains(QStringLiteral("OID not increasing"))) << walk.err.toStdString();
    // GET is unaffected.
    EXPECT_EQ(sim.Get(kSysName).toStdString(), "TRX-5504L");
}

TEST(SimFaultTest, WrongTypeAnswersTheNamedObjectsWithAnotherType)
{
    // Names one scalar instance and one column. sysName comes back as INTEGER and ifOperStatus.1
    // as STRING "1", so the column name covers its instances. The unnamed sysDescr keeps its
    // string.
    SimProcess sim({.extraArgs = {"--wrong-type", kSysName, "--wrong-type", "1.3.6.1.2.1.2.2.1.8"}});
    ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
    const SnmpToolResult r = sim.Tool(QStringLiteral("snmpget"),
                                      {QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("public"), QStringLiteral("-On")},
                                      {kSysName, QStringLiteral("1.3.6.1.2.1.2.2.1.8.1"), kSysDescr});
    ASSERT_TRUE(r.Ok()) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral(".1.3.6.1.2.1.1.5.0 = INTEGER:"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral(".1.3.6.1.2.1.2.2.1.8.1 = STRING: \"1\""))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral(".1.3.6.1.2.1.1.1.0 = STRING: \"TRX-5504L"))) << r.out.toStdString();
}

TEST(SimFaultTest, EndOfViewEndsWalksEarly)
{
    // --end-of-view at 1.3.6.1.2.1.2 stops GETNEXT before that subtree. v2c gets endOfMibView, v1
    // gets noSuchName. A walk from .1 still reaches sysServices but nothing under 1.3.6.1.2.1.2.
    SimProcess sim({.extraArgs = {"--end-of-view", "1.3.6.1.2.1.2"}});
    ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
    const QString lastBefore = QStringLiteral("1.3.6.1.2.1.1.7.0");   // sysServices
    const SnmpToolResult v2 = sim.Tool(QStringLiteral("snmpgetnext"),
                                       {QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("public")}, {lastBefore});
    EXPECT_TRUE(v2.out.contains(QStringLiteral("No more variables left in this MIB View"))) << v2.out.toStdString();
    const SnmpToolResult v1 = sim.Tool(QStringLiteral("snmpgetnext"),
                                       {QStringLiteral("-v1"), QStringLiteral("-c"), QStringLiteral("public")}, {lastBefore});
    EXPECT_TRUE(v1.err.contains(QStringLiteral("noSuchName"))) << v1.err.toStdString();
    const SnmpToolResult walk = sim.Tool(QStringLiteral("snmpwalk"),
                                         {QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("public"), QStringLiteral("-On")},
                                         {QStringLiteral(".1")});
    EXPECT_TRUE(walk.out.contains(QStringLiteral(".1.3.6.1.2.1.1.7.0 = ")));
    EXPECT_FALSE(walk.out.contains(QStringLiteral(".1.3.6.1.2.1.2.")));
}
