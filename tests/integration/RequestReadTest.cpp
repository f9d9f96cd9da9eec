/*
 * Integration tests of KvSNMPRequest reads, run against the simulator that RequestTest starts with
 * its own data set, or against the device data that SimTest serves. WalkSync drives a synchronous
 * table walk: one Read(true), then Read(false) for as long as more stays set. AsyncWalk drives the
 * same walk through ReadAsync, asking for each next row from inside the completion of the previous
 * one, until a report carries an error or Done. The tests cover sparse tables, end of view in
 * SNMPv1 and SNMPv2c, scalar groups, single instances, agent faults switched on through simulator
 * arguments, and the order in which completions are delivered by the event pump.
 */
#include "RequestFixture.h"

#include "platform/KvException.h"
#include "snmp/Session.h"

namespace {

// Four system-group entries with mixed access. Contact is write-only, so a read does not fetch it
// and the device test expects its Value to stay empty.
const UISnmpVar kSystemGroup[] = {
    {"1.3.6.1.2.1.1.1", "Description", Syntax::DisplayString, Access::Read},
    {"1.3.6.1.2.1.1.2", "Object ID", Syntax::ObjectId, Access::Read},
    {"1.3.6.1.2.1.1.5", "Name", Syntax::DisplayString, Access::ReadWrite},
    {"1.3.6.1.2.1.1.4", "Contact", Syntax::DisplayString, Access::Write},
    {nullptr, nullptr, 0, 0},
};

using Rows = std::vector<QStringList>;

// Returns one QStringList of values for each Read that left more set. The first call passes true
// to start at the top of the table and later calls pass false to get the next row. The loop stops
// at 100 rows, so an agent that never ends the walk cannot hang the test. lastOk receives the
// result of the final Read, which the end-of-view test uses to tell how the walk ended.
Rows WalkSync(KvSNMPRequest& r, bool* lastOk = nullptr)
{
    Rows rows;
    bool more = false;
    bool ok = r.Read(true, more);
    while (ok && more && rows.size() < 100) {
        QStringList row;
        for (int i = 0; i < r.Vars.Count(); ++i)
            row << r.Vars.Entry(i).Value;
        // The row is copied out before the next Read overwrites Vars.
        rows.push_back(row);
        ok = r.Read(false, more);
    }
    if (lastOk)
        *lastOk = ok;
    return rows;
}

// An asynchronous walk as the bindings drive it: the next row is asked for from the
// completion of the previous one.
struct AsyncWalk {
    explicit AsyncWalk(KvSNMPRequest& r) : request(r) {}

    // Held by reference, so the request must outlive the walk.
    KvSNMPRequest& request;
    Rows rows;
    std::vector<KvSNMPError> reports;
    bool done = false;

    // user is the AsyncWalk passed as the last argument to ReadAsync. Every report is recorded, so
    // reports.back() is the one that ended the walk. A row is taken only when Code is 0 and Done
    // is unset. The next read is then started from inside this completion, and done stays false if
    // that read was accepted. An error, Done, or a refused ReadAsync ends the walk.
    static void RowArrived(void* user, const KvSNMPError& e, KvSNMPVarList& vars)
    {
        auto* self = static_cast<AsyncWalk*>(user);
        self->reports.push_back(e);
        if (e.Code == 0 && !e.Done) {
            QStringList row;
            for (int i = 0; i < vars.Count(); ++i)
                row << vars.Entry(i).Value;
            self->rows.push_back(row);
            if (self->request.ReadAsync(false, &AsyncWalk::RowArrived, self))
                return;
        }
        self->done = true;
    }

    // Returns false when the first ReadAsync is refused or when no ending report arrives within
    // 10000 ms.
    bool Run()
    {
        if (!request.ReadAsync(true, &AsyncWalk::RowArrived, this))
            return false;
        return WaitFor([this] { return done; }, 10000);
    }
};

class RequestReadTest : public RequestTest {};

TEST_F(RequestReadTest, SparseTableEndsColumnsWhereTheyHaveNoValue)
{
    ASSERT_TRUE(StartSim());
    KvSNMPRequest r;
    // Column 1 of the sparse table is the index.
    r.Vars.Assign(KvSNMPVarList(RequestData::kSparseTable, ListKind::Table, 1));
    ErrorLog log(r);
    bool lastOk = false;
    const Rows rows = WalkSync(r, &lastOk);
    // Row 2 has no Name (a hole), row 3 no Count (the column ends early).
    const Rows expected = {{"1", "one", "11"}, {"2", "(NOTDONE)", "22"}, {"3", "three", "(NOTDONE)"}};
    EXPECT_EQ(rows, expected);
    EXPECT_TRUE(lastOk);
    // The last Read, which found every column ended, leaves the index of row 3 in Vars and marks
    // both other columns (NOTDONE), even though Name had a value in row 3.
    EXPECT_EQ(Values(r.Vars), QStringList({"3", "(NOTDONE)", "(NOTDONE)"}));
    EXPECT_TRUE(log.errors.empty());

    // The same request is walked again. Starting with true restarts at the first row, so the
    // asynchronous walk must yield the same three rows.
    AsyncWalk walk(r);
    ASSERT_TRUE(walk.Run());
    EXPECT_EQ(walk.rows, expected);
    EXPECT_EQ(walk.reports.back().Code, 0);
    EXPECT_TRUE(walk.reports.back().Done);
    // The final report names the simulator as its peer.
    EXPECT_EQ(walk.reports.back().PeerAddress, "127.0.0.1");
    EXPECT_EQ(walk.reports.back().PeerPort, Sim().Port());
    // No operation remains outstanding once the final completion has run.
    EXPECT_EQ(r.Pending, 0);
}

TEST_F(RequestReadTest, EndOfViewEndsTheWalkForBothVersions)
{
    ASSERT_TRUE(StartSim());
    const Rows expected = {{"1", "first"}, {"2", "second"}};
    // Version code 0 is SNMPv1 and code 1 is SNMPv2c, as the trace labels show.
    for (const int version : {0, 1}) {
        SCOPED_TRACE(version == 0 ? "SNMPv1" : "SNMPv2c");
        KvSNMPRequest r;
        r.Security.Version = std::uint8_t(version);
        r.Vars.Assign(KvSNMPVarList(RequestData::kLastTable, ListKind::Table, 1));
        ErrorLog log(r);
        // lastOk starts true, so for SNMPv1 the false value must come from the walk itself.
        bool lastOk = true;
        EXPECT_EQ(WalkSync(r, &lastOk), expected);
        // SNMPv1 ends with noSuchName (ok false), SNMPv2c with endOfMibView (ok true);
        // neither is reported as an error.
        EXPECT_EQ(lastOk, version == 1);
        EXPECT_TRUE(log.errors.empty());
        EXPECT_EQ(r.ErrorCount, 0u);

        AsyncWalk walk(r);
        ASSERT_TRUE(walk.Run());
        EXPECT_EQ(walk.rows, expected);
        EXPECT_EQ(walk.reports.back().Code, 0);
        EXPECT_EQ(walk.reports.back().Message, "Ok!");
        EXPECT_TRUE(walk.reports.back().Done);

        // An empty table there: no rows, and no error either.
        KvSNMPRequest empty;
        // This table lies beyond the last object, so the very first get-next already ends the
        // walk.
        empty.Security.Version = std::uint8_t(version);
        empty.Vars.Assign(KvSNMPVarList(RequestData::kEmptyLastTable, ListKind::Table, 1));
        ErrorLog emptyLog(empty);
        EXPECT_TRUE(WalkSync(empty).empty());
        AsyncWalk emptyWalk(empty);
        ASSERT_TRUE(emptyWalk.Run());
        EXPECT_TRUE(emptyWalk.rows.empty());
        EXPECT_EQ(emptyWalk.reports.back().Code, 0);
        EXPECT_TRUE(emptyLog.errors.empty());
    }
}

TEST_F(RequestReadTest, ScalarGroupIsOneGetOfTheReadableEntries)
{
    ASSERT_TRUE(StartSim());
    KvSNMPRequest r;
    // A scalar group with 0 as the last argument, read with a single get.
    r.Vars.Assign(KvSNMPVarList(RequestData::kScalars, ListKind::ScalarGroup, 0));
    // Only readable entries are fetched. Entry 4's Value must survive the read unchanged.
    r.Vars.Entry(4).Access = Access::Write;  // write-only: not fetched
    r.Vars.Entry(4).Value = QStringLiteral("untouched");
    bool more = true;
    ASSERT_TRUE(r.Read(true, more));
    EXPECT_FALSE(more);
    EXPECT_EQ(Values(r.Vars), QStringList({"10", "alpha", "30", "delta", "untouched"}));
    // CurrentOid carries the instance: the scalar's OID with .0 appended.
    EXPECT_EQ(r.Vars.Entry(1).CurrentOid, "1.3.6.1.4.1.32473.99.1.2.0");
    EXPECT_THROW(r.Read(false, more), KvException);  // -510: a scalar group has no next row
}

TEST_F(RequestReadTest, SingleInstanceReadsTheInstanceOrTheNextOne)
{
    ASSERT_TRUE(StartSim());
    KvSNMPRequest r;
    // SingleInstance reads both columns of the row named by Instance, here "1".
    r.Vars.Assign(KvSNMPVarList(RequestData::kLastTable, ListKind::SingleInstance, 0));
    r.Vars.Instance = QStringLiteral("1");
    bool more = true;
    ASSERT_TRUE(r.Read(true, more));
    EXPECT_FALSE(more);
    EXPECT_EQ(Values(r.Vars), QStringList({"1", "first"}));
    // With Next set, the same read returns the instance after 1, which is row 2.
    r.Next = true;
    ASSERT_TRUE(r.Read(true, more));
    EXPECT_EQ(Values(r.Vars), QStringList({"2", "second"}));
}

TEST_F(RequestReadTest, AgentThatRepeatsTheOidEndsTheWalkWithAnError)
{
    // --repeat-oid makes the simulator answer a get-next with the OID it was asked for.
    ASSERT_TRUE(StartSim({QStringLiteral("--repeat-oid")}));
    for (const int version : {0, 1}) {
        SCOPED_TRACE(version == 0 ? "SNMPv1" : "SNMPv2c");
        KvSNMPRequest r;
        r.Security.Version = std::uint8_t(version);
        r.Vars.Assign(KvSNMPVarList(RequestData::kSparseTable, ListKind::Table, 1));
        ErrorLog log(r);
        bool lastOk = true;
        // The walk ends before the first row, with exactly one error of -529 logged.
        EXPECT_TRUE(WalkSync(r, &lastOk).empty());
        EXPECT_FALSE(lastOk);
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_EQ(log.errors[0].Code, -529);
        EXPECT_EQ(log.errors[0].Message, "OID not increasing!");

        AsyncWalk walk(r);
        ASSERT_TRUE(walk.Run());
        EXPECT_TRUE(walk.rows.empty());
        EXPECT_EQ(walk.reports.back().Code, -529);
        EXPECT_EQ(walk.reports.back().Message, "OID not increasing!");
        // ErrorIndex 1 points at the first binding.
        EXPECT_EQ(walk.reports.back().ErrorIndex, 1);
        EXPECT_TRUE(walk.reports.back().Done);
    }
}

// Over SNMPv2c and v3 an agent answers a get of something it does not have with an
// exception in the binding (noSuchObject, noSuchInstance), over SNMPv1 with the error
// status noSuchName: the module says the same for all three.
TEST_F(RequestReadTest, MissingObjectOrInstanceOnAGetDoesNotExistInEveryVersion)
{
    // The NoAuth user is registered for the version 3 round.
    ASSERT_TRUE(StartSim({}, {SimUsers::NoAuth.Switch()}));
    const UISnmpVar missingObject[] = {
        {"1.3.6.1.4.1.32473.99.1.1", "One", Syntax::Integer, Access::Read},
        {"1.3.6.1.4.1.32473.99.1.9", "Absent", Syntax::Integer, Access::Read},
        {nullptr, nullptr, 0, 0},
    };
    struct Shape {
        const char* what;
        const UISnmpVar* table;
        int kind;
        const char* instance;
        int errorIndex;  // the binding named; 0: either, none of them exists
    };
    // The missing object is binding 2 of the scalar group. Instance 5 is absent from both columns
    // of kLastTable, so the agent may name either binding.
    const Shape shapes[] = {
        {"no such object", missingObject, ListKind::ScalarGroup, "", 2},
        {"no such instance", RequestData::kLastTable, ListKind::SingleInstance, "5", 0},
    };
    for (const int version : {0, 1, 3}) {
        for (const Shape& shape : shapes) {
            SCOPED_TRACE(std::string(shape.what) + ", version code " + std::to_string(version));
            KvSNMPRequest r;
            r.Security.Version = std::uint8_t(version);
            // Version code 3 uses security model 3 at level 1, with no authentication or privacy,
            // as the NoAuth user requires.
            if (version == 3) {
                r.Security.SecurityModel = 3;
                r.Security.SecurityLevel = 1;
                r.Security.SecurityName = QString::fromLatin1(SimUsers::NoAuth.name);
            }
            r.Vars.Assign(KvSNMPVarList(shape.table, shape.kind, 0));
            r.Vars.Instance = QString::fromLatin1(shape.instance);
            ErrorLog log(r);
            bool more = true;
            // The synchronous read returns false and reports through OnError exactly once.
            EXPECT_FALSE(r.Read(true, more));
            EXPECT_FALSE(more);
            ASSERT_EQ(log.errors.size(), 1u);
            EXPECT_EQ(log.errors[0].Code, -102);
            EXPECT_EQ(log.errors[0].Message, "(SNMP) Variable does not exist!");

            KvSNMPError report;
            ASSERT_TRUE(AwaitCompletion([&](KvSNMPCallback done) { return r.ReadAsync(true, done, nullptr); }, report));
            EXPECT_EQ(report.Code, -102);
            EXPECT_EQ(report.Message, "(SNMP) Variable does not exist!");
            if (shape.errorIndex)
                EXPECT_EQ(report.ErrorIndex, shape.errorIndex);
            else
                EXPECT_TRUE(report.ErrorIndex == 1 || report.ErrorIndex == 2) << report.ErrorIndex;
            EXPECT_TRUE(report.Done);
        }
    }
}

// --wrong-type, given the Count column, makes the agent answer that column with a different
// syntax.
TEST_F(RequestReadTest, WrongTypeFromTheAgentIsBadSyntax)
{
    ASSERT_TRUE(StartSim({QStringLiteral("--wrong-type"), QStringLiteral("1.3.6.1.4.1.32473.99.2.1.3")}));
    KvSNMPRequest r;
    r.Vars.Assign(KvSNMPVarList(RequestData::kSparseTable, ListKind::Table, 1));
    bool more = false;
    try {
        // The synchronous Read throws a KvException rather than returning false. The asynchronous
        // walk reports the same code through its completion.
        r.Read(true, more);
        FAIL() << "no error";
    } catch (const KvException& e) {
        EXPECT_EQ(e.HelpContext(), -511);
        EXPECT_EQ(e.Message(), "Bad SNMP syntax!");
    }
    AsyncWalk walk(r);
    ASSERT_TRUE(walk.Run());
    EXPECT_EQ(walk.reports.back().Code, -511);
    EXPECT_TRUE(walk.reports.back().Done);
}

TEST_F(RequestReadTest, CompletionsAreNeverNested)
{
    ASSERT_TRUE(StartSim());
    KvSNMPRequest first;
    KvSNMPRequest second;
    first.Vars.Assign(KvSNMPVarList(RequestData::kScalars, ListKind::ScalarGroup, 0));
    second.Vars.Assign(KvSNMPVarList(RequestData::kScalars, ListKind::ScalarGroup, 0));
    int depth = 0;
    int deepest = 0;
    int calls = 0;
    // depth counts callbacks that are running at this moment. The 150 ms spin keeps the first
    // callback busy while the second reply arrives.
    auto callback = [&](void*, const KvSNMPError&, KvSNMPVarList&) {
        ++calls;
        deepest = std::max(deepest, ++depth);
        // A completion that runs the event loop (a message box, a wait) must not see
        // another completion inside it.
        const auto start = TickCount();
        while (TickCount() - start < 150)
            ProcessMessages();
        --depth;
    };
    ASSERT_TRUE(first.ReadAsync(true, callback, nullptr));
    ASSERT_TRUE(second.ReadAsync(true, callback, nullptr));
    // Waits until both completions have run and neither is still inside the callback.
    ASSERT_TRUE(WaitFor([&] { return calls == 2 && depth == 0; }, 5000));
    // A deepest value of 1 shows that the second completion waited until the first returned.
    EXPECT_EQ(deepest, 1);
}

TEST_F(RequestReadTest, StoppedPumpHoldsCompletionsUntilStarted)
{
    ASSERT_TRUE(StartSim());
    KvSNMPRequest r;
    r.Vars.Assign(KvSNMPVarList(RequestData::kScalars, ListKind::ScalarGroup, 0));
    bool called = false;
    // While SnmpEventProcessor is stopped, completions are held back.
    SnmpEventProcessor.Stop();
    EXPECT_FALSE(SnmpEventProcessor.IsRunning());
    ASSERT_TRUE(r.ReadAsync(
        true, [&](void*, const KvSNMPError& e, KvSNMPVarList&) { called = e.Code == 0; }, nullptr));
    // The 300 ms wait must time out, because no completion is delivered before Start.
    EXPECT_FALSE(WaitFor([&] { return called; }, 300));
    SnmpEventProcessor.Start();
    EXPECT_TRUE(WaitFor([&] { return called; }));
    // The held completion also fills Vars: entry 1 gets the scalar "alpha".
    EXPECT_EQ(r.Vars.Entry(1).Value, "alpha");
}

// Reads the device data that SimTest serves, not the request data set.
class DeviceReadTest : public SimTest {};

TEST_F(DeviceReadTest, SystemGroupOfTheDevice)
{
    KvSNMPRequest r;
    r.Vars.Assign(KvSNMPVarList(kSystemGroup, ListKind::ScalarGroup, 0));
    bool more = true;
    ASSERT_TRUE(r.Read(true, more));
    EXPECT_EQ(r.Vars.Entry(0).Value, Sim().Get(QStringLiteral("1.3.6.1.2.1.1.1.0")));
    EXPECT_EQ(r.Vars.Entry(1).Value, TRX_VENDOR_ARC ".10.113.4");
    EXPECT_EQ(r.Vars.Entry(2).Value, "TRX-5504L");
    EXPECT_EQ(r.Vars.Entry(3).Value, "");
}

} // namespace
