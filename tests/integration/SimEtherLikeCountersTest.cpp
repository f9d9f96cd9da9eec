// trxsim's MAC control counters: a port whose pause frames or unknown opcodes have counted
// before keeps counting, the others stay at zero.
#include "support/SimFixture.h"

#include <QThread>

namespace {

using SimEtherLikeCounters = SimTest;

} // namespace

TEST_F(SimEtherLikeCounters, CountersThatHaveCountedKeepCounting)
{
    const struct {
        const char* oid;
        bool advances;
    } cases[] = {
        {"1.3.6.1.2.1.10.7.10.1.3.12", true},    // pause frames in, port 12
        {"1.3.6.1.2.1.10.7.10.1.4.5", false},    // none sent on port 5
        {"1.3.6.1.2.1.10.7.9.1.2.14", true},     // unknown opcodes, port 14
        {"1.3.6.1.2.1.10.7.9.1.2.1", false},
    };
    QList<qulonglong> before;
    for (const auto& c : cases)
        before << Sim().Get(QString::fromLatin1(c.oid)).toULongLong();
    QThread::msleep(1500);
    for (int k = 0; k < int(std::size(cases)); ++k) {
        const qulonglong after = Sim().Get(QString::fromLatin1(cases[k].oid)).toULongLong();
        if (cases[k].advances)
            EXPECT_GT(after, before[k]) << cases[k].oid;
        else
            EXPECT_EQ(after, before[k]) << cases[k].oid;
    }
}

namespace {

// ifInErrors, then the port's alignment, FCS and symbol errors, read in one request.
QList<qulonglong> InputErrors(const SimProcess& sim, int port)
{
    QStringList oids;
    for (const char* column : {"1.3.6.1.2.1.2.2.1.14.", "1.3.6.1.2.1.10.7.2.1.2.", "1.3.6.1.2.1.10.7.2.1.3.",
                               "1.3.6.1.2.1.10.7.2.1.18."})
        oids << QLatin1String(column) + QString::number(port);
    const SnmpToolResult r = sim.Tool(QStringLiteral("snmpget"),
                                      {QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("public"),
                                       QStringLiteral("-Oqv")},
                                      oids);
    QList<qulonglong> values;
    for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        values << line.trimmed().toULongLong();
    return values;
}

} // namespace

// The interface counts every input error that EtherLike counts by kind, so the two views of
// the faulty port agree while they grow (each counter rounds its own growth down: at most
// one apart per kind). A port without errors stays at what it had.
TEST_F(SimEtherLikeCounters, InterfaceInputErrorsGrowWithTheEtherLikeErrors)
{
    const auto sumOfKinds = [](const QList<qulonglong>& v) { return v[1] + v[2] + v[3]; };
    const QList<qulonglong> before = InputErrors(Sim(), 14);
    ASSERT_EQ(before.size(), 4);
    EXPECT_NEAR(double(before[0]), double(sumOfKinds(before)), 2.0);
    const QList<qulonglong> quietBefore = InputErrors(Sim(), 13);
    ASSERT_EQ(quietBefore.size(), 4);
    QThread::msleep(1500);
    const QList<qulonglong> after = InputErrors(Sim(), 14);
    ASSERT_EQ(after.size(), 4);
    EXPECT_GT(after[0], before[0]);
    EXPECT_GT(sumOfKinds(after), sumOfKinds(before));
    EXPECT_NEAR(double(after[0]), double(sumOfKinds(after)), 2.0);
    EXPECT_EQ(InputErrors(Sim(), 13), quietBefore);
}
