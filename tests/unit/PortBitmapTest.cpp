/*
 * Checks the conversions between port bitmaps in hex and port lists such as "1-3,5". Bit 0x80 of
 * the first byte is port 1. Runs of set ports become ranges, and a list is turned back into a
 * bitmap whose length is taken from a reference value. HexOfPortListText recovers the hex that the
 * display form appends in brackets.
 */
#include "values/PortBitmap.h"

#include <gtest/gtest.h>

namespace {

struct ToList {
    const char* hex;
    const char* list;
};

class BitmapToList : public ::testing::TestWithParam<ToList> {};

TEST_P(BitmapToList, WritesItemsAndRanges)
{
    EXPECT_EQ(BitmapToPortList(GetParam().hex, false), QString::fromLatin1(GetParam().list));
}

// "E8" is 11101000, so ports 1, 2, 3 and 5 are set and printed as "1-3,5". A bitmap with no ports
// prints "0", an odd last digit is dropped, and a pair that is not hex counts as zero, so "zz80"
// is port 9.
INSTANTIATE_TEST_SUITE_P(Cases, BitmapToList,
                         ::testing::Values(ToList{"E8", "1-3,5"}, ToList{"FF", "1-8"}, ToList{"0180", "8-9"},
                                           ToList{"00000000", "0"}, ToList{"80000001", "1,32"},
                                           ToList{"e8", "1-3,5"}, ToList{"C3", "1-2,7-8"},
                                           ToList{"A5", "1,3,6,8"}, ToList{"", "0"},
                                           ToList{"E", "0"},         // a last odd digit is ignored
                                           ToList{"FFF", "1-8"},
                                           ToList{"zz80", "9"}));    // non-hex counts as 0

TEST(BitmapToList, AppendsTheHexInBrackets)
{
    // The true flag appends the hex as it was given, so the list can be mapped back to the exact
    // bits.
    EXPECT_EQ(BitmapToPortList("E8", true), "1-3,5[E8]");
    EXPECT_EQ(BitmapToPortList("00", true), "0[00]");
}

TEST(BitmapToList, HexOfDisplayText)
{
    EXPECT_EQ(HexOfPortListText("1-3,5[E8]"), "E8");
    EXPECT_EQ(HexOfPortListText("1-3,5"), "");
    EXPECT_EQ(HexOfPortListText("1[E8"), "");
    // Only the text between a '[' and the ']' after it is taken; an earlier ']' does not count,
    // and a missing ']' gives nothing.
    EXPECT_EQ(HexOfPortListText("]x[AB]"), "AB");
}

struct ToBitmap {
    const char* list;
    const char* reference;
    const char* hex;  // nullptr: the conversion fails
};

class ListToBitmap : public ::testing::TestWithParam<ToBitmap> {};

TEST_P(ListToBitmap, SetsPortsOrRefusesTheList)
{
    const ToBitmap& c = GetParam();
    // On failure the output must keep its old value, so it starts out as a marker.
    QString out = "untouched";
    const bool ok = PortListToBitmap(QString::fromLatin1(c.list), QString::fromLatin1(c.reference), out);
    if (c.hex) {
        EXPECT_TRUE(ok);
        EXPECT_EQ(out, QString::fromLatin1(c.hex));
    } else {
        EXPECT_FALSE(ok);
        EXPECT_EQ(out, "untouched");
    }
}

// The reference's length sets the port count at four ports per hex digit, and the output is
// lowercase hex of that same length. "all" in any case sets every bit, so "0000" gives "ffff".
// Ports above the count, port 0, reversed ranges, empty items, ':' separators, numbers too large
// and an empty reference are refused. Spaces are tolerated, and "5abc" reads as port 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListToBitmap,
    ::testing::Values(ToBitmap{"1-3,5", "00", "e8"}, ToBitmap{"all", "0000", "ffff"}, ToBitmap{"ALL", "00", "ff"},
                      ToBitmap{"9", "00", nullptr}, ToBitmap{"5-3", "00", nullptr}, ToBitmap{"0", "00", nullptr},
                      ToBitmap{"8,9", "0000", "0180"}, ToBitmap{"1,32", "00000000", "80000001"},
                      ToBitmap{"3,1", "00", "a0"}, ToBitmap{"2-2", "00", "40"}, ToBitmap{" 4 - 6 ", "00", "1c"},
                      ToBitmap{"5abc", "00", "08"},  // leading numeric part
                      ToBitmap{"", "00", nullptr}, ToBitmap{"1,,2", "00", nullptr}, ToBitmap{"1,", "00", nullptr},
                      ToBitmap{"-3", "00", nullptr}, ToBitmap{"x", "00", nullptr},
                      ToBitmap{"1:3", "0000", nullptr}, ToBitmap{"2,1:3", "0000", nullptr},
                      ToBitmap{"99999999999999999999999", "00", nullptr},
                      ToBitmap{"1-99999999999999999999999", "00", nullptr},
                      ToBitmap{"12", "000", "001"},  // odd reference: 12 ports, 3 digits
                      ToBitmap{"1", "", nullptr}));

TEST(ListToBitmap, RoundTripsWithTheDisplayForm)
{
    // A multi-byte map with gaps, so that both ranges and single ports pass through the display
    // form.
    const QString hex = "9F0C0000";
    QString back;
    ASSERT_TRUE(PortListToBitmap(BitmapToPortList(hex, false), hex, back));
    // The output is lowercase, so it is compared in uppercase.
    EXPECT_EQ(back.toUpper(), hex);
}

} // namespace
