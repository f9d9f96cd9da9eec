/*
 * KvSNMPRequest writes against the simulator. A selection with a value list sends only the chosen
 * entries and leaves the request's list as it was. A set that the agent refuses fills the error
 * record and changes nothing on the agent. An inactive request sends nothing at all.
 * RowCreationTest creates a row in the VACM access table with createAndGo and removes it with
 * destroy, walking the table after each step to check the result.
 */
#include "RequestFixture.h"

#include "platform/KvException.h"
#include "snmp/tables/Snmpv3Tables.h"

namespace {

class RequestWriteTest : public RequestTest {};

TEST_F(RequestWriteTest, SelectionWithValueSourceSendsOnlyTheSelectedAndLeavesTheList)
{
    ASSERT_TRUE(StartSim());
    KvSNMPRequest r;
    r.Vars.Assign(KvSNMPVarList(RequestData::kScalars, ListKind::ScalarGroup, 0));
    bool more = false;
    ASSERT_TRUE(r.Read(true, more));
    // Had entry 0 been sent, the agent would hold 999.
    r.Vars.Entry(0).Value = QStringLiteral("999");
    // Access and values are recorded so the test can show that Write restores both afterwards.
    std::vector<int> accessBefore;
    for (int i = 0; i < r.Vars.Count(); ++i)
        accessBefore.push_back(r.Vars.Entry(i).Access);
    const QStringList valuesBefore = Values(r.Vars);

    KvSNMPError error;
    const ValueList newValues({QStringLiteral("beta"), QStringLiteral("echo")});
    // The selection "1,3" pairs the value list in order: "beta" goes to entry 1 (.1.2.0) and
    // "echo" goes to entry 3 (.1.4.0).
    ASSERT_TRUE(r.Write(QStringLiteral("1,3"), &newValues, &error))
        << error.Message.toStdString();

    // Entry 0 still reads 10, so the 999 placed in the list was not sent.
    EXPECT_EQ(Sim().Get(QStringLiteral("1.3.6.1.4.1.32473.99.1.1.0")), "10");
    EXPECT_EQ(Sim().Get(QStringLiteral("1.3.6.1.4.1.32473.99.1.2.0")), "beta");
    EXPECT_EQ(Sim().Get(QStringLiteral("1.3.6.1.4.1.32473.99.1.3.0")), "30");
    EXPECT_EQ(Sim().Get(QStringLiteral("1.3.6.1.4.1.32473.99.1.4.0")), "echo");
    EXPECT_EQ(Values(r.Vars), valuesBefore);
    for (int i = 0; i < r.Vars.Count(); ++i)
        EXPECT_EQ(r.Vars.Entry(i).Access, accessBefore[std::size_t(i)]) << i;
    EXPECT_EQ(r.ErrorCount, 0u);
}

TEST_F(RequestWriteTest, RefusedWriteFillsTheErrorRecordAndChangesNothing)
{
    ASSERT_TRUE(StartSim());
    KvSNMPRequest r;
    r.Vars.Assign(KvSNMPVarList(RequestData::kScalars, ListKind::ScalarGroup, 0));
    bool more = false;
    ASSERT_TRUE(r.Read(true, more));
    r.Vars.Entry(1).Value = QStringLiteral("changed");
    // Entry 4 is read-only on the agent: the whole set fails.
    KvSNMPError error;
    // An empty selection with no value list sends the list's own values, including entry 4.
    EXPECT_FALSE(r.Write(QString(), nullptr, &error));
    EXPECT_EQ(error.Code, -117);
    EXPECT_EQ(error.Message, "(SNMP) Cannot create/set variable, Not Writable!");
    // This is the request's first error, so its Sequence is 1.
    EXPECT_EQ(error.Sequence, 1u);
    EXPECT_EQ(r.ErrorCount, 1u);
    // The set failed as a whole, so entry 1 was not changed either.
    EXPECT_EQ(Sim().Get(QStringLiteral("1.3.6.1.4.1.32473.99.1.2.0")), "alpha");

    // The same, asynchronously: the completion reports the code, with Done set.
    KvSNMPError report;
    bool called = false;
    ASSERT_TRUE(r.WriteAsync(
        [&](void*, const KvSNMPError& e, KvSNMPVarList&) {
            report = e;
            called = true;
        },
        nullptr));
    ASSERT_TRUE(WaitFor([&] { return called; }));
    EXPECT_EQ(report.Code, -117);
    EXPECT_TRUE(report.Done);
    // The completion leaves no operation pending.
    EXPECT_EQ(r.Pending, 0);
}

TEST_F(RequestWriteTest, InactiveRequestSendsNothing)
{
    ASSERT_TRUE(StartSim());
    KvSNMPRequest r;
    r.Vars.Assign(KvSNMPVarList(RequestData::kScalars, ListKind::ScalarGroup, 0));
    r.Vars.Entry(0).Value = QStringLiteral("77");
    // With Active false, Read, Write and ReadAsync are all refused, and Read also clears more.
    r.Active = false;
    bool more = true;
    EXPECT_FALSE(r.Read(true, more));
    EXPECT_FALSE(more);
    EXPECT_FALSE(r.Write(QStringLiteral("0")));
    EXPECT_FALSE(r.ReadAsync(true, nullptr, nullptr));
    EXPECT_EQ(r.Pending, 0);
    // The agent still holds its original value, so nothing was sent.
    EXPECT_EQ(Sim().Get(QStringLiteral("1.3.6.1.4.1.32473.99.1.1.0")), "10");
}

class RowCreationTest : public SimTest {
protected:
    // Walks the access table and returns the rows as "group|prefix|model|level|match|read|status".
    QStringList Rows()
    {
        KvSNMPRequest r;
        r.Vars.Assign(KvSNMPVarList(VacmAccessVars, ListKind::EditableTable, 4));
        QStringList rows;
        bool more = false;
        for (bool ok = r.Read(true, more); ok && more; ok = r.Read(false, more)) {
            const KvSNMPVarList& v = r.Vars;
            // Entries 0 to 5 are the index and view columns, and entry 9 is the row status.
            rows << QStringList({v.Entry(0).Value, v.Entry(1).Value, v.Entry(2).Value, v.Entry(3).Value,
                                 v.Entry(4).Value, v.Entry(5).Value, v.Entry(9).Value})
                        .join(QLatin1Char('|'));
        }
        return rows;
    }
};

TEST_F(RowCreationTest, CreateAndGoThenDestroy)
{
    KvSNMPRequest r;
    r.Vars.Assign(KvSNMPVarList(VacmAccessVars, ListKind::EditableTable, 4));
    // One value per entry, in list order; entry 9 carries the status createAndGo.
    const QStringList values = {"ops", "", "3", "authPriv", "exact", "all", "none", "all", "nonVolatile", "createAndGo"};
    for (int i = 0; i < values.size(); ++i)
        r.Vars.Entry(i).Value = values[i];
    // The suffix encodes "ops" as its length 3 followed by its character codes 111, 112 and 115,
    // then the empty prefix as 0, then model 3, then level 3 for authPriv.
    EXPECT_EQ(r.IndexSuffix(), "3.111.112.115.0.3.3");

    KvSNMPError error;
    ASSERT_TRUE(r.Write(QString(), nullptr, &error)) << error.Message.toStdString();
    // Column 5 of the access entry, the read view, with the new row's suffix.
    EXPECT_EQ(Sim().Get(QStringLiteral("1.3.6.1.6.3.16.1.4.1.5.3.111.112.115.0.3.3")), "all");
    // The row reads back with status active.
    EXPECT_TRUE(Rows().contains(QStringLiteral("ops||3|authPriv|exact|all|active")));

    // Destroy alone, with the index values still in place.
    const ValueList destroy({QStringLiteral("destroy")});
    // The selection "9" writes only the status column.
    ASSERT_TRUE(r.Write(QStringLiteral("9"), &destroy, &error))
        << error.Message.toStdString();
    // No row for the group ops remains.
    for (const QString& row : Rows())
        EXPECT_FALSE(row.startsWith(QStringLiteral("ops|"))) << row.toStdString();
}

} // namespace
