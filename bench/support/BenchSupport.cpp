/*
 * Helpers the benchmarks share for measuring: a median, a timed asynchronous walk, and session
 * defaults aimed at the simulator. The walk passes one stack AsyncState to every callback. Each
 * callback starts the next read until an error, the end, or a failed restart quits the event loop.
 */
#include "BenchSupport.h"

#include "snmp/KvSNMPRequest.h"
#include "snmp/SessionDefaults.h"
#include "support/SimFixture.h"
#include "support/TestSession.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace Bench {

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // An even count averages the middle pair: {1,2,3,5} gives (2+3)/2 = 2.5; an empty list gives
    // -1.
    return n == 0 ? -1 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

namespace {

struct AsyncState {
    KvSNMPRequest* request;
    QEventLoop* loop;
    int rows = 0;
    bool failed = false;
};

void RowArrived(void* user, const KvSNMPError& e, KvSNMPVarList&)
{
    auto* st = static_cast<AsyncState*>(user);
    if (e.Code == 0 && !e.Done) {
        ++st->rows;
        if (st->request->ReadAsync(false, &RowArrived, st))
            return;
    }
    st->failed = e.Code != 0;
    st->loop->quit();
}

} // namespace

double AsyncWalkSeconds(KvSNMPRequest& request, int expectedRows, int timeoutMs)
{
    QEventLoop loop;
    AsyncState st{&request, &loop};
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    QElapsedTimer t;
    t.start();
    if (!request.ReadAsync(true, &RowArrived, &st))
        return -1;
    loop.exec();
    const double s = t.nsecsElapsed() / 1e9;
    // A time-out also quits the loop with fewer rows than expected, so it returns -1.
    return st.rows == expectedRows && !st.failed ? s : -1;
}

void UseSimOverV2c(const SimProcess& sim)
{
    EnsureTestSession();
    SessionDefaults.Device.Address = sim.Address();
    SessionDefaults.Device.Port = sim.Port();
    SessionDefaults.Security.Version = 1;
    SessionDefaults.Security.ReadCommunity = QStringLiteral("public");
    SessionDefaults.Timeout = 300;
}

} // namespace Bench
