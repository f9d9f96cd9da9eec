// Which objects make the configuration, how two configurations differ, and the order in
// which a restore sends its SETs, on the module's own registry.
#include "config/ConfigObjects.h"
#include "config/RestorePlan.h"
#include "config/SnapshotCompare.h"
#include "snmp/tables/TableDependencies.h"
#include "snmp/tables/TableRegistry.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Each column prefix is joined to an instance by string-literal concatenation, so TRX_VENDOR_ARC
// has to expand to a string literal.
#define QVLAN "1.3.6.1.2.1.17.7.1.4.3.1."
#define PVID "1.3.6.1.2.1.17.7.1.4.5.1.1."
#define ETH_MASK TRX_VENDOR_ARC ".12.9.2.1.1."
#define ETH_RULE TRX_VENDOR_ARC ".12.9.3.1.1."

// The value goes through std::int64_t so that a negative int is sign-extended into the 64-bit
// Number.
SnmpVb Int(const char* oid, int value, std::uint8_t type = WireType::Integer)
{
    SnmpVb vb;
    vb.Oid = QString::fromLatin1(oid);
    vb.Type = type;
    vb.Number = std::uint64_t(std::int64_t(value));
    return vb;
}

SnmpVb Text(const char* oid, const char* text)
{
    SnmpVb vb;
    vb.Oid = QString::fromLatin1(oid);
    vb.Type = WireType::OctetString;
    vb.Octets = text;
    return vb;
}

// Starts from an empty octet string and replaces it with the bytes of the hex text, e.g.
// "e0010000" gives four octets.
SnmpVb Hex(const char* oid, const char* hex)
{
    SnmpVb vb = Text(oid, "");
    vb.Octets = QByteArray::fromHex(hex);
    return vb;
}

// Every test here works on the device's own configuration set.
const ConfigObjectSet& Set()
{
    return ConfigObjectSet::Device();
}

TEST(ConfigObjects, WritableObjectsOnceAndNothingElse)
{
    struct Case {
        const char* oid;
        bool inSet;
        const char* why;
    };
    // Writable columns are in the set. Read-only objects, counters, a scalar instance other than
    // .0 and an action object are not.
    const Case cases[] = {
        {QVLAN "1.30", true, "a VLAN's name"},
        {QVLAN "5.30", true, "its row status"},
        {PVID "5", true, "a port's PVID"},
        {ETH_RULE "13.20.1", true, "an access rule's permit column"},
        {"1.3.6.1.2.1.17.7.1.1.5.0", true, "GVRP status, a writable scalar"},
        {"1.3.6.1.2.1.17.7.1.1.4.0", false, "Num VLANs is read-only"},
        {"1.3.6.1.2.1.17.7.1.4.2.1.4.0.30", false, "the current VLAN table is read-only"},
        {"1.3.6.1.2.1.17.7.1.4.5.1.5.5", false, "a GVRP counter"},
        {"1.3.6.1.2.1.17.7.1.1.5.1", false, "a scalar's instance is .0"},
        {TRX_VENDOR_ARC ".12.9.2.5.0", false, "ACL Mask Delete All is an action"},
    };
    for (const Case& c : cases) {
        QString instance;
        EXPECT_EQ(Set().Find(QString::fromLatin1(c.oid), &instance) != nullptr, c.inSet) << c.why;
    }
    QSet<QString> seen;
    // Each column must appear once, be writable and not be a secret.
    for (const ConfigColumn& c : Set().Columns()) {
        EXPECT_FALSE(seen.contains(c.oid)) << c.oid.toStdString() << " twice";
        seen.insert(c.oid);
        EXPECT_TRUE(c.var->Access & Access::Write) << c.oid.toStdString();
        EXPECT_FALSE(ConfigObjectSet::IsSecret(*c.var)) << c.oid.toStdString() << " " << c.var->Label;
    }
}

TEST(ConfigObjects, SecretsNeverTaken)
{
    struct Case {
        const char* label;
        bool secret;
    };
    // "Keyboard" and "Monkey Port" contain "key" inside a longer word and are not secret, while
    // "Key Change" and "RADIUS Key" are.
    const Case cases[] = {{"Auth Password", true}, {"RADIUS Key", true},      {"Shared Secret", true},
                          {"Community Name", true}, {"Key Change", true},     {"Name", false},
                          {"Keyboard", false},      {"Monkey Port", false}};
    for (const Case& c : cases)
        EXPECT_EQ(ConfigObjectSet::IsSecret(UISnmpVar{"1.3.6.1", c.label, Syntax::DisplayString, Access::ReadWrite}), c.secret)
            << c.label;
}

TEST(ConfigObjects, InstancesInWordsAndValuesAsShown)
{
    struct Case {
        const char* oid;
        const char* words;
    };
    const Case cases[] = {
        {QVLAN "1.30", "VLAN 30"},
        {PVID "5", "port 5"},
        {ETH_RULE "13.20.1", "mask 20 access 1"},
        {"1.3.6.1.2.1.17.7.1.1.5.0", ""},
    };
    // A scalar has no instance words, so its expected text is empty.
    for (const Case& c : cases) {
        QString instance;
        const ConfigColumn* column = Set().Find(QString::fromLatin1(c.oid), &instance);
        ASSERT_TRUE(column) << c.oid;
        EXPECT_EQ(Set().InstanceInWords(*column, instance), QString::fromLatin1(c.words)) << c.oid;
    }
    // Find is called here with only the OID, without the instance out-parameter.
    const ConfigColumn* egress = Set().Find(QStringLiteral(QVLAN "2.30"));
    ASSERT_TRUE(egress);
    // The egress column shows its port bitmap as ranges. 0xe0 sets the first three bits of octet
    // one, giving ports 1-3, and 0x01 sets the last bit of octet two, giving port 16.
    EXPECT_EQ(ConfigObjectSet::DisplayValue(*egress, Hex(QVLAN "2.30", "e0010000")), "1-3,16");
    const ConfigColumn* gvrp = Set().Find(QStringLiteral("1.3.6.1.2.1.17.7.1.1.5.0"));
    ASSERT_TRUE(gvrp);
    EXPECT_EQ(ConfigObjectSet::DisplayValue(*gvrp, Int("1.3.6.1.2.1.17.7.1.1.5.0", 1)), "enabled");
}

TEST(ConfigObjects, DependenciesRankTablesReferredToFirst)
{
    // Looks up the column at instance .1 and returns its table's rank. It returns -1 when the
    // column is missing or belongs to no table.
    auto rankOf = [](const char* column) {
        const ConfigColumn* c = Set().Find(QString::fromLatin1(column) + QStringLiteral(".1"));
        return c && c->table >= 0 ? Set().Tables()[std::size_t(c->table)].rank : -1;
    };
    // A higher rank comes later, so the PVID table is ranked after the VLAN table and the rule
    // table after the mask table.
    EXPECT_GT(rankOf(PVID "1"), rankOf(QVLAN "1"));
    EXPECT_GT(rankOf(ETH_RULE "13.1"), rankOf(ETH_MASK "2"));
    // A declared cycle does not hang the set's construction.
    const DescriptorTableInfo tables[] = {
        *std::find_if(AllDescriptorTables().begin(), AllDescriptorTables().end(),
                      [](const DescriptorTableInfo& i) { return QLatin1String(i.name) == QLatin1String("VlanStaticVars"); }),
        *std::find_if(AllDescriptorTables().begin(), AllDescriptorTables().end(),
                      [](const DescriptorTableInfo& i) { return QLatin1String(i.name) == QLatin1String("PortVlanVars"); }),
    };
    // Each of the two tables depends on the other; the set must still be built, keeping both
    // tables.
    const TableDependency cycle[] = {{"VlanStaticVars", "PortVlanVars"}, {"PortVlanVars", "VlanStaticVars"}};
    const ConfigObjectSet small(tables, cycle);
    EXPECT_EQ(small.Tables().size(), 2u);
}

// The device before: VLAN 1 and 30, port 5 in VLAN 30, profile 20 with rule 20.1.
std::vector<SnmpVb> WithVlanAndRule()
{
    return {Int("1.3.6.1.2.1.17.7.1.1.5.0", 2),
            Text(QVLAN "1.1", "default"), Text(QVLAN "1.30", "lab"), Int(QVLAN "5.1", 1), Int(QVLAN "5.30", 1),
            Int(PVID "5", 30, WireType::Gauge32),
            Int(ETH_MASK "2.20", 1), Int(ETH_MASK "8.20", 1),
            Int(ETH_RULE "13.20.1", 2), Int(ETH_RULE "15.20.1", 1)};
}

// ... and after: VLAN 30, its port and the profile with its rule gone, GVRP on.
std::vector<SnmpVb> WithoutThem()
{
    return {Int("1.3.6.1.2.1.17.7.1.1.5.0", 1), Text(QVLAN "1.1", "default"), Int(QVLAN "5.1", 1),
            Int(PVID "5", 1, WireType::Gauge32)};
}

TEST(SnapshotCompare, RowsCountOnceAndChangesShowBothValues)
{
    // Ten objects against four give five differences. The two objects of VLAN 30, of mask 20 and
    // of rule 20.1 each collapse into one row removal, alongside the GVRP and PVID changes.
    const auto diffs = SnapshotCompare::Compare(WithVlanAndRule(), WithoutThem(), Set());
    QStringList lines;
    for (const SnapshotDifference& d : diffs)
        lines << SnapshotCompare::Line(d, Set());
    ASSERT_EQ(diffs.size(), 5u) << lines.join(QLatin1Char('\n')).toStdString();
    using Kind = SnapshotDifference::Kind;
    EXPECT_EQ(diffs[0].kind, Kind::Changed);   // GVRP status
    EXPECT_TRUE(lines[0].endsWith(": disabled -> enabled")) << lines[0].toStdString();
    EXPECT_EQ(diffs[1].kind, Kind::RowRemoved);
    // A removed row is shown by its instance in words and its columns' values, with "(no row)" on
    // the after side.
    EXPECT_TRUE(lines[1].contains(" | VLAN 30: row: Name = lab -> (no row)")) << lines[1].toStdString();
    EXPECT_EQ(diffs[2].kind, Kind::Changed);
    EXPECT_TRUE(lines[2].contains(" | port 5: 30 -> 1")) << lines[2].toStdString();
    EXPECT_EQ(diffs[3].kind, Kind::RowRemoved);
    EXPECT_EQ(diffs[4].kind, Kind::RowRemoved);
    EXPECT_TRUE(lines[4].contains("mask 20 access 1")) << lines[4].toStdString();

    EXPECT_TRUE(SnapshotCompare::Compare(WithoutThem(), WithoutThem(), Set()).empty());
    const auto added = SnapshotCompare::Compare(WithoutThem(), WithVlanAndRule(), Set());
    ASSERT_EQ(added.size(), 5u);
    EXPECT_EQ(added[1].kind, Kind::RowAdded);
    // Here the added row is VLAN 30, carrying both its name and its row status.
    EXPECT_EQ(added[1].row.size(), 2u) << "the row's objects travel with it";
}

// Renders each step as its varbinds in "oid=value" form, separated by blanks. Values go through
// Int32, so an octet-string object such as a VLAN name prints as 0.
QStringList Order(const std::vector<RestoreStep>& steps)
{
    QStringList out;
    for (const RestoreStep& s : steps) {
        QStringList vbs;
        for (const SnmpVb& vb : s.vbs)
            vbs << vb.Oid + QLatin1Char('=') + QString::number(vb.Int32());
        out << vbs.join(QLatin1Char(' '));
    }
    return out;
}

TEST(RestorePlan, CreatesReferredRowsFirstAndDestroysThemLast)
{
    // Restoring the snapshot with VLAN 30 and the rule onto the device without them.
    const QStringList create = Order(RestorePlan::Plan(WithoutThem(), WithVlanAndRule(), Set()));
    // Each new row goes out as one step: its other columns first, then its status column with 4
    // last.
    const QStringList expectedCreate = {
        "1.3.6.1.2.1.17.7.1.1.5.0=2",
        QVLAN "1.30=0 " QVLAN "5.30=4",                       // VLAN 30 by createAndGo with its name
        ETH_MASK "2.20=1 " ETH_MASK "8.20=4",                 // the profile ...
        ETH_RULE "13.20.1=2 " ETH_RULE "15.20.1=4",           // ... before its rule
        PVID "5=30",                                          // the port once its VLAN is there
    };
    EXPECT_EQ(create, expectedCreate) << create.join(QLatin1Char('\n')).toStdString();

    // And the other way: the port leaves VLAN 30 before it goes, the rule before its profile.
    const QStringList destroy = Order(RestorePlan::Plan(WithVlanAndRule(), WithoutThem(), Set()));
    // Removal sends one varbind per row, its status column set to 6, without the row's other
    // columns.
    const QStringList expectedDestroy = {
        "1.3.6.1.2.1.17.7.1.1.5.0=1",
        PVID "5=1",
        ETH_RULE "15.20.1=6",
        QVLAN "5.30=6",
        ETH_MASK "8.20=6",
    };
    EXPECT_EQ(destroy, expectedDestroy) << destroy.join(QLatin1Char('\n')).toStdString();

    // Creating the objects is summarized as two plain objects (GVRP and PVID), three row creations
    // (VLAN 30, mask 20, rule 20.1) and no removals.
    const RestorePlan::Summary s = RestorePlan::Summarize(RestorePlan::Plan(WithoutThem(), WithVlanAndRule(), Set()));
    EXPECT_EQ(s.objects, 2);
    EXPECT_EQ(s.creates, 3);
    EXPECT_EQ(s.destroys, 0);
}

} // namespace
