/*
 * Checks how KvSNMPRequest behaves when things go wrong, against a simulator started with fault
 * options. The cases cover requests that time out, an address it cannot use, a destructor that
 * must wait for an outstanding asynchronous read, and a request deleted from its own completion.
 * They also cover a wait that runs out before a slow answer, and the longest-wait and overrun
 * figures SnmpEngine keeps. Cases that need the simulator start it through StartSim from
 * RequestTest and stop on a failed start.
 */
#include "RequestFixture.h"

#include "platform/KvException.h"
#include "snmp/Engine.h"

#include <QThread>
#include <memory>

namespace {

class RequestFaultTest : public RequestTest {};

TEST_F(RequestFaultTest, TimeOutIsReportedAs405)
{
    // The simulator answers nothing, so each try runs into the time-out.
    ASSERT_TRUE(StartSim({QStringLiteral("--drop-every"), QStringLiteral("1")}));
    KvSNMPRequest r;
    r.Timeout = 20;
    r.Vars.Assign(KvSNMPVarList(RequestData::kScalars, ListKind::ScalarGroup, 0));
    ErrorLog log(r);
    bool more = true;
    EXPECT_FALSE(r.Read(true, more));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0].Code, -405);
    EXPECT_EQ(log.errors[0].Message, "(SNMPClass) SNMP request timed out!");
    // One failed read reports one error, numbered 1.
    EXPECT_EQ(log.errors[0].Sequence, 1u);

    KvSNMPError report;
    bool called = false;
    ASSERT_TRUE(r.ReadAsync(
        true,
        [&](void*, const KvSNMPError& e, KvSNMPVarList&) {
            report = e;
            called = true;
        },
        nullptr));
    ASSERT_TRUE(WaitFor([&] { return called; }));
    EXPECT_EQ(report.Code, -405);
    EXPECT_EQ(report.Message, "(SNMPClass) SNMP request timed out!");
    // The asynchronous path gives the same code and message, with Done set.
    EXPECT_TRUE(report.Done);
}

TEST_F(RequestFaultTest, InvalidAddressRaises509)
{
    KvSNMPRequest r;
    r.Device.Address = QStringLiteral("tcp:127.0.0.1");
    r.Vars.Assign(KvSNMPVarList(RequestData::kScalars, ListKind::ScalarGroup, 0));
    bool more = false;
    try {
        r.Read(true, more);
        FAIL() << "no error";
    } catch (const KvException& e) {
        EXPECT_EQ(e.HelpContext(), -509);
        // The code comes back as the exception's help context.
        EXPECT_EQ(e.Message(), "Invalid IP Address or DNS name!");
    }
    EXPECT_THROW(r.ReadAsync(true, nullptr, nullptr), KvException);
    // The failed ReadAsync throws before anything is left outstanding.
    EXPECT_EQ(r.Pending, 0);
}

TEST_F(RequestFaultTest, DestructorWaitsForTheOutstandingCompletion)
{
    ASSERT_TRUE(StartSim({QStringLiteral("--delay-ms"), QStringLiteral("300")}));
    bool called = false;
    auto r = std::make_unique<KvSNMPRequest>();
    r->Vars.Assign(KvSNMPVarList(RequestData::kScalars, ListKind::ScalarGroup, 0));
    QString seen;
    ASSERT_TRUE(r->ReadAsync(
        true,
        [&](void*, const KvSNMPError& e, KvSNMPVarList& vars) {
            called = true;
            // Entry 1's value on success and the message otherwise, so a failure shows up in the
            // comparison.
            seen = e.Code == 0 ? vars.Entry(1).Value : e.Message;
        },
        nullptr));
    EXPECT_EQ(r->Pending, 1);
    const auto start = TickCount();
    // reset blocks until the 300 ms answer has been handed to the completion, which is why called
    // is already true below.
    r.reset();
    EXPECT_TRUE(called);
    EXPECT_EQ(seen, "alpha");
    EXPECT_LT(TickCount() - start, 6000);
}

TEST_F(RequestFaultTest, RequestDestroyedInItsOwnCompletion)
{
    ASSERT_TRUE(StartSim());
    auto* r = new KvSNMPRequest;
    r->Vars.Assign(KvSNMPVarList(RequestData::kScalars, ListKind::ScalarGroup, 0));
    bool called = false;
    std::int64_t destroyMs = -1;
    ASSERT_TRUE(r->ReadAsync(
        true,
        [&](void*, const KvSNMPError&, KvSNMPVarList&) {
            called = true;
            const auto start = TickCount();
            delete r;  // a window that closes from its completion
            destroyMs = TickCount() - start;
        },
        nullptr));
    ASSERT_TRUE(WaitFor([&] { return called; }));
    // Deleting from inside the completion must not wait on that same completion.
    EXPECT_LT(destroyMs, 1000);
}

TEST_F(RequestFaultTest, CompletionAfterTheWaitRanOutNeverReachesTheRequest)
{
    ASSERT_TRUE(StartSim({QStringLiteral("--delay-ms"), QStringLiteral("6800")}));
    bool called = false;
    auto r = std::make_unique<KvSNMPRequest>();
    r->Timeout = 1500;  // longer than the delay: the answer does come
    r->Vars.Assign(KvSNMPVarList(RequestData::kScalars, ListKind::ScalarGroup, 0));
    ASSERT_TRUE(r->ReadAsync(
        true, [&](void*, const KvSNMPError&, KvSNMPVarList&) { called = true; }, nullptr));
    const auto start = TickCount();
    r.reset();
    const auto waited = TickCount() - start;
    // Timeout 1500 is 15 s, so only the destructor's own wait can end it. The bounds put that wait
    // near 6 s, short of the 6.8 s delay.
    EXPECT_GE(waited, 5900);
    EXPECT_LT(waited, 6800);
    EXPECT_FALSE(called);
    // The late answer arrives and goes nowhere.
    ASSERT_TRUE(WaitFor([] { return SnmpEngine::Outstanding() == 0; }, 5000));
    EXPECT_FALSE(called);
}

// The soak benchmark's measure of a request that waited too long: only the time past the
// request's own time-out x (retries + 1) counts, and a request that is still waiting
// counts as well, so that one never completed is seen before it ends.
TEST_F(RequestFaultTest, OverrunIsTheWaitPastTheRequestsOwnBudget)
{
    ASSERT_TRUE(StartSim({QStringLiteral("--drop-every"), QStringLiteral("1")}));
    constexpr std::int64_t kBudgetMs = 2 * 200;   // 20 cs, one retry
    const auto readOnce = [](bool& called) {
        auto r = std::make_unique<KvSNMPRequest>();
        r->Timeout = 20;
        r->Vars.Assign(KvSNMPVarList(RequestData::kScalars, ListKind::ScalarGroup, 0));
        EXPECT_TRUE(r->ReadAsync(true, [&](void*, const KvSNMPError&, KvSNMPVarList&) { called = true; }, nullptr));
        return r;
    };

    SnmpEngine::ResetLongestWait();
    bool called = false;
    auto timedOut = readOnce(called);
    ASSERT_TRUE(WaitFor([&] { return called; }));
    // The wait covers nearly the whole 400 ms budget, with 20 ms allowed for timer slack.
    EXPECT_GE(SnmpEngine::LongestWaitMs(), kBudgetMs - 20);
    EXPECT_LE(SnmpEngine::LongestOverrunMs(), 300) << "a time-out that kept its budget";
    // The overrun of a time-out that kept its budget stays close to zero, between -100 and 300.
    EXPECT_GT(SnmpEngine::LongestOverrunMs(), -100);

    // While the event loop is held up the time-out cannot fire: the request waits on past
    // its budget and counts before it completes.
    SnmpEngine::ResetLongestWait();
    called = false;
    auto held = readOnce(called);
    // Blocks the thread for 900 ms so that the time-out cannot run. 900 less the 400 ms budget
    // leaves 500, which is above the 400 checked.
    QThread::msleep(kBudgetMs + 500);
    EXPECT_GE(SnmpEngine::LongestOverrunMs(), 400);
    EXPECT_FALSE(called);
    ASSERT_TRUE(WaitFor([&] { return called; }));
    // The figure still holds after the completion has run.
    EXPECT_GE(SnmpEngine::LongestOverrunMs(), 400);
}

} // namespace
