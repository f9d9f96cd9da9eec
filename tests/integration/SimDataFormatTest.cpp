// trxsim's data formats on their own: .snmprec lines, .rules lines and instance OIDs.
#include "core/IndexCodec.h"
#include "core/ProfileRules.h"
#include "core/Snmprec.h"

#include <gtest/gtest.h>

using namespace trxsim;

namespace {

// One .snmprec line as it follows the OID and its bar, whether it must parse, and the tag, integer
// and bytes it must give; the last three are checked only for lines that parse.
struct LineCase {
    const char* line;
    bool ok;
    Tag tag;
    std::int64_t integer;
    std::string bytes;
};

} // namespace

TEST(SimDataFormatTest, SnmprecLinesParseToTypedValuesOrAreRefused)
{
    // Every case gets this same OID and its '|' in front, so each case line holds only the type
    // field and the value; bad OID parts are tried at the end of the test.
    const std::string o = "1.3.6.1.2.1.1.5.0|";
    // The first case shows that only the first two bars split fields, so a value may hold '|'. Hex
    // values ("4x", "64x", "68x") need an even count of hex digits. Integer takes -2147483648 and
    // refuses 2147483648. The largest Counter64 is expected as -1 in the signed integer field,
    // which is the same 64 bits.
    const LineCase cases[] = {
        {"4|text with | a bar", true, Tag::OctetString, 0, "text with | a bar"},
        {"4|", true, Tag::OctetString, 0, ""},
        {"4x|00ff41", true, Tag::OctetString, 0, std::string("\0\xff\x41", 3)},
        {"4x|0f0", false, Tag::OctetString, 0, ""},
        {"4x|zz", false, Tag::OctetString, 0, ""},
        {"2|-2147483648", true, Tag::Integer, -2147483648LL, ""},
        {"2|2147483648", false, Tag::Integer, 0, ""},
        {"2|twelve", false, Tag::Integer, 0, ""},
        {"65|4294967295", true, Tag::Counter32, 4294967295LL, ""},
        {"66|-1", false, Tag::Gauge32, 0, ""},
        {"67|100", true, Tag::TimeTicks, 100, ""},
        {"70|18446744073709551615", true, Tag::Counter64, -1, ""},
        {"64|192.0.2.1", true, Tag::IpAddress, 0, std::string("\xc0\x00\x02\x01", 4)},
        {"64|256.0.0.1", false, Tag::IpAddress, 0, ""},
        {"64x|c0000201", true, Tag::IpAddress, 0, std::string("\xc0\x00\x02\x01", 4)},
        {"68x|0102", true, Tag::Opaque, 0, "\x01\x02"},
        {"5|", true, Tag::Null, 0, ""},
        {"3|x", false, Tag::Null, 0, ""},
        {"6|", false, Tag::ObjectId, 0, ""},
    };
    for (const LineCase& c : cases) {
        OidVec oid;
        Value v;
        // skip starts true so that the check below shows ParseLine clears it for a data line
        // rather than leaving it as it was.
        bool skip = true;
        std::string error;
        const bool ok = Snmprec::ParseLine(o + c.line, oid, v, skip, error);
        EXPECT_EQ(ok, c.ok) << c.line << ": " << error;
        EXPECT_FALSE(skip) << c.line;
        // Values are compared only when parser and case both say the line parses; a disagreement
        // has already failed the check above.
        if (!ok || !c.ok)
            continue;
        EXPECT_EQ(int(v.tag), int(c.tag)) << c.line;
        EXPECT_EQ(v.integer, c.integer) << c.line;
        EXPECT_EQ(v.bytes, c.bytes) << c.line;
        // What the generator writes reads back the same.
        OidVec again;
        Value back;
        // FormatLine's output must parse to the same OID, tag, integer and bytes, so writer and
        // reader agree on every accepted type, hex forms included.
        ASSERT_TRUE(Snmprec::ParseLine(Snmprec::FormatLine(oid, v), again, back, skip, error)) << error;
        EXPECT_EQ(again, oid);
        EXPECT_EQ(int(back.tag), int(v.tag));
        EXPECT_EQ(back.integer, v.integer);
        EXPECT_EQ(back.bytes, v.bytes);
    }
    // An empty, blank or comment line, or a lone carriage return, parses as success with skip set;
    // skip starts false here so that setting it is what is checked.
    for (const char* blank : {"", "   ", "# a comment", "\r"}) {
        OidVec oid;
        Value v;
        bool skip = false;
        std::string error;
        EXPECT_TRUE(Snmprec::ParseLine(blank, oid, v, skip, error));
        EXPECT_TRUE(skip) << '"' << blank << '"';
    }
    OidVec oid;
    Value v;
    bool skip = false;
    std::string error;
    // An OID with a part that is not a number is refused, and so is a line with a type but no
    // value field.
    EXPECT_FALSE(Snmprec::ParseLine("1.3.6.x|2|1", oid, v, skip, error));
    EXPECT_FALSE(Snmprec::ParseLine("1.3.6.1|2", oid, v, skip, error));
}

TEST(SimDataFormatTest, RulesLinesDescribeAccessTypesAndConstraints)
{
    ProfileRules rules;
    std::string error;
    // Rules lines are OID|access|type, then an optional constraint and an optional default;
    // comment and empty lines are accepted.
    for (const char* line : {"1.3.6.1.2.1.1.5|rw|4|size:0..255", "1.3.6.1.4.1.32473.9.1|entry|i,s",
                             "1.3.6.1.4.1.32473.9.1.1|ix1|2", "1.3.6.1.4.1.32473.9.1.3|rc|2|values:1,3..5|3",
                             "1.3.6.1.4.1.32473.9.1.4|rc|4x|size:6|00005e005301", "1.3.6.1.4.1.32473.9.1.5|rs|2",
                             "# comment", ""})
        ASSERT_TRUE(rules.ParseLine(line, error)) << line << ": " << error;
    const ObjectRule* name = rules.Object({1, 3, 6, 1, 2, 1, 1, 5});
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->Writable());
    EXPECT_TRUE(name->sizes.Contains(255));
    EXPECT_FALSE(name->sizes.Contains(256));
    const ObjectRule* mode = rules.Object({1, 3, 6, 1, 4, 1, 32473, 9, 1, 3});
    ASSERT_NE(mode, nullptr);
    EXPECT_TRUE(mode->values.Contains(4));
    // "values:1,3..5" mixes single values with ranges: 4 falls in the range, 2 in neither.
    EXPECT_FALSE(mode->values.Contains(2));
    ASSERT_TRUE(mode->defaultValue);
    EXPECT_EQ(mode->defaultValue->integer, 3);
    // The entry's columns are the four object lines under it: .1, .3, .4 and .5.
    EXPECT_EQ(rules.Columns({1, 3, 6, 1, 4, 1, 32473, 9, 1}).size(), 4u);
    OidVec object;
    // The instance after column .4 is 7 for the "i" part, then 3 for the length of the "s" part
    // followed by its three sub-ids; ForInstance must find the rule of column .4.
    EXPECT_EQ(rules.ForInstance({1, 3, 6, 1, 4, 1, 32473, 9, 1, 4, 7, 3, 97, 98, 99}, object),
              rules.Object({1, 3, 6, 1, 4, 1, 32473, 9, 1, 4}));

    // Refused: unknown access "xx", type 3, a reversed size range, "rs" with type 4, the index
    // spec "i,S,s", a default that is no integer, "ix0", and a line with no fields.
    for (const char* bad : {"1.3.6.1|xx|2", "1.3.6.1|rw|3", "1.3.6.1|rw|2|size:9..1", "1.3.6.1|rs|4",
                            "1.3.6.1|entry|i,S,s", "1.3.6.1|rw|2|values:1|nine", "1.3.6.1|ix0|2", "nonsense"})
        EXPECT_FALSE(rules.ParseLine(bad, error)) << bad;
}

TEST(SimDataFormatTest, InstancesEncodeAndDecodeEveryIndexKind)
{
    // Index spec text, instance sub-ids, and whether they decode under that spec.
    struct Case {
        const char* spec;
        OidVec instance;
        bool decodes;
    } cases[] = {
        {"i", {7}, true},
        {"i,i", {0, 1}, true},
        {"a,f6", {192, 0, 2, 1, 0, 0, 94, 0, 83, 1}, true},
        {"s,S", {3, 111, 112, 115, 97, 110, 110}, true},
        {"s", {3, 111, 112}, false},              // shorter than its length says
        {"f6", {0, 0, 94, 0, 83, 256}, false},    // not an octet
        {"i,o", {1, 3, 1, 3, 6}, true},
        {"O", {1, 3, 6, 1}, true},
        {"i", {1, 2}, false},                     // left over
    };
    // SpecText must give back the spec text exactly. When decoding succeeds, encoding the values
    // must rebuild the same instance. For "s,S" the length 3 takes three sub-ids and "S" takes the
    // four left; for "i,o" the "o" part is length 3 then 1.3.6.
    for (const Case& c : cases) {
        std::vector<IndexSpec> spec;
        ASSERT_TRUE(IndexCodec::ParseSpec(c.spec, spec)) << c.spec;
        EXPECT_EQ(IndexCodec::SpecText(spec), c.spec);
        std::vector<Value> values;
        EXPECT_EQ(IndexCodec::Decode(spec, c.instance, values), c.decodes) << c.spec << " ." << OidText(c.instance);
        if (c.decodes) {
            EXPECT_EQ(IndexCodec::Encode(spec, values), c.instance) << c.spec;
        }
    }
}
