/*
 * Checks the conversions between display text and raw bytes for each SNMP syntax type, and
 * ExtractPart, which cuts one value of a type from a byte buffer at a byte offset. Round trips
 * require text to bytes and back to give the same text. Short data and bad text raise a
 * KvException, read through RaisedCode as -518, a part past the end as -519, and an unknown type
 * as -511.
 */
#include "binding/PartialData.h"
#include "platform/KvException.h"
#include "snmp/UISnmpVar.h"
#include "support/RaisedCode.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Turns a hex literal into bytes, so the cases can be written as text.
QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

struct RoundTrip {
    int type;
    const char* text;
    const char* bytes;  // hex
};

// Text to bytes and back gives the same text.
const RoundTrip kRoundTrips[] = {
    {Syntax::TruthValue, "true", "01000000"},
    {Syntax::TruthValue, "false", "00000000"},
    {Syntax::Integer, "-2", "feffffff"},
    {Syntax::Integer, "258", "02010000"},
    {Syntax::Counter32, "4294967295", "ffffffff"},
    {Syntax::Gauge32, "7", "07000000"},
    {Syntax::UInteger32, "65536", "00000100"},
    {Syntax::TimeTicks, "1 day 0:00:00.00", "00d68300"},
    {Syntax::Counter64, "4294967296", "0000000001000000"},
    {Syntax::Real, "0.5", "000000000000e03f"},
    {Syntax::OctetString, "00A0C9FF", "00a0c9ff"},
    {Syntax::Bits, "E840", "e840"},
    {Syntax::Opaque, "0102", "0102"},
    {Syntax::HexString, "E8", "e8"},
    {Syntax::MacAddress, "000102030405", "000102030405"},
    {Syntax::Ipv6Address, "FE800000000000000000000000000001", "fe800000000000000000000000000001"},
    {Syntax::IpAddress, "10.1.2.3", "0a010203"},
    {Syntax::NsapAddress, "192.168.0.1", "c0a80001"},
    {Syntax::InetAddress, "10.1.2.3", "0a010203"},
    {Syntax::InetAddress, "FE800000000000000000000000000001", "fe800000000000000000000000000001"},
    {Syntax::ObjectId, "1.3.6", "010000000300000006000000"},
    {Syntax::DateAndTime, "2010-1-19,8:5:0.0", "07da0113080500002b0000"},
    {Syntax::DateAndTime, "2010-1-19,13:5:7.3,-5:30", "07da01130d0507032d051e"},
    {Syntax::DisplayString, "abc", "616263"},
    {Syntax::ByteBool, "true", "01"},
    {Syntax::ByteInt, "-1", "ff"},
    {Syntax::ByteUInt, "200", "c8"},
    {Syntax::WordBool, "true", "0001"},
    {Syntax::WordInt, "-2", "fffe"},
    {Syntax::WordUInt, "513", "0201"},
};

TEST(PartialData, TextToBytesAndBack)
{
    for (const RoundTrip& c : kRoundTrips) {
        // Identifies the case when an expectation fails inside the shared loop.
        SCOPED_TRACE(testing::Message() << "type " << c.type << " text " << c.text);
        const QByteArray bytes = TextToBytes(QString::fromLatin1(c.text), c.type);
        EXPECT_EQ(bytes.toHex(), QByteArray(c.bytes));
        EXPECT_EQ(BytesToText(Hex(c.bytes), c.type), QString::fromLatin1(c.text));
    }
}

TEST(PartialData, DayNumberIsTheDoubleOfTheDate)
{
    const QByteArray bytes = TextToBytes(QStringLiteral("2010/01/19 08:05:00"), Syntax::DayNumber);
    ASSERT_EQ(bytes.size(), 8);
    EXPECT_EQ(BytesToText(bytes, Syntax::DayNumber), QStringLiteral("2010/01/19 08:05:00"));
    EXPECT_EQ(bytes.right(3).toHex(), QByteArray("a0e340"));  // about 40197.34 days
}

TEST(PartialData, NullAndEmpty)
{
    for (int type : {int(Syntax::Integer), int(Syntax::IpAddress), int(Syntax::DisplayString), int(Syntax::OctetString),
                     int(Syntax::ByteUInt)}) {
        SCOPED_TRACE(type);
        // "(NULL)", an empty string and "(NOTDONE)" all store as no bytes, whatever the type.
        EXPECT_TRUE(TextToBytes(QStringLiteral("(NULL)"), type).isEmpty());
        EXPECT_TRUE(TextToBytes(QString(), type).isEmpty());
        EXPECT_TRUE(TextToBytes(QStringLiteral("(NOTDONE)"), type).isEmpty());
    }
    EXPECT_EQ(BytesToText({}, Syntax::Integer), QStringLiteral("(NULL)"));
    EXPECT_EQ(BytesToText({}, Syntax::IpAddress), QStringLiteral("(NULL)"));
    // Numeric, address and Null types read no bytes back as "(NULL)".
    EXPECT_EQ(BytesToText({}, Syntax::Null), QStringLiteral("(NULL)"));
    // An empty octet string reads as the empty text, so it must store back as one.
    EXPECT_EQ(BytesToText({}, Syntax::DisplayString), QString());
    EXPECT_EQ(BytesToText({}, Syntax::OctetString), QString());
    EXPECT_EQ(BytesToText({}, Syntax::HexString), QString());
    EXPECT_TRUE(TextToBytes(QStringLiteral("anything"), Syntax::Null).isEmpty());
}

TEST(PartialData, DisplayStringEndsAtZeroByte)
{
    // Everything after the first zero byte is dropped, including the "c".
    EXPECT_EQ(BytesToText(Hex("61620063"), Syntax::DisplayString), QStringLiteral("ab"));
}

struct Part {
    const char* bytes;
    int part;
    int type;
    const char* expected;  // hex
};

TEST(PartialData, ExtractPartTakesTheTypesWidth)
{
    // The part is a byte offset: Integer at 2 takes bytes 2 to 5, and the string types take the
    // rest. An offset equal to the length gives an empty rest. InetAddress takes 4 bytes when six
    // remain and 16 when sixteen remain, and DateAndTime takes 11 bytes, leaving the twelfth.
    const Part cases[] = {
        {"010203040506", 2, Syntax::ByteUInt, "03"},
        {"010203040506", 1, Syntax::WordUInt, "0203"},
        {"010203040506", 2, Syntax::Integer, "03040506"},
        {"010203040506", 0, Syntax::MacAddress, "010203040506"},
        {"010203040506", 2, Syntax::OctetString, "03040506"},
        {"010203040506", 6, Syntax::OctetString, ""},
        {"010203040506", 1, Syntax::DisplayString, "0203040506"},
        {"0a010203ffff", 0, Syntax::InetAddress, "0a010203"},
        {"000102030405060708090a0b0c0d0e0f10", 1, Syntax::InetAddress, "0102030405060708090a0b0c0d0e0f10"},
        {"07da0113080500002b000099", 0, Syntax::DateAndTime, "07da0113080500002b0000"},
    };
    for (const Part& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bytes << " part " << c.part << " type " << c.type);
        EXPECT_EQ(ExtractPart(Hex(c.bytes), c.part, c.type).toHex(), QByteArray(c.expected));
    }
}

TEST(PartialData, ShortOrUnknownGiveTheCatalogErrors)
{
    struct Error {
        const char* what;
        std::function<void()> call;
        int code;
    };
    // An ObjectId of 5 bytes is not a whole number of 4-byte sub-identifiers. Text outside the
    // type's range is refused instead of wrapped: 2147483648 for Integer, -1 for Counter32 and 256
    // for ByteUInt.
    const Error cases[] = {
        {"integer from three bytes", [] { BytesToText(Hex("010203"), Syntax::Integer); }, -518},
        {"MAC from five bytes", [] { BytesToText(Hex("0102030405"), Syntax::MacAddress); }, -518},
        {"date-time from eight bytes", [] { BytesToText(Hex("07da011308050000"), Syntax::DateAndTime); }, -518},
        {"OID of a broken sub-identifier", [] { BytesToText(Hex("0100000003"), Syntax::ObjectId); }, -518},
        {"IP text of three numbers", [] { TextToBytes(QStringLiteral("10.1.2"), Syntax::IpAddress); }, -518},
        {"IP text with a number above 255", [] { TextToBytes(QStringLiteral("10.1.2.300"), Syntax::IpAddress); }, -518},
        {"short internet address text", [] { TextToBytes(QStringLiteral("0A0102"), Syntax::InetAddress); }, -518},
        {"integer text that is no number", [] { TextToBytes(QStringLiteral("abc"), Syntax::Integer); }, -518},
        {"integer beyond 32 bits", [] { TextToBytes(QStringLiteral("2147483648"), Syntax::Integer); }, -518},
        {"negative counter", [] { TextToBytes(QStringLiteral("-1"), Syntax::Counter32); }, -518},
        {"byte above 255", [] { TextToBytes(QStringLiteral("256"), Syntax::ByteUInt); }, -518},
        {"integer part past the end", [] { ExtractPart(Hex("010203"), 0, Syntax::Integer); }, -519},
        {"byte part past the end", [] { ExtractPart(Hex("0102"), 2, Syntax::ByteUInt); }, -519},
        {"rest from beyond the end", [] { ExtractPart(Hex("0102"), 3, Syntax::OctetString); }, -519},
        {"unknown type to bytes", [] { TextToBytes(QStringLiteral("1"), 99); }, -511},
        {"unknown type of (NULL)", [] { TextToBytes(QStringLiteral("(NULL)"), 99); }, -511},
        {"unknown type to text", [] { BytesToText(Hex("01"), 99); }, -511},
        {"unknown type of a part", [] { ExtractPart(Hex("01"), 0, 99); }, -511},
    };
    for (const Error& c : cases)
        EXPECT_EQ(RaisedCode(c.call), c.code) << c.what;
}

} // namespace
