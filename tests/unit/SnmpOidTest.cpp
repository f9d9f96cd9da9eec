/*
 * Tests the OID text helpers. ParseOid turns dotted text into SubIds and OidToText turns them
 * back, CompareOids orders two OIDs given as text, and IsBelow checks whether one OID lies under
 * another.
 */
#include "snmp/SnmpOid.h"

#include <gtest/gtest.h>

namespace {

TEST(SnmpOid, ParsesOnlyWellFormedText)
{
    SubIds ids;
    // 4294967295 is the largest unsigned 32-bit value and must parse, while 4294967296 below must
    // fail, so each sub-identifier is bounded to 32 bits.
    EXPECT_TRUE(ParseOid(u"1.3.6.4294967295", ids));
    EXPECT_EQ(ids, SubIds({1, 3, 6, 4294967295u}));
    // Empty text parses successfully to an empty list, unlike a lone or trailing dot.
    EXPECT_TRUE(ParseOid(u"", ids));
    EXPECT_TRUE(ids.empty());
    for (const char16_t* bad : {u"1..3", u".1", u"1.", u"4294967296", u"1.a", u"1 .2", u"99999999999999999999"})
        EXPECT_FALSE(ParseOid(bad, ids)) << QString::fromUtf16(bad).toStdString();
    EXPECT_EQ(OidToText(SubIds({1, 3, 0, 4294967295u})), "1.3.0.4294967295");
}

TEST(SnmpOid, ComparesInSnmpOrder)
{
    // A prefix sorts before its own extensions.
    EXPECT_LT(CompareOids(u"1.3.6", u"1.3.6.1"), 0);
    // Sub-identifiers compare as numbers, so 10 sorts after 9 even though the text "10" would sort
    // before "9".
    EXPECT_GT(CompareOids(u"1.3.10", u"1.3.9"), 0);
    EXPECT_EQ(CompareOids(u"1.3.6.1", u"1.3.6.1"), 0);
    EXPECT_LT(CompareOids(u"1.3.6.1", u"1.3.6.2.1"), 0);
    // The empty OID sorts before any non-empty one, as the shortest prefix.
    EXPECT_LT(CompareOids(u"", u"0"), 0);
    // Malformed text sorts before every OID.
    EXPECT_LT(CompareOids(u"1..2", u"0"), 0);
    EXPECT_GT(CompareOids(u"0", u"x"), 0);
    // When both sides are malformed they compare equal, because both take the same lowest place.
    EXPECT_EQ(CompareOids(u"1.", u"x"), 0);
}

TEST(SnmpOid, BelowMeansUnderTheBaseAtADot)
{
    EXPECT_TRUE(IsBelow(u"1.3.6.1.2.1.2", u"1.3.6.1.2.1.2.1"));
    // A shared text prefix is not enough: 2 and 20 differ as whole sub-identifiers.
    EXPECT_FALSE(IsBelow(u"1.3.6.1.2.1.2", u"1.3.6.1.2.1.20.1"));
    // An OID is not below itself.
    EXPECT_FALSE(IsBelow(u"1.3.6.1.2.1.2", u"1.3.6.1.2.1.2"));
    EXPECT_FALSE(IsBelow(u"", u"1.3"));
}

} // namespace
