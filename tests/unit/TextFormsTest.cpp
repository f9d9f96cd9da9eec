/*
 * Tests the text conversions for SNMP values: hex octet strings, TimeTicks in hundredths of a
 * second, reals in %.15G style, and day numbers counted from 1899/12/30 shown as date and time.
 * Each formatter has a reader, and the reading tests show how lenient each one is. Hex reading
 * skips blanks and reads bad digits as zero, TimeTicks and real reading take the usable leading
 * part, and day-number reading reports failure through an ok flag.
 */
#include "values/TextForms.h"

#include <QDateTime>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(HexText, BytesToHexAndBack)
{
    // The explicit length keeps the leading zero byte, where the C-string constructor would stop.
    const QByteArray octets("\x00\xA0\xC9\xFF", 4);
    EXPECT_EQ(BytesToHex(octets), "00A0C9FF");
    EXPECT_EQ(BytesToHex(QByteArray()), "");

    // Blanks are skipped and case is ignored. An odd number of digits reads as if a 0 came first,
    // so A0C gives 0A 0C and zz1 gives 00 01.
    struct {
        const char* text;
        QByteArray bytes;
    } const cases[] = {
        {"00A0C9FF", octets},
        {"00 a0 c9 ff", octets},
        {"A0C", QByteArray("\x0A\x0C", 2)},
        {"zz1", QByteArray("\x00\x01", 2)},  // non-hex digits count as 0
        {"", QByteArray()},
        {"   ", QByteArray()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HexToBytes(QString::fromLatin1(c.text)), c.bytes) << c.text;
}

TEST(TimeTicksText, Formats)
{
    // For example, 1114506 hundredths is 11145.06 s, or 3 h 5 min 45.06 s. Exactly one day
    // (8640000) is written "1 day" with no comma, more days as "N days," and the 32-bit maximum
    // comes to 497 days, 2:27:52.95.
    struct {
        std::uint32_t ticks;
        const char* text;
    } const cases[] = {
        {0, "0:00:00.00"},
        {100, "0:00:01.00"},
        {1114506, "3:05:45.06"},
        {8640000, "1 day 0:00:00.00"},
        {18384506, "2 days, 3:04:05.06"},
        {4294967295u, "497 days, 2:27:52.95"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeTicksToText(c.ticks), QString::fromLatin1(c.text)) << c.ticks;
}

TEST(TimeTicksText, ReadsBack)
{
    // Reading inverts the formatter for both day forms, e.g. 3:04:05.06 gives 1080000 + 24000 +
    // 506 = 1104506.
    struct {
        const char* text;
        std::uint32_t ticks;
    } const cases[] = {
        {"2 days, 3:04:05.06", 18384506},
        {"1 day 0:00:00.00", 8640000},
        {"0:00:01.00", 100},
        {"3:04:05.06", 1104506},
        {"497 days, 2:27:52.95", 4294967295u},
        {"12345", 0},  // no separators
        {"", 0},
        {"99999999999999999999 days, 1:00:00.00", 4294967295u},  // held at the largest value
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToTimeTicks(QString::fromLatin1(c.text)), c.ticks) << c.text;
}

// Exponent form when the decimal exponent is below -4 or at least 15, as %.15G.
TEST(RealText, ShortestGeneralForm)
{
    // The cases cover both sides of the exponent switch: 0.0001 stays plain while 0.00001 becomes
    // 1E-5, and 123456789012345 stays plain while 1e15 becomes 1E+15. Trailing zeros are dropped,
    // 0.1 + 0.2 rounds to 0.3 at 15 digits, negative zero shows as 0, and the infinities show as
    // INF and -INF.
    struct {
        double value;
        const char* text;
    } const cases[] = {
        {1.0, "1"},
        {0.5, "0.5"},
        {-2.25, "-2.25"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {0.000012345, "1.2345E-5"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1e20, "1E+20"},
        {1.5e-300, "1.5E-300"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {-0.0, "0"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RealToText(c.value), QString::fromLatin1(c.text)) << c.text;
    EXPECT_EQ(RealToText(std::nan("")), "NAN");
}

TEST(RealText, LeadingNumericPart)
{
    // TextToReal reads the leading numeric part: leading blanks and a sign are allowed, trailing
    // text is ignored, and text with no number gives 0.
    struct {
        const char* text;
        double value;
    } const cases[] = {
        {"1.5", 1.5}, {"  -3", -3}, {"12abc", 12}, {"abc", 0}, {"", 0}, {"1E-5", 1e-5}, {"2.5e3x", 2500}, {"+.5", 0.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TextToReal(QString::fromLatin1(c.text)), c.value) << c.text;
    // An exponent beyond the double range gives infinity instead of failing.
    EXPECT_TRUE(std::isinf(TextToReal("1e999")));
}

TEST(DayNumberText, FormatsAndReadsBack)
{
    // The whole part counts days from 1899/12/30 and the fraction gives the time of day, so 1.5 is
    // 1899/12/31 12:00. For a negative value the fraction's size gives the time, so -1.25 is
    // 1899/12/29 06:00. The loop also reads each text back to the same number.
    struct {
        double days;
        const char* text;
    } const cases[] = {
        {0, "1899/12/30 00:00:00"},
        {1.5, "1899/12/31 12:00:00"},
        {40197.75, "2010/01/19 18:00:00"},
        {-1.25, "1899/12/29 06:00:00"},
        {2958465.5, "9999/12/31 12:00:00"},
        {-693593.0, "0001/01/01 00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DayNumberToText(c.days), QString::fromLatin1(c.text)) << c.days;
        bool ok = false;
        EXPECT_DOUBLE_EQ(TextToDayNumber(QString::fromLatin1(c.text), &ok), c.days) << c.text;
        EXPECT_TRUE(ok) << c.text;
    }
}

TEST(DayNumberText, OutsideTheCalendarShowsTheNumber)
{
    // Values outside the calendar range are shown as the number, in the same form as RealToText.
    EXPECT_EQ(DayNumberToText(1e300), "1E+300");
    EXPECT_EQ(DayNumberToText(-1e7), "-10000000");
    EXPECT_EQ(DayNumberToText(std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(DayNumberToText(std::nan("")), "NAN");
}

TEST(DayNumberText, LenientAndStrictReading)
{
    // Reading accepts dashes, one-digit month and day, a missing time or missing seconds, and
    // blanks around the text. It rejects impossible dates or times, trailing text, year 0 and a
    // six-digit year, setting ok to false and returning 0.
    struct {
        const char* text;
        bool ok;
        double days;
    } const cases[] = {
        {"2010/01/19", true, 40197},
        {" 2010-1-19 18:00 ", true, 40197.75},
        {"2010/1/19 18:00:30", true, 40197 + (18 * 3600 + 30) / 86400.0},
        {"2010/02/30 00:00:00", false, 0},
        {"2010/01/19 24:00:00", false, 0},
        {"2010/01/19x", false, 0},
        {"0/01/01", false, 0},
        {"123456/01/01", false, 0},
        {"", false, 0},
        {"yesterday", false, 0},
    };
    for (const auto& c : cases) {
        // ok starts opposite to the expected result, so the check proves that TextToDayNumber sets
        // it either way.
        bool ok = !c.ok;
        EXPECT_DOUBLE_EQ(TextToDayNumber(QString::fromLatin1(c.text), &ok), c.days) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
}

TEST(DayNumberText, NowMatchesTheClock)
{
    const QDateTime now = QDateTime::currentDateTime();
    // Whole days since 1899/12/30 plus the fraction of the current day that has passed.
    const double expected = QDate(1899, 12, 30).daysTo(now.date()) + now.time().msecsSinceStartOfDay() / 86400000.0;
    // A tolerance of 5 seconds, expressed in days, covers the time between the two clock reads.
    EXPECT_NEAR(NowAsDayNumber(), expected, 5.0 / 86400);
}

} // namespace
