/*
 * Checks the TimeValueTexts helpers against fixed tables. It covers the named flags read from a
 * capacity hex byte, and repeating and annual time points written to and parsed from fixed-width
 * hex. It also covers their range checks, the last day of each month, and weekday sets written to
 * and read from comma lists. Where a helper has an inverse, each case is run both ways, so a
 * change to one direction that the other does not follow fails here.
 */
#include "windows/system/TimeValueTexts.h"

#include <gtest/gtest.h>

namespace {

using namespace TimeValueTexts;

// The cases show the bit mapping of the leading hex byte: 0x80 systemTime, 0x40 SNTP, 0x20
// SummerTime, 0x10 realTimeClock, and the low nibble names nothing ("0f" gives " "). When
// systemTime's bit is clear but a later one is set, a leading comma stays, as in "40" giving "
// ,SNTP". Empty input reads as no bits set.
TEST(TimeValueTexts, CapacityNamesEachBitAndKeepsTheCommas)
{
    const struct {
        const char* hex;
        const char* text;
    } cases[] = {
        {"F0", " systemTime,SNTP,SummerTime,realTimeClock"},
        {"40", " ,SNTP"},
        {"80", " systemTime"},
        {"30", " ,SummerTime,realTimeClock"},
        {"0f", " "},
        {"a0", " systemTime,SummerTime"},
        {"90 00", " systemTime,realTimeClock"},   // the digits up to the first other character
        {"", " "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CapacityText(QString::fromLatin1(c.hex)), QString::fromLatin1(c.text)) << c.hex;
}

// The hex is six bytes: week, a zero byte, weekday plus one, month, hour, minute. For example
// {4,6,12,23,59} gives 04, 00, 07, 0C, 17, 3B, in upper case.
TEST(TimeValueTexts, RepeatingPointsEncodeAndDecode)
{
    const struct {
        Repeating point;
        const char* hex;
    } cases[] = {
        {{2, 0, 3, 2, 0}, "020001030200"},     // 2nd Sun of Mar, 2:00
        {{0, 0, 10, 3, 0}, "0000010A0300"},    // last Sun of Oct, 3:00
        {{4, 6, 12, 23, 59}, "0400070C173B"},  // 4th Sat of Dec, 23:59
        {{1, 3, 0, 0, 5}, "010004000005"},     // month none
    };
    // The round trip is compared through the hex text, so every field that RepeatingHex writes
    // must survive ParseRepeating.
    for (const auto& c : cases) {
        EXPECT_TRUE(IsValid(c.point)) << c.hex;
        EXPECT_EQ(RepeatingHex(c.point), QString::fromLatin1(c.hex));
        const auto back = ParseRepeating(QString::fromLatin1(c.hex));
        ASSERT_TRUE(back) << c.hex;
        EXPECT_EQ(RepeatingHex(*back), QString::fromLatin1(c.hex));
    }
    // Only exactly twelve hex digits parse: empty, ten, fourteen and a non-hex digit are all
    // refused.
    for (const char* hex : {"", "0200010302", "02000103020000", "02000103020G"})
        EXPECT_FALSE(ParseRepeating(QString::fromLatin1(hex))) << hex;
}

// Hour must be 0 to 23, minute 0 to 59, and no field may be negative; a zero week, weekday or
// month is accepted.
TEST(TimeValueTexts, APointIsValidOnlyWithinItsRanges)
{
    const struct {
        Repeating point;
        bool valid;
    } repeating[] = {
        {{0, 0, 0, 0, 0}, true}, {{0, 0, 0, 23, 59}, true}, {{0, 0, 0, 24, 0}, false},
        {{0, 0, 0, 0, 60}, false}, {{0, 0, 0, -1, 0}, false}, {{-1, 0, 0, 1, 0}, false},
        {{0, -1, 0, 1, 0}, false}, {{0, 0, -1, 1, 0}, false},
    };
    // A failing case is named by its hex text.
    for (const auto& c : repeating)
        EXPECT_EQ(IsValid(c.point), c.valid) << RepeatingHex(c.point).toStdString();
    const struct {
        Annual point;
        bool valid;
    } annual[] = {
        {{31, 1, 23, 59}, true}, {{0, 0, 0, 0}, true}, {{32, 1, 0, 0}, false},
        {{1, 1, 24, 0}, false},  {{1, 1, 0, 60}, false}, {{1, -1, 0, 0}, false}, {{-1, 1, 0, 0}, false},
    };
    for (const auto& c : annual)
        EXPECT_EQ(IsValid(c.point), c.valid) << AnnualHex(c.point).toStdString();
}

// Annual hex is day, month, hour, minute as four bytes, e.g. {29,3,2,0} gives 1D 03 02 00; six
// digits are refused. LargestDay gives February 28 and month 0 gives 0.
TEST(TimeValueTexts, AnnualPointsAndTheLastDayOfEachMonth)
{
    EXPECT_EQ(AnnualHex({29, 3, 2, 0}), "1D030200");
    const auto back = ParseAnnual(QStringLiteral("190A0300"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->day, 25);
    EXPECT_EQ(back->month, 10);
    EXPECT_EQ(back->hour, 3);
    EXPECT_EQ(back->minute, 0);
    EXPECT_FALSE(ParseAnnual(QStringLiteral("190A03")));
    const int largest[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 0; month <= 12; ++month)
        EXPECT_EQ(LargestDay(month), largest[month]) << month;
}

// Index 0 is Monday and index 6 Sunday. When Monday is clear and a later day is set, the text
// starts with a comma; no days give an empty text. DaysNamed must invert every case, and it
// ignores letter case.
TEST(TimeValueTexts, DaysTextAndTheDaysItNames)
{
    const struct {
        std::array<bool, 7> days;
        const char* text;
    } cases[] = {
        {{true, false, true, false, false, false, false}, "MON,WED"},
        {{false, false, false, false, false, false, true}, ",SUN"},
        {{false, true, false, false, true, false, false}, ",TUE,FRI"},
        {{true, true, true, true, true, true, true}, "MON,TUE,WED,THU,FRI,SAT,SUN"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DaysText(c.days), QString::fromLatin1(c.text));
        EXPECT_EQ(DaysNamed(QString::fromLatin1(c.text)), c.days) << c.text;
    }
    // The device's own spelling reads the same.
    EXPECT_EQ(DaysNamed(QStringLiteral("Mon,Wed")), DaysNamed(QStringLiteral("MON,WED")));
}

} // namespace
