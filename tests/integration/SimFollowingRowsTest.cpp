// Tables whose rows follow those of another table: the rules line that says so, and the
// SETs that make and remove both tables' rows together.
#include "core/ProfileRules.h"
#include "core/SetPlanner.h"

#include <gtest/gtest.h>

using namespace trxsim;

namespace {

// A port group table (RowStatus) and a vendor table of the same index whose rows follow it.
const char* const kRules[] = {
    "1.3.6.1.4.1.32473.90.7.1|entry|i,i",
    "1.3.6.1.4.1.32473.90.7.1.1|ix2|2",
    "1.3.6.1.4.1.32473.90.7.1.2|rc|2|values:1..4094|1",
    "1.3.6.1.4.1.32473.90.7.1.3|rs|2",
    "1.3.6.1.4.1.32473.90.8.1|entry|i,i|follows:1.3.6.1.4.1.32473.90.7.1",
    "1.3.6.1.4.1.32473.90.8.1.1|rw|2|values:-1..7|-1",
};

// Fails the test when the text is no OID, but still returns whatever ParseOid left in oid.
OidVec O(const std::string& text)
{
    OidVec oid;
    EXPECT_TRUE(ParseOid(text, oid)) << text;
    return oid;
}

// E.g. Group(3, "1.1") is 1.3.6.1.4.1.32473.90.7.1.3.1.1; the instance text is appended as given.
std::string Group(int column, const char* instance)
{
    return "1.3.6.1.4.1.32473.90.7.1." + std::to_string(column) + "." + instance;
}

std::string Priority(const char* instance)
{
    return std::string("1.3.6.1.4.1.32473.90.8.1.1.") + instance;
}

// Port 1 is in group 1 (VID 10, priority 3); port 2 in group 2 without its priority row.
ObjectMap Store()
{
    // Row 1.1 has all three group columns and a priority row; row 2.2 has no priority row, which
    // the "missing following row" case relies on.
    ObjectMap store;
    store[O(Group(1, "1.1"))] = Value::Int(1);
    store[O(Group(2, "1.1"))] = Value::Int(10);
    store[O(Group(3, "1.1"))] = Value::Int(1);
    store[O(Priority("1.1"))] = Value::Int(3);
    store[O(Group(1, "2.2"))] = Value::Int(2);
    store[O(Group(2, "2.2"))] = Value::Int(20);
    store[O(Group(3, "2.2"))] = Value::Int(1);
    return store;
}

ProfileRules Rules()
{
    ProfileRules rules;
    std::string error;
    for (const char* line : kRules)
        EXPECT_TRUE(rules.ParseLine(line, error)) << line << ": " << error;
    return rules;
}

} // namespace

TEST(SimFollowingRowsTest, RulesLineNamesTheTableFollowed)
{
    const ProfileRules rules = Rules();
    // The follows flag is stored on the follower's EntryRule, and destroyWithColumns stays false
    // without its flag.
    const EntryRule* follower = rules.Entry(O("1.3.6.1.4.1.32473.90.8.1"));
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->follows, O("1.3.6.1.4.1.32473.90.7.1"));
    EXPECT_FALSE(follower->destroyWithColumns);
    // Followers lists the tables that follow a table; a follower itself has none.
    EXPECT_EQ(rules.Followers(O("1.3.6.1.4.1.32473.90.7.1")), std::vector<OidVec>{O("1.3.6.1.4.1.32473.90.8.1")});
    EXPECT_TRUE(rules.Followers(O("1.3.6.1.4.1.32473.90.8.1")).empty());

    // Flags joined with ";" survive the round trip through the generated rules file.
    ProfileRules again;
    std::string error;
    // Both flags, joined by ";", parse, and FormatEntry gives back exactly the same text.
    const std::string both = "1.3.6.1.4.1.32473.90.9.1|entry|i|destroy-with-columns;follows:1.3.6.1.4.1.32473.90.7.1";
    ASSERT_TRUE(again.ParseLine(both, error)) << error;
    const EntryRule* parsed = again.Entry(O("1.3.6.1.4.1.32473.90.9.1"));
    ASSERT_NE(parsed, nullptr);
    EXPECT_TRUE(parsed->destroyWithColumns);
    EXPECT_EQ(ProfileRules::FormatEntry(O("1.3.6.1.4.1.32473.90.9.1"), *parsed), both);

    // Refused: an empty follows target, a target that is no OID, a table following itself, an
    // unknown flag, and an extra field.
    for (const char* bad : {"1.3.6.1.4.1.32473.90.8.1|entry|i|follows:", "1.3.6.1.4.1.32473.90.8.1|entry|i|follows:x.y",
                            "1.3.6.1.4.1.32473.90.8.1|entry|i|follows:1.3.6.1.4.1.32473.90.8.1",
                            "1.3.6.1.4.1.32473.90.8.1|entry|i|trailing", "1.3.6.1.4.1.32473.90.8.1|entry|i|a|b"})
        EXPECT_FALSE(again.ParseLine(bad, error)) << bad;
}

TEST(SimFollowingRowsTest, RowsAreMadeAndRemovedWithTheRowsTheyFollow)
{
    const struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::int64_t>> set;
        int status;   // of the SET
        // Each pair is an OID text and its expected integer; -99 means the OID must not be stored.
        std::vector<std::pair<std::string, std::int64_t>> stored;   // afterwards; -99: absent
    } cases[] = {
        {"createAndGo with the priority in the same SET makes both rows",
         {{Priority("3.5"), -1}, {Group(3, "3.5"), 4}},
         SetStatus::NoError,
         {{Group(3, "3.5"), 1}, {Group(1, "3.5"), 5}, {Group(2, "3.5"), 1}, {Priority("3.5"), -1}}},
        {"the priority as written, whatever the order of the varbinds",
         {{Group(3, "3.5"), 4}, {Group(2, "3.5"), 30}, {Priority("3.5"), 6}},
         SetStatus::NoError,
         {{Group(2, "3.5"), 30}, {Priority("3.5"), 6}}},
        {"createAndGo alone gives the following row its defaults",
         {{Group(3, "3.5"), 4}},
         SetStatus::NoError,
         {{Group(3, "3.5"), 1}, {Priority("3.5"), -1}}},
        {"no row of its own without the row it follows",
         {{Priority("3.5"), 2}},
         SetStatus::NoCreation,
         {{Priority("3.5"), -99}, {Group(3, "3.5"), -99}}},
        {"a bad priority beside the create changes nothing",
         {{Priority("3.5"), 9}, {Group(3, "3.5"), 4}},
         SetStatus::WrongValue,
         {{Priority("3.5"), -99}, {Group(3, "3.5"), -99}}},
        {"both rows change together",
         {{Group(2, "1.1"), 20}, {Priority("1.1"), 5}},
         SetStatus::NoError,
         {{Group(2, "1.1"), 20}, {Priority("1.1"), 5}}},
        {"a missing following row of an existing row is made when written",
         {{Priority("2.2"), 4}},
         SetStatus::NoError,
         {{Priority("2.2"), 4}}},
        {"destroy removes the following row",
         {{Group(3, "1.1"), 6}},
         SetStatus::NoError,
         {{Group(3, "1.1"), -99}, {Group(2, "1.1"), -99}, {Priority("1.1"), -99}, {Group(3, "2.2"), 1}}},
        {"destroy stands alone in its own table",
         {{Group(3, "1.1"), 6}, {Group(2, "1.1"), 20}},
         SetStatus::InconsistentValue,
         {{Group(3, "1.1"), 1}, {Priority("1.1"), 3}}},
        {"createAndGo of a row that is there changes neither row",
         {{Group(3, "1.1"), 4}, {Priority("1.1"), 2}},
         SetStatus::InconsistentValue,
         {{Priority("1.1"), 3}}},
    };
    const ProfileRules rules = Rules();
    const DeviceActions actions;
    for (const Case& c : cases) {
        // Each case starts from a fresh Store().
        SCOPED_TRACE(c.what);
        ObjectMap store = Store();
        std::vector<SetVarBind> varbinds;
        for (const auto& [oid, value] : c.set)
            varbinds.push_back({O(oid), Value::Int(value)});
        SetPlan plan;
        SetFailure failure;
        const bool ok = SetPlanner(store, rules, actions).Build(varbinds, plan, failure);
        // failure.status is compared on success too, so it must read NoError when Build succeeds.
        EXPECT_EQ(failure.status, c.status);
        EXPECT_EQ(ok, c.status == SetStatus::NoError);
        const ObjectMap before = store;
        // The plan is applied even after a refused Build. The store must then keep its object
        // count, so a refused plan may not add or remove objects. Values are checked below through
        // stored.
        ApplyOps(store, plan.ops);
        if (!ok) {
            EXPECT_EQ(store.size(), before.size());
        }
        // Each expected OID must be absent for -99, otherwise present with that integer.
        for (const auto& [oid, value] : c.stored) {
            const auto it = store.find(O(oid));
            if (value == -99) {
                EXPECT_EQ(it, store.end()) << oid;
            } else if (it == store.end()) {
                ADD_FAILURE() << oid << " is missing";
            } else {
                EXPECT_EQ(it->second.integer, value) << oid;
            }
        }
    }
}
