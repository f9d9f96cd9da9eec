/*
 * Tests KvDateTime, a date and time with tenths of seconds and a signed UTC offset, in its text
 * form and its octet form. The text parser reads year-month-day, an optional time and an optional
 * offset, and unreadable or empty text leaves every field zero. ToText drops leading zeros and
 * omits a zero or incomplete offset. ToOctets and FromOctets write and read an eleven-octet layout
 * with the year high byte first. The default constructor takes the current local time with zero
 * tenths and no offset.
 */
#include "values/KvDateTime.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char* text;
    const char* back;  // ToText of the parsed value
    char direction;
    int utcHours, utcMinutes;
};

class DateTimeText : public ::testing::TestWithParam<TextCase> {};

TEST_P(DateTimeText, ParsesAndWritesBack)
{
    const TextCase& c = GetParam();
    const KvDateTime dt(QString::fromLatin1(c.text));
    EXPECT_EQ(dt.direction, c.direction);
    EXPECT_EQ(dt.utcHours, c.utcHours);
    EXPECT_EQ(dt.utcMinutes, c.utcMinutes);
    EXPECT_EQ(dt.ToText(), QString::fromLatin1(c.back));
}

// In the last case the year stops at 65535, while month 300 comes out as 44, which is 300 - 256.
INSTANTIATE_TEST_SUITE_P(
    Cases, DateTimeText,
    ::testing::Values(TextCase{"2010-1-19,13:5:7.3,-5:30", "2010-1-19,13:5:7.3,-5:30", '-', 5, 30},
                      TextCase{"2010-1-19,13:5:7.3", "2010-1-19,13:5:7.3", '+', 0, 0},
                      TextCase{"2010-01-19,08:05:00.0,+1:0", "2010-1-19,8:5:0.0,+1:0", '+', 1, 0},
                      TextCase{"2010-1-19,13:5:7.3,+0:0", "2010-1-19,13:5:7.3", '+', 0, 0},
                      TextCase{"2010-1-19,13:5:7.3,+5", "2010-1-19,13:5:7.3", '+', 0, 0},  // offset incomplete
                      TextCase{"2010-1-19", "2010-1-19,0:0:0.0", '+', 0, 0},
                      TextCase{"garbage", "0-0-0,0:0:0.0", '+', 0, 0},
                      TextCase{"", "0-0-0,0:0:0.0", '+', 0, 0},
                      TextCase{"99999999999-300-1", "65535-44-1,0:0:0.0", '+', 0, 0}));  // kept to field width

TEST(DateTime, OctetsCarryTheYearHighByteFirst)
{
    const KvDateTime dt(QStringLiteral("2010-1-19,13:5:7.3,-5:30"));
    const QByteArray o = dt.ToOctets();
    ASSERT_EQ(o.size(), 11);
    EXPECT_EQ(o, QByteArray::fromHex("07DA01130D0507032D051E"));
    // Reading the written octets back must give the same text as the value they came from.
    EXPECT_EQ(KvDateTime::FromOctets(o).ToText(), dt.ToText());
}

TEST(DateTime, ShortOctetStringsReadMissingOctetsAsZero)
{
    // The 8-octet form without offset, and a truncated value.
    EXPECT_EQ(KvDateTime::FromOctets(QByteArray::fromHex("07DA01130D050703")).ToText(), "2010-1-19,13:5:7.3");
    // A lone 0x07 is the year's high byte, so the year is 7 * 256 = 1792, and every missing octet
    // reads as zero.
    EXPECT_EQ(KvDateTime::FromOctets(QByteArray::fromHex("07")).ToText(), "1792-0-0,0:0:0.0");
    EXPECT_EQ(KvDateTime::FromOctets(QByteArray()).ToText(), "0-0-0,0:0:0.0");
}

TEST(DateTime, SwapYear)
{
    KvDateTime dt(QStringLiteral("2010-1-1"));
    // SwapYear exchanges the two bytes of the year. 2010 is 0x07DA, so one swap gives 0xDA07 and a
    // second swap restores it.
    dt.SwapYear();
    EXPECT_EQ(dt.year, 0xDA07);
    dt.SwapYear();
    EXPECT_EQ(dt.year, 2010);
}

TEST(DateTime, DefaultIsNow)
{
    const QDateTime before = QDateTime::currentDateTime();
    const KvDateTime dt;
    EXPECT_EQ(dt.deciSeconds, 0);
    EXPECT_EQ(dt.direction, '+');
    EXPECT_EQ(dt.utcHours, 0);
    EXPECT_EQ(dt.utcMinutes, 0);
    // Rebuilds a QDateTime from the fields. Two seconds of difference are allowed because the
    // clock may tick between the two reads.
    const QDateTime made(QDate(dt.year, dt.month, dt.day), QTime(dt.hour, dt.minutes, dt.seconds));
    EXPECT_LE(std::abs(made.secsTo(before)), 2);
}

} // namespace
