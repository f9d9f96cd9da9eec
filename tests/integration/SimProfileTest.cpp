// The device profile: generated from the module's descriptor tables, so that every object
// the module reads exists with a value of its type; and the generator on tables of every
// shape, served by trxsim.
#include "support/SimFixture.h"

#include "profile/ProfileGenerator.h"
#include "snmp/tables/TableRegistry.h"
#include "values/KvOptionList.h"

#include <QTemporaryDir>

using namespace trxsim;

namespace {

// The type each descriptor type code is served with.
Tag ExpectedTag(int type)
{
    // Several descriptor codes share one tag: TruthValue serves as Integer, NsapAddress as
    // IpAddress, and UInteger32 as Gauge32. Any code not listed, such as DisplayString, Bits or
    // MacAddress in the tables below, falls to the default and is expected as OctetString.
    switch (type) {
    case Syntax::TruthValue:
    case Syntax::Integer: return Tag::Integer;
    case Syntax::Null: return Tag::Null;
    case Syntax::ObjectId: return Tag::ObjectId;
    case Syntax::IpAddress:
    case Syntax::NsapAddress: return Tag::IpAddress;
    case Syntax::Counter32: return Tag::Counter32;
    case Syntax::Gauge32:
    case Syntax::UInteger32: return Tag::Gauge32;
    case Syntax::TimeTicks: return Tag::TimeTicks;
    case Syntax::Opaque: return Tag::Opaque;
    case Syntax::Counter64: return Tag::Counter64;
    default: return Tag::OctetString;
    }
}

// A parse failure records a test failure but does not stop the test. The caller gets whatever
// vector ParseOid produced and carries on.
OidVec Oid(const char* text)
{
    OidVec oid;
    EXPECT_TRUE(ParseOid(text, oid)) << text;
    return oid;
}

// Returns true whenever there is nothing to check: no option list, a list that is not numeric, an
// empty list, or a value that is not an Integer. Only a numeric list paired with an Integer value
// can fail, and it fails when no entry's number equals the value. For example, 3 against kOnOff
// {1, 2} gives false.
bool IsOption(const KvOptionList* options, const Value& v)
{
    if (!options || options->Kind() != okNumeric || options->Count() == 0 || v.tag != Tag::Integer)
        return true;
    for (int i = 0; i < options->Count(); ++i) {
        if (options->Entry(i).number == v.integer)
            return true;
    }
    return false;
}

// The two halves of a generated profile, loaded from the data file and the rules file that sits
// beside it.
struct LoadedProfile {
    ObjectMap objects;
    ProfileRules rules;
};

// Both loads use EXPECT, so a failed load is reported and the possibly partial profile is still
// returned.
LoadedProfile Load(const std::string& snmprec)
{
    LoadedProfile p;
    std::string errors;
    EXPECT_TRUE(Snmprec::LoadFile(snmprec, p.objects, errors)) << errors;
    // The rules file is the data path with its last 8 characters, ".snmprec", replaced by
    // ".rules". For example, "dir/shapes.snmprec" becomes "dir/shapes.rules".
    EXPECT_TRUE(p.rules.LoadFile(snmprec.substr(0, snmprec.size() - 8) + ".rules", errors)) << errors;
    return p;
}

// Instances stored under an object OID.
std::vector<OidVec> Instances(const ObjectMap& objects, const OidVec& object)
{
    std::vector<OidVec> found;
    // upper_bound skips a key equal to the object itself. Because the map is ordered by OID, the
    // object's subtree is contiguous, and the loop stops at the first key outside it. Each suffix
    // is the key with the object's arcs removed. For example, 1.3.6.1.2.1.2.2.1.8.5 under
    // 1.3.6.1.2.1.2.2.1.8 gives {5}.
    for (auto it = objects.upper_bound(object); it != objects.end() && IsPrefix(object, it->first); ++it)
        found.push_back(Suffix(it->first, object.size()));
    return found;
}

// Checks that a profile serves every object of the tables as the module reads them.
void ExpectServes(const LoadedProfile& p, std::span<const DescriptorTableInfo> tables)
{
    for (const DescriptorTableInfo& info : tables) {
        const int n = CountDescriptors(info.table);
        // Kind 0, and kind 1 without indexes, are treated as scalars. In shapes::All, Scalars
        // (kind 0) is a scalar group and every other entry (kind 2 or 3) is a table.
        const bool table = info.kind >= 2 || (info.kind == 1 && info.indexCount > 0);
        // The table's entry is the parent of its first own column.
        OidVec entry;
        // Index rows are skipped because they may belong to another table or have no OID. The
        // first own column with an OID fixes the entry. For PortPriority, row 2 "...90.2.1.2"
        // gives the entry "...90.2.1".
        for (int i = info.indexCount; table && i < n && entry.empty(); ++i) {
            if (info.table[i].Oid && *info.table[i].Oid) {
                entry = Oid(info.table[i].Oid);
                entry.pop_back();
            }
        }
        for (int i = 0; i < n; ++i) {
            const UISnmpVar& v = info.table[i];
            if (!v.Oid || !*v.Oid)
                continue;
            const OidVec object = Oid(v.Oid);
            // A row with an empty OID, such as PortPriority's "Port", was already skipped above.
            // Index rows are checked only when they lie under this table's entry.
            if (table && i < info.indexCount && entry.size() && !IsPrefix(entry, object))
                continue;   // an index column of another table
            // A scalar is checked only at its .0 instance. A table column is checked at every
            // instance stored under it, and it must have at least one.
            const std::vector<OidVec> instances = table ? Instances(p.objects, object) : std::vector<OidVec> {{0}};
            // ASSERT in this void helper returns from the helper, so the remaining tables are not
            // checked after a failure.
            ASSERT_FALSE(instances.empty()) << info.name << ": nothing under " << v.Oid;
            for (const OidVec& instance : instances) {
                // For table columns, the instance came from the map, so this lookup finds it
                // again. For scalars, it is the check that object.0 exists.
                const auto it = p.objects.find(Concat(object, instance));
                ASSERT_NE(it, p.objects.end()) << info.name << ": " << v.Oid << " has no instance " << OidText(instance);
                // Tags are compared as ints so that gtest can print them on failure.
                EXPECT_EQ(int(it->second.tag), int(ExpectedTag(v.Type))) << info.name << ": " << v.Label;
                EXPECT_TRUE(IsOption(v.Options, it->second)) << info.name << ": " << v.Label << " = " << it->second.integer;
            }
            // Only writable descriptors need a rule, and that rule must be writable. Read-only
            // descriptors are not checked against the rules.
            const ObjectRule* rule = p.rules.Object(object);
            if (v.Access & Access::Write) {
                ASSERT_NE(rule, nullptr) << info.name << ": " << v.Label;
                EXPECT_TRUE(rule->Writable()) << info.name << ": " << v.Label;
            }
        }
    }
}

} // namespace

TEST(SimProfileTest, DeviceProfileServesEveryObjectOfEveryDescriptorTable)
{
    // The device profile path comes from SimProcess, so this checks the profile the simulator
    // serves with every descriptor table of the module.
    const LoadedProfile p = Load(SimProcess::DeviceProfile().toStdString());
    ExpectServes(p, AllDescriptorTables());
}

TEST(SimProfileTest, DeviceProfileLooksLikeTheTrx5504l)
{
    const LoadedProfile p = Load(SimProcess::DeviceProfile().toStdString());
    // A missing OID yields a default Value instead of throwing, so the EXPECTs below fail with a
    // message rather than stopping the test.
    const auto value = [&](const std::string& oid) {
        OidVec key;
        ParseOid(oid, key);
        const auto it = p.objects.find(key);
        return it == p.objects.end() ? Value() : it->second;
    };
    const std::string vendor = TRX_VENDOR_ARC;
    EXPECT_EQ(value(vendor + ".11.113.1.4.2.1.1.5.0").bytes.size(), 66u);
    EXPECT_EQ(value(vendor + ".11.113.1.4.2.1.2.16.0").integer, 3);   // RMON enabled
    EXPECT_EQ(value(vendor + ".12.15.1.2.0").integer, 1);             // rstp
    // The interface count, the status column rows and the alias column rows all give the same 28
    // ports.
    EXPECT_EQ(value("1.3.6.1.2.1.2.1.0").integer, 28);
    EXPECT_EQ(Instances(p.objects, Oid("1.3.6.1.2.1.2.2.1.8")).size(), 28u);
    EXPECT_EQ(Instances(p.objects, Oid("1.3.6.1.2.1.31.1.1.1.18")).size(), 28u);
    EXPECT_EQ(value("1.3.6.1.2.1.17.7.1.4.3.1.1.1").bytes, "default");
    // Seven "f" digits are 28 set bits, one per port, followed by clear bits.
    EXPECT_EQ(Snmprec::Hex(value("1.3.6.1.2.1.17.7.1.4.3.1.2.1").bytes), "fffffff000000000");   // all 28 ports
    // LEDs, interfaces and link states agree: a port whose LED is on is up.
    const std::string led = value(vendor + ".11.113.1.4.2.1.1.5.0").bytes;
    for (int port = 1; port <= 24; ++port) {
        // Port n's state octet is at offset 2n, the same layout the LED blink test reads. Masking
        // with 0x7f makes 0x82 compare equal to 0x02, so a lit LED counts as lit whether or not
        // its top bit is set. Only ports 1 to 24 are compared with the interface status.
        const bool lit = (led[std::size_t(2 * port)] & 0x7f) == 0x02;
        EXPECT_EQ(value("1.3.6.1.2.1.2.2.1.8." + std::to_string(port)).integer, lit ? 1 : 2) << "port " << port;
    }
    // The system name, contact and location scalars and the interface alias column must all carry
    // writable rules.
    for (const char* writable : {"1.3.6.1.2.1.1.5", "1.3.6.1.2.1.1.4", "1.3.6.1.2.1.1.6", "1.3.6.1.2.1.31.1.1.1.18"}) {
        const ObjectRule* rule = p.rules.Object(Oid(writable));
        EXPECT_TRUE(rule && rule->Writable()) << writable;
    }
}

// Descriptor tables of every shape the module uses.
namespace shapes {

// Numeric option lists. kOnOff limits Feature State and Five's Mode index to 1 or 2.
const KvOptionList kOnOff {{1, "enabled"}, {2, "disabled"}};
const KvOptionList kRowStatus {{1, "active"}, {2, "notInService"}, {3, "notReady"},
                               {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"}};

// Each shape array ends with an all-null row. Scalars has no indexes, so its four objects are
// served at .0.
const UISnmpVar Scalars[] = {
    {"1.3.6.1.4.1.32473.90.1.1", "Feature State", Syntax::Integer, Access::ReadWrite, &kOnOff},
    {"1.3.6.1.4.1.32473.90.1.2", "Address", Syntax::IpAddress, Access::ReadWrite},
    {"1.3.6.1.4.1.32473.90.1.3", "Uptime", Syntax::TimeTicks, Access::Read},
    {"1.3.6.1.4.1.32473.90.1.4", "Octets", Syntax::Counter64, Access::Read},
    {nullptr, nullptr, 0, 0},
};
// Keyed by a port that has no column of its own, and a second index that is a column.
const UISnmpVar PortPriority[] = {
    {"", "Port", Syntax::Integer, Access::Index},
    {"1.3.6.1.4.1.32473.90.2.1.1", "Priority", Syntax::Integer, Access::Index},
    {"1.3.6.1.4.1.32473.90.2.1.2", "Mapped Priority", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};
// IpAddress and MAC address indexes, RowStatus.
const UISnmpVar Bindings[] = {
    {"1.3.6.1.4.1.32473.90.3.1.1", "IP Address", Syntax::IpAddress, Access::Index},
    {"1.3.6.1.4.1.32473.90.3.1.2", "MAC Address", Syntax::MacAddress, Access::Index | Access::Read},
    {"1.3.6.1.4.1.32473.90.3.1.3", "Ports", Syntax::Bits, Access::ReadWrite},
    {"1.3.6.1.4.1.32473.90.3.1.4", "Status", Syntax::Integer, Access::ReadWrite, &kRowStatus},
    {nullptr, nullptr, 0, 0},
};
// A name with its length, then an implied name; the index columns are readable.
const UISnmpVar Names[] = {
    {"1.3.6.1.4.1.32473.90.4.1.1", "Group Name", Syntax::DisplayString, Access::Index | Access::Read},
    {"1.3.6.1.4.1.32473.90.4.1.2", "User Name", Syntax::DisplayString, Access::ImpliedIndex},
    {"1.3.6.1.4.1.32473.90.4.1.3", "Description", Syntax::DisplayString, Access::ReadWrite},
    {"1.3.6.1.4.1.32473.90.4.1.4", "Row Status", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};
// Five indexes of mixed types.
const UISnmpVar Five[] = {
    {"1.3.6.1.4.1.32473.90.5.1.1", "Unit", Syntax::Integer, Access::Index},
    {"", "Slot", Syntax::Integer, Access::Index},
    {"1.3.6.1.4.1.32473.90.5.1.3", "Source", Syntax::IpAddress, Access::Index},
    {"1.3.6.1.4.1.32473.90.5.1.4", "Key", Syntax::OctetString, Access::Index},
    {"1.3.6.1.4.1.32473.90.5.1.5", "Mode", Syntax::Integer, Access::Index, &kOnOff},
    {"1.3.6.1.4.1.32473.90.5.1.6", "Hits", Syntax::Counter32, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// The fields are the name, the rows, the kind and the index count, as ExpectServes reads them. For
// Five, 2 is the kind and 5 counts its five index rows.
const DescriptorTableInfo All[] = {
    {"Scalars", Scalars, 0, 0},
    {"PortPriority", PortPriority, 2, 2},
    {"Bindings", Bindings, 3, 2},
    {"Names", Names, 3, 2},
    {"Five", Five, 2, 5},
};

} // namespace shapes

class SimProfileShapesTest : public ::testing::Test {
protected:
    // The profile is generated from shapes::All, written to a temporary data file, then loaded
    // back. Load then also expects the .rules file beside it.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        DeviceProfile profile;
        ProfileGenerator::AddDescriptorTables(profile, shapes::All);
        // The streamed message is evaluated only when the check fails, so front() is reached only
        // when the list is non-empty.
        EXPECT_TRUE(profile.warnings.empty()) << profile.warnings.front();
        m_path = m_dir.filePath(QStringLiteral("shapes.snmprec")).toStdString();
        std::string error;
        ASSERT_TRUE(ProfileGenerator::Write(profile, m_path, error)) << error;
        m_profile = Load(m_path);
    }

    // Holds the generated files for the life of the fixture and removes them afterwards.
    QTemporaryDir m_dir;
    std::string m_path;
    LoadedProfile m_profile;
};

TEST_F(SimProfileShapesTest, EveryShapeIsServed)
{
    ExpectServes(m_profile, shapes::All);
}

// Expected row counts and instance lengths in arcs. For Five, the length is 1 for the unit, 1 for
// the slot, 4 for the IpAddress, 5 for the key (a length arc plus 4 octets) and 1 for the mode,
// giving 12.
TEST_F(SimProfileShapesTest, RowsAndInstancesFollowTheIndexes)
{
    struct Case {
        const char* column;
        std::size_t rows;
        std::size_t instanceLength;
    } cases[] = {
        {"1.3.6.1.4.1.32473.90.2.1.2", 28, 2},                 // port, priority
        {"1.3.6.1.4.1.32473.90.3.1.3", 3, 4 + 6},               // IpAddress, MAC without length
        {"1.3.6.1.4.1.32473.90.5.1.6", 3, 1 + 1 + 4 + 5 + 1},   // unit, slot, ip, length + 4 octets, mode
    };
    for (const Case& c : cases) {
        const auto instances = Instances(m_profile.objects, Oid(c.column));
        ASSERT_EQ(instances.size(), c.rows) << c.column;
        for (const OidVec& i : instances)
            EXPECT_EQ(i.size(), c.instanceLength) << c.column << " ." << OidText(i);
    }
    // Port table: ports 1..28 as first index.
    const auto ports = Instances(m_profile.objects, Oid("1.3.6.1.4.1.32473.90.2.1.2"));
    // Instances come back in map order, so the first index of row k is k + 1: ports 1 to 28 in
    // order.
    for (std::size_t k = 0; k < ports.size(); ++k)
        EXPECT_EQ(ports[k].front(), k + 1);
    // Name table: "group1" with its length, the user name implied.
    const auto names = Instances(m_profile.objects, Oid("1.3.6.1.4.1.32473.90.4.1.3"));
    ASSERT_FALSE(names.empty());
    const OidVec& first = names.front();
    ASSERT_GE(first.size(), 7u);
    // The first arc is the group name's length, 6 for "group1". Arcs 1 to 6 are its characters,
    // one arc each. The user name that follows is implied, so it carries no length arc.
    EXPECT_EQ(first[0], 6u);
    EXPECT_EQ(std::string(first.begin() + 1, first.begin() + 7), "group1");
    EXPECT_EQ(std::string(first.begin() + 7, first.end()), "user1");
    // Readable index columns hold what their instance says.
    for (const auto& [column, position] : {std::pair {"1.3.6.1.4.1.32473.90.4.1.1", 0}, std::pair {"1.3.6.1.4.1.32473.90.3.1.2", 1}}) {
        const OidVec object = Oid(column);
        // The entry rule is found under the column OID minus its last arc. Decoding the instance
        // with that entry's index description recovers the index values that the readable column
        // must match.
        const EntryRule* entry = m_profile.rules.Entry(OidVec(object.begin(), object.end() - 1));
        ASSERT_NE(entry, nullptr) << column;
        for (const OidVec& instance : Instances(m_profile.objects, object)) {
            std::vector<Value> index;
            ASSERT_TRUE(IndexCodec::Decode(entry->index, instance, index)) << column;
            EXPECT_EQ(m_profile.objects.at(Concat(object, instance)).bytes, index[std::size_t(position)].bytes) << column;
        }
    }
    // Option-list index values are options; RowStatus columns are active.
    for (const OidVec& i : Instances(m_profile.objects, Oid("1.3.6.1.4.1.32473.90.5.1.6")))
        EXPECT_TRUE(i.back() == 1 || i.back() == 2);
    for (const char* status : {"1.3.6.1.4.1.32473.90.3.1.4", "1.3.6.1.4.1.32473.90.4.1.4"}) {
        // Both Bindings' Status, which has the RowStatus list, and Names' "Row Status", which has
        // no list, must be given RowStatus access. Every generated row of them must hold 1.
        EXPECT_EQ(m_profile.rules.Object(Oid(status))->access, RuleAccess::RowStatus) << status;
        for (const OidVec& i : Instances(m_profile.objects, Oid(status)))
            EXPECT_EQ(m_profile.objects.at(Concat(Oid(status), i)).integer, 1);
    }
}

TEST_F(SimProfileShapesTest, TrxsimCreatesAndDestroysRowsOfAGeneratedTable)
{
    // The simulator serves only the generated shapes file, so the Names table's rules decide what
    // may be created.
    SimProcess sim({.dataFiles = {QString::fromStdString(m_path)}});
    ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
    // Row ("ops", "ann"): group name with its length, user name implied.
    const QString instance = QStringLiteral("3.111.112.115.97.110.110");
    const QString base = QStringLiteral("1.3.6.1.4.1.32473.90.4.1.");
    // One SET writes the description and a status of 4 on the same new instance. Afterwards the
    // row reads back as active (1), and its readable index column holds the group name taken from
    // the instance.
    const SnmpToolResult create = sim.Tool(QStringLiteral("snmpset"),
                                           {QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("private")},
                                           {base + "3." + instance, "s", "night shift", base + "4." + instance, "i", "4"});
    ASSERT_TRUE(create.Ok()) << create.err.toStdString();
    EXPECT_EQ(sim.Get(base + "1." + instance).toStdString(), "ops");   // the index column, from the instance
    EXPECT_EQ(sim.Get(base + "3." + instance).toStdString(), "night shift");
    EXPECT_EQ(sim.Get(base + "4." + instance).toStdString(), "1");
    // An instance that is not a (name, implied name) pair cannot be created.
    const SnmpToolResult bad = sim.Tool(QStringLiteral("snmpset"),
                                        {QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("private")},
                                        {base + "4.9.1", "i", "4"});
    EXPECT_TRUE(bad.err.contains(QStringLiteral("noCreation"))) << bad.err.toStdString();
    const SnmpToolResult destroy = sim.Tool(QStringLiteral("snmpset"),
                                            {QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("private")},
                                            {base + "4." + instance, "i", "6"});
    ASSERT_TRUE(destroy.Ok()) << destroy.err.toStdString();
    const SnmpToolResult gone = sim.Tool(QStringLiteral("snmpget"),
                                         {QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("public")},
                                         {base + "1." + instance, base + "3." + instance});
    EXPECT_EQ(gone.out.count(QStringLiteral("No Such Instance")), 2) << gone.out.toStdString();
}
