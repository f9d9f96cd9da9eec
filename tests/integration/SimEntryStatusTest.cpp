// trxsim's SET planning for a table whose status column makes and removes entries the way
// the bridge's static tables do (access "es"): invalid removes the entry, a write to an
// absent entry creates it with the status the SET gives or the column's default.
#include "core/ProfileRules.h"
#include "core/SetPlanner.h"

#include <gtest/gtest.h>

using namespace trxsim;

namespace {

// A static table 1.3.6.1.4.1.32473.9.2.1 indexed by VLAN . MAC . receive port: .1 the
// address (index), .3 the ports, .4 the status; one entry 10.0.0.94.0.83.1.0, permanent.
const OidVec kEntry{1, 3, 6, 1, 4, 1, 32473, 9, 2, 1};
// kHere is the one entry SetUp stores; kAbsent differs in its first, sixth and seventh parts and
// has no columns stored.
const OidVec kHere{10, 0, 0, 94, 0, 83, 1, 0};
const OidVec kAbsent{20, 0, 0, 94, 0, 83, 2, 0};

// Appends the column number and then the instance to the entry OID, e.g. Column(4, kHere) is
// 1.3.6.1.4.1.32473.9.2.1.4.10.0.0.94.0.83.1.0.
OidVec Column(int column, const OidVec& instance)
{
    return Concat(Concat(kEntry, {SubId(column)}), instance);
}

class EntryStatusPlanning : public ::testing::Test {
protected:
    // Also called from a test body after m_store.clear() to return to the one-entry store; the
    // rules lines are then parsed again into m_rules, and the ASSERT requires that to succeed too.
    void SetUp() override
    {
        std::string error;
        // Index i,f6,i; column .1 holds the second index part as octets; ports take 0 to 8 octets
        // with eight zero octets as default; the "es" status takes 1..5 with default 3.
        for (const char* line : {"1.3.6.1.4.1.32473.9.2.1|entry|i,f6,i", "1.3.6.1.4.1.32473.9.2.1.1|ix2|4",
                                 "1.3.6.1.4.1.32473.9.2.1.3|rw|4x|size:0..8|0000000000000000",
                                 "1.3.6.1.4.1.32473.9.2.1.4|es|2|values:1..5|3"})
            ASSERT_TRUE(m_rules.ParseLine(line, error)) << line << ": " << error;
        // The index column holds the same six octets as the f6 part of kHere.
        m_store[Column(1, kHere)] = Value::Octets(std::string("\x00\x00\x5e\x00\x53\x01", 6));
        m_store[Column(3, kHere)] = Value::Octets(std::string("\x80\0\0\0\0\0\0\0", 8));
        m_store[Column(4, kHere)] = Value::Int(3);
    }

    // Plans and applies the SET; the error status (0: done).
    int Set(const std::vector<SetVarBind>& varbinds)
    {
        SetPlan plan;
        SetFailure failure;
        // Build only plans, and ops are applied only when it succeeds, so a refused SET leaves
        // m_store as it was; RefusesWhatNoEntryCanHold depends on that.
        if (!SetPlanner(m_store, m_rules, m_actions).Build(varbinds, plan, failure))
            return failure.status;
        ApplyOps(m_store, plan.ops);
        return SetStatus::NoError;
    }

    const Value* At(int column, const OidVec& instance) const
    {
        const auto it = m_store.find(Column(column, instance));
        // Null when that column of that instance is not in the store.
        return it == m_store.end() ? nullptr : &it->second;
    }

    ProfileRules m_rules;
    DeviceActions m_actions;
    ObjectMap m_store;
};

// Same keys with the same values.
bool SameStore(const ObjectMap& a, const ObjectMap& b)
{
    // Checking sizes first lets the loop walk both maps in step without running past b's end; the
    // walk needs both maps to list their keys in the same order.
    if (a.size() != b.size())
        return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        if (i->first != j->first || i->second.tag != j->second.tag || i->second.integer != j->second.integer
            || i->second.bytes != j->second.bytes)
            return false;
    }
    return true;
}

// A ports value that differs from the stored entry's ports.
const std::string kPort2(std::string("\x40\0\0\0\0\0\0\0", 8));

TEST_F(EntryStatusPlanning, WritesMakeChangeAndRemoveEntries)
{
    // status and ports are checked only when exists is true. An absent entry made by a ports write
    // gets the status default 3. Made by a status write alone, it gets the ports default of eight
    // zero octets. Status 2 removes the entry, even with ports in the same SET, and on an absent
    // entry makes nothing.
    const struct {
        const char* what;
        std::vector<SetVarBind> set;
        const OidVec& instance;
        bool exists;
        std::int64_t status;   // when it exists
        std::string ports;     // when it exists
    } cases[] = {
        {"ports of an absent entry: made permanent", {{Column(3, kAbsent), Value::Octets(kPort2)}}, kAbsent, true, 3,
         kPort2},
        {"status alone of an absent entry", {{Column(4, kAbsent), Value::Int(4)}}, kAbsent, true, 4,
         std::string(8, '\0')},
        {"ports and status of an absent entry",
         {{Column(3, kAbsent), Value::Octets(kPort2)}, {Column(4, kAbsent), Value::Int(5)}}, kAbsent, true, 5, kPort2},
        {"ports of an entry keep its status", {{Column(3, kHere), Value::Octets(kPort2)}}, kHere, true, 3, kPort2},
        {"status of an entry", {{Column(4, kHere), Value::Int(4)}}, kHere, true, 4,
         std::string("\x80\0\0\0\0\0\0\0", 8)},
        {"invalid removes the entry", {{Column(4, kHere), Value::Int(2)}}, kHere, false, 0, {}},
        {"invalid with ports removes it all the same",
         {{Column(3, kHere), Value::Octets(kPort2)}, {Column(4, kHere), Value::Int(2)}}, kHere, false, 0, {}},
        {"invalid of an absent entry makes none", {{Column(4, kAbsent), Value::Int(2)}}, kAbsent, false, 0, {}},
    };
    for (const auto& c : cases) {
        // Each case begins from the one-entry store, since earlier cases added or removed entries.
        m_store.clear();
        SetUp();
        EXPECT_EQ(Set(c.set), SetStatus::NoError) << c.what;
        // Whether the entry exists is judged by its status column; when it does not, its ports and
        // index column must be gone too, so the whole entry is removed.
        const Value* status = At(4, c.instance);
        ASSERT_EQ(status != nullptr, c.exists) << c.what;
        if (!c.exists) {
            EXPECT_EQ(At(3, c.instance), nullptr) << c.what;
            EXPECT_EQ(At(1, c.instance), nullptr) << c.what;
            continue;
        }
        EXPECT_EQ(status->integer, c.status) << c.what;
        ASSERT_NE(At(3, c.instance), nullptr) << c.what;
        EXPECT_EQ(At(3, c.instance)->bytes, c.ports) << c.what;
        // An entry made by a SET also gets its index column, filled from the instance: kAbsent's
        // own f6 part.
        ASSERT_NE(At(1, c.instance), nullptr) << c.what << ": the index column of the entry";
        EXPECT_EQ(At(1, c.instance)->bytes, std::string(c.instance == kHere ? "\x00\x00\x5e\x00\x53\x01"
                                                                              : "\x00\x00\x5e\x00\x53\x02", 6))
            << c.what;
    }
}

TEST_F(EntryStatusPlanning, RefusesWhatNoEntryCanHold)
{
    const struct {
        const char* what;
        std::vector<SetVarBind> set;
        // Expected error status; each case must also leave the store unchanged.
        int status;
    } cases[] = {
        {"status outside 1..5", {{Column(4, kHere), Value::Int(6)}}, SetStatus::WrongValue},
        {"status as text", {{Column(4, kHere), Value::Octets("3")}}, SetStatus::WrongType},
        {"ports too long", {{Column(3, kAbsent), Value::Octets(std::string(9, '\0'))}}, SetStatus::WrongLength},
        {"instance without receive port", {{Column(3, {20, 0, 0, 94, 0, 83, 2}), Value::Octets(kPort2)}},
         SetStatus::NoCreation},
        {"the status twice", {{Column(4, kHere), Value::Int(3)}, {Column(4, kHere), Value::Int(2)}},
         SetStatus::InconsistentValue},
    };
    for (const auto& c : cases) {
        // Each case starts from the store as SetUp left it, because no refused SET may change it.
        const ObjectMap before = m_store;
        EXPECT_EQ(Set(c.set), c.status) << c.what;
        EXPECT_TRUE(SameStore(m_store, before)) << c.what << ": the store changed";
    }
}

TEST(EntryStatusRules, TheAccessIsReadBackAndNeedsAnInteger)
{
    ProfileRules rules;
    std::string error;
    // Access "es" reads back as RuleAccess::EntryStatus, counts as writable, and FormatObject
    // gives the line back unchanged; with type 4 instead of an integer the line is refused.
    ASSERT_TRUE(rules.ParseLine("1.3.6.1.4.1.32473.9.2.1.4|es|2|values:1..5|3", error)) << error;
    const OidVec oid{1, 3, 6, 1, 4, 1, 32473, 9, 2, 1, 4};
    const ObjectRule* rule = rules.Object(oid);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->access, RuleAccess::EntryStatus);
    EXPECT_TRUE(rule->Writable());
    EXPECT_EQ(ProfileRules::FormatObject(oid, *rule), "1.3.6.1.4.1.32473.9.2.1.4|es|2|values:1..5|3");
    EXPECT_FALSE(rules.ParseLine("1.3.6.1.4.1.32473.9.2.1.4|es|4", error));
}

} // namespace
