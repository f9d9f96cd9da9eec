/*
 * Tests KvSNMPVarList and the descriptor tables it is built from. CountDescriptors finds a table's
 * length at the first record with a null OID. The constructor copies that many records together
 * with a list kind and an index count. The access predicates combine each entry's Access flags
 * with the kind and the index columns. Copies and Assign are deep and differ in how they treat
 * Instance, and option lists adopted by a list stay alive in its copies.
 */
#include "snmp/KvSNMPVarList.h"
#include "snmp/tables/AgentManagementTables.h"
#include "snmp/tables/Dot1pTables.h"
#include "snmp/tables/Snmpv3Tables.h"
#include "snmp/tables/TableRegistry.h"
#include "values/KvOptionList.h"

#include <gtest/gtest.h>

namespace {

// Three descriptors and a terminating record with a null OID; the first two are index columns, the
// second marked ImpliedIndex.
const UISnmpVar kThree[] = {
    {"1.3.6.1.4.1.32473.9.1", "Index A", Syntax::Integer, Access::Index},
    {"1.3.6.1.4.1.32473.9.2", "Index B", Syntax::DisplayString, Access::ImpliedIndex},
    {"1.3.6.1.4.1.32473.9.3", "Value", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};
// The first record already has a null OID, so the table counts as empty whatever its other fields
// hold.
const UISnmpVar kEmpty[] = {{nullptr, "ignored", 2, 2}};

TEST(CountDescriptors, CountsUpToTheRecordWithoutOid)
{
    EXPECT_EQ(CountDescriptors(kThree), 3);
    EXPECT_EQ(CountDescriptors(kEmpty), 0);
    // A null table pointer also counts as zero.
    EXPECT_EQ(CountDescriptors(nullptr), 0);
    EXPECT_EQ(KvSNMPVarList(kEmpty, ListKind::Table, 1).Count(), 0);
}

TEST(KvSNMPVarList, ConstructorCopiesTheTable)
{
    KvSNMPVarList list(kThree, ListKind::EditableTable, 2);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Kind, ListKind::EditableTable);
    EXPECT_EQ(list.IndexCount, 2);
    EXPECT_EQ(list.Entry(1).Oid, "1.3.6.1.4.1.32473.9.2");
    EXPECT_EQ(list.Entry(1).Label, "Index B");
    // After construction Value is empty and ReadExpr is unset.
    EXPECT_TRUE(list.Entry(1).Value.isEmpty());
    EXPECT_FALSE(list.Entry(1).ReadExpr.has_value());
    EXPECT_TRUE(list.IsImplied(1));
    EXPECT_FALSE(list.IsImplied(0));
}

TEST(KvSNMPVarList, AccessRules)
{
    KvSNMPVarList list(kThree, ListKind::EditableTable, 2);
    // Index columns can be written when a row is created, whatever their access.
    EXPECT_TRUE(list.IsWritable(0));
    EXPECT_TRUE(list.IsWritable(1));
    EXPECT_FALSE(list.IsWritable(2));
    // With IndexCount 2, entries 0 and 1 are index columns: writable here, but not readable.
    EXPECT_FALSE(list.IsReadable(0));
    EXPECT_TRUE(list.IsReadable(2));
    EXPECT_EQ(list.CountShown(), 3);

    KvSNMPVarList scalars(kThree, ListKind::ScalarGroup, 0);
    // The same Index-flagged first entry is not writable in a ScalarGroup with IndexCount 0, so
    // index writability depends on the list and not on the flag alone.
    EXPECT_FALSE(scalars.IsWritable(0));

    // Excluded overrides the other flags: the entry is then neither readable, writable nor shown.
    list.Entry(2).Access = Access::Excluded | Access::ReadWrite | Access::Shown;
    EXPECT_FALSE(list.IsReadable(2));
    EXPECT_FALSE(list.IsWritable(2));
    EXPECT_FALSE(list.IsShown(2));
    EXPECT_TRUE(list.IsNotShown(2));

    // Write alone leaves an entry not shown, while plain Read counted as shown in the CountShown
    // check above.
    list.Entry(2).Access = Access::Write;
    EXPECT_TRUE(list.IsNotShown(2));
    EXPECT_FALSE(list.IsShown(2));
    list.Entry(2).Access = Access::Shown;
    EXPECT_TRUE(list.IsShown(2));
    // Hidden stops the entry from being shown but leaves it readable.
    list.Entry(2).Access = Access::Read | Access::Hidden;
    EXPECT_FALSE(list.IsShown(2));
    EXPECT_TRUE(list.IsReadable(2));
    // Only entry 2 is not shown, so CountNotShown is 1.
    EXPECT_EQ(list.CountNotShown(), 1);
}

TEST(KvSNMPVarList, AddEntryStoresEmptyTextsAsNone)
{
    KvSNMPVarList list;
    // Empty QString arguments for the expressions and the extra text are stored as absent
    // optionals, and a non-empty one as a value; the copy keeps that difference.
    list.AddEntry(QStringLiteral("1.2"), QStringLiteral("a"), Syntax::Integer, Access::Read, nullptr, QString(),
                  QStringLiteral("$0*2"), QString());
    EXPECT_FALSE(list.Entry(0).ReadExpr.has_value());
    ASSERT_TRUE(list.Entry(0).WriteExpr.has_value());
    EXPECT_EQ(*list.Entry(0).WriteExpr, "$0*2");
    EXPECT_FALSE(list.Entry(0).Extra.has_value());
    const KvSNMPVarList copy(list);
    EXPECT_FALSE(copy.Entry(0).ReadExpr.has_value());
    EXPECT_EQ(*copy.Entry(0).WriteExpr, "$0*2");
}

TEST(KvSNMPVarList, CopyAndAssignAreDeepAndKeepOrLeaveTheInstance)
{
    KvSNMPVarList list(kThree, ListKind::Table, 1);
    list.Name = QStringLiteral("Three");
    list.Instance = QStringLiteral("7");
    list.Entry(2).Value = QStringLiteral("42");
    list.Entry(2).CurrentOid = QStringLiteral("1.3.6.1.4.1.32473.9.3.1");

    KvSNMPVarList copy(list);
    // Copy construction leaves Instance empty but copies Name and the entry values.
    EXPECT_TRUE(copy.Instance.isEmpty());
    EXPECT_EQ(copy.Name, "Three");
    EXPECT_EQ(copy.Entry(2).Value, "42");
    copy.Entry(2).Value = QStringLiteral("changed");
    // Changing the copy leaves the original alone, so the entries are not shared.
    EXPECT_EQ(list.Entry(2).Value, "42");

    KvSNMPVarList target;
    target.Instance = QStringLiteral("0");
    target.AddEntry(QStringLiteral("9"), QStringLiteral("old"), 2, 2);
    // Assign replaces the old single entry and the kind with those of list, but keeps the target's
    // own Instance.
    target.Assign(list);
    EXPECT_EQ(target.Instance, "0");
    EXPECT_EQ(target.Count(), 3);
    EXPECT_EQ(target.Kind, ListKind::Table);
    EXPECT_EQ(target.Entry(2).CurrentOid, "1.3.6.1.4.1.32473.9.3.1");
}

TEST(KvSNMPVarList, AppendInstanceAndBaseOid)
{
    KvSNMPVarList list(MibCapabilityVars, ListKind::ScalarGroup, 0);
    // AppendInstance adds the dotted suffix to the stored Oid of the entries.
    list.AppendInstance(QStringLiteral("0"));
    EXPECT_EQ(list.Entry(0).Oid, TRX_VENDOR_ARC ".12.1.1.2.1.1.0");
    KvSNMPVarList single(MibCapabilityVars, ListKind::SingleInstance, 0);
    single.Instance = QStringLiteral("3");
    // For SingleInstance, BaseOid joins entry 1's descriptor OID with Instance.
    EXPECT_EQ(single.BaseOid(1), TRX_VENDOR_ARC ".12.1.1.2.1.2.3");
}

TEST(KvSNMPVarList, OwnedOptionListsOutliveTheOriginal)
{
    std::unique_ptr<KvSNMPVarList> copy;
    {
        KvSNMPVarList list;
        // The list takes ownership of the option list and returns a raw pointer for entries to
        // refer to.
        const KvOptionList* options =
            list.AdoptOptionList(std::make_unique<KvOptionList>(std::initializer_list<OptionRow>{{1, "up"}, {2, "down"}}));
        list.AddEntry(QStringLiteral("1.1"), QStringLiteral("state"), Syntax::Integer, Access::Read, options);
        copy = std::make_unique<KvSNMPVarList>(list);
    }
    // The original list is destroyed by now, so this lookup works only because the copy keeps the
    // adopted option list alive.
    EXPECT_EQ(copy->Entry(0).Options->ValueToLabel(QStringLiteral("2")), "down");
}

TEST(RepresentativeTables, ShapesAndVendorArc)
{
    EXPECT_EQ(CountDescriptors(MibCapabilityVars), 4);
    EXPECT_EQ(QString::fromLatin1(MibCapabilityVars[0].Oid), TRX_VENDOR_ARC ".12.1.1.2.1.1");
    EXPECT_NE(MibCapabilityVars[3].Options, nullptr);
    EXPECT_EQ(CountDescriptors(UserPriorityRegenVars), 3);
    // This table's first OID is an empty string, yet the count is 3, because only a null OID ends
    // a table.
    EXPECT_STREQ(UserPriorityRegenVars[0].Oid, "");
    EXPECT_EQ(CountDescriptors(VacmAccessVars), 10);
    EXPECT_EQ(VacmAccessVars[3].Options->ValueToLabel(QStringLiteral("3")), "authPriv");
    EXPECT_EQ(VacmAccessVars[9].Options->LabelToValue(QStringLiteral("destroy")), "6");
    int registered = 0;
    // Tables are matched by pointer, and registered counts every match, so a table listed twice
    // would also fail the check for 3.
    for (const DescriptorTableInfo& info : AllDescriptorTables()) {
        if (info.table == MibCapabilityVars || info.table == UserPriorityRegenVars || info.table == VacmAccessVars)
            ++registered;
    }
    EXPECT_EQ(registered, 3);
}

} // namespace
