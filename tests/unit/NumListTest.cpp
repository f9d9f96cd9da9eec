/*
 * Checks KvNumList, which splits text on a delimiter into numbers of its element type. Parse
 * replaces the earlier values. An empty field reads as 0, a fraction is dropped, other stray
 * characters are skipped, and a value too large for the type saturates at its maximum.
 */
#include "values/KvNumList.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

struct ParseCase {
    const char* text;
    char delimiter;
    std::vector<unsigned> values;
};

class NumListParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(NumListParse, ReadsTheValuesInTextOrder)
{
    const ParseCase& c = GetParam();
    // The delimiter comes from the constructor. Without one it is '.', as the signed test shows.
    KvNumList<unsigned int> list(QLatin1Char(c.delimiter));
    list.Parse(QString::fromLatin1(c.text));
    EXPECT_EQ(list.Values(), c.values);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumListParse,
    ::testing::Values(ParseCase{"1,2,,4", ',', {1, 2, 0, 4}}, ParseCase{"", ',', {}},
                      ParseCase{"192.168.0.1", '.', {192, 168, 0, 1}}, ParseCase{"0,2,5", ',', {0, 2, 5}},
                      ParseCase{",", ',', {0, 0}}, ParseCase{"7", ',', {7}},
                      ParseCase{"3.75,4", ',', {3, 4}},       // the fraction is dropped
                      ParseCase{"1 2x,3", ',', {12, 3}},      // stray characters are skipped
                      ParseCase{"4294967295", ',', {4294967295u}},
                      ParseCase{"4294967296,99999999999999999999", ',', {4294967295u, 4294967295u}}));

TEST(NumList, SignedListSaturatesAndFindsIndexes)
{
    KvNumList<int> list;
    EXPECT_EQ(list.Delimiter(), QLatin1Char('.'));
    list.SetDelimiter(QLatin1Char(','));
    list.Parse("5,2147483648,2");
    ASSERT_EQ(list.Count(), 3);
    // 2147483648 is one above the int maximum, so it is stored as 2147483647.
    EXPECT_EQ(list.Item(1), std::numeric_limits<int>::max());
    // IndexOf returns the position of a value, or -1 when the value is absent.
    EXPECT_EQ(list.IndexOf(2), 2);
    EXPECT_EQ(list.IndexOf(9), -1);

    list.Parse("1,2");  // old values are discarded
    EXPECT_EQ(list.Count(), 2);
}

TEST(NumList, AllInRangeIsInclusive)
{
    KvNumList<unsigned int> list(QLatin1Char(','));
    list.Parse("1,5,10");
    EXPECT_TRUE(list.AllInRange(1, 10));
    EXPECT_FALSE(list.AllInRange(2, 10));
    EXPECT_FALSE(list.AllInRange(1, 9));
    list.Parse("99999999999");  // saturated, so an upper bound still refuses it
    // 99999999999 saturates to 4294967295, which is still above 2147483648, so an upper bound
    // keeps a too-large value out rather than letting it wrap into range.
    EXPECT_FALSE(list.AllInRange(0, 2147483648u));
}

} // namespace
