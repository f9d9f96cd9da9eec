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
