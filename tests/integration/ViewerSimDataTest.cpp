// What trxsim does by itself for the viewer programs: RMON history that grows a bucket
// per interval, and an SNMP group that counts the agent's real traffic.
#include "support/SimFixture.h"
#include "support/WaitFor.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The sample indexes below one history control entry, in walk order.
QList<qlonglong> Samples(const SimProcess& sim)
{
    const SnmpToolResult walk = sim.Tool(QStringLiteral("snmpwalk"),
                                         {QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("public"),
                                          QStringLiteral("-Oqv")},
                                         {QStringLiteral("1.3.6.1.2.1.16.2.2.1.2.1")});
    QList<qlonglong> samples;
    for (const QString& line : walk.out.split('\n', Qt::SkipEmptyParts))
        samples << line.toLongLong();
    return samples;
}

TEST(ViewerSimData, HistoryGetsABucketPerIntervalAndKeepsTheGrantedNumber)
{
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("history.snmprec"));
    {
        QFile f(data);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Port 3 is up at 100 Mb/s; entry 1 samples it every second and keeps three.
        f.write("1.3.6.1.2.1.2.2.1.5.3|66|100000000\n"
                "1.3.6.1.2.1.2.2.1.8.3|2|1\n"
                "1.3.6.1.2.1.16.2.1.1.2.1|6|1.3.6.1.2.1.2.2.1.1.3\n"
                "1.3.6.1.2.1.16.2.1.1.4.1|2|3\n"
                "1.3.6.1.2.1.16.2.1.1.5.1|2|1\n");
    }
    SimProcess sim({.dataFiles = {data}});
    ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
    const QList<qlonglong> before = Samples(sim);
    ASSERT_EQ(before.size(), 3);
    EXPECT_EQ(before[1], before[0] + 1);
    EXPECT_EQ(before[2], before[1] + 1);
    // Buckets cover the up time (which began days before trxsim did), one per second.
    EXPECT_GT(before[0], 86400);

    QList<qlonglong> after;
    ASSERT_TRUE(WaitFor([&] { after = Samples(sim); return after.value(0) >= before[0] + 2; }, 8000));
    EXPECT_EQ(after.size(), 3) << "the oldest go past the granted number";
    EXPECT_EQ(after[2], after[0] + 2);
    const QString utilization = sim.Get(QStringLiteral("1.3.6.1.2.1.16.2.2.1.15.1.%1").arg(after[2]));
    EXPECT_GT(utilization.toInt(), 0) << utilization.toStdString();
}

class ViewerSimSnmpGroup : public SimTest {};

TEST_F(ViewerSimSnmpGroup, CountsTheAgentsOwnTraffic)
{
    const QString inPkts = QStringLiteral("1.3.6.1.2.1.11.1.0");
    const QString getRequests = QStringLiteral("1.3.6.1.2.1.11.15.0");
    const qulonglong first = Sim().Get(inPkts).toULongLong();
    const qulonglong gets = Sim().Get(getRequests).toULongLong();
    EXPECT_GE(Sim().Get(inPkts).toULongLong(), first + 1);
    EXPECT_GE(Sim().Get(getRequests).toULongLong(), gets + 1);
}

} // namespace
