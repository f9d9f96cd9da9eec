/*
 * Checks SnmpConvert's conversions between varbinds and display text, its table index encoding,
 * and the $-reference substitution that KvSNMPRequest uses for expressions and conditions. Each
 * parameterised suite pairs the numeric type code of a KvSNMPVar built by Entry with an input and
 * the expected output. Refusals are checked by comparing the code RaisedCode reports: -511 for
 * values, -514 for indexes, and -513 or -512 for substitution. One option list, kEnabled, serves
 * label lookup in values, indexes and expressions.
 */
#include "snmp/KvSNMPRequest.h"
#include "snmp/SnmpConvert.h"
#include "platform/KvException.h"
#include "values/KvOptionList.h"
#include "support/RaisedCode.h"
#include "values/MacText.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// Maps 2 to "disabled" and 3 to "enabled"; any other number has no label.
const KvOptionList kEnabled{{2, "disabled"}, {3, "enabled"}};

// Only Oid, Type and Options are set; Type is the numeric code each case passes in.
KvSNMPVar Entry(int type, const KvOptionList* options = nullptr)
{
    KvSNMPVar e;
    e.Oid = QStringLiteral("1.3.6.1.4.1.32473.1");
    e.Type = type;
    e.Options = options;
    return e;
}

SnmpVb Number(std::uint8_t type, std::uint64_t n)
{
    SnmpVb vb;
    vb.Type = type;
    vb.Number = n;
    return vb;
}

SnmpVb Octets(const QByteArray& bytes, std::uint8_t type = WireType::OctetString)
{
    SnmpVb vb;
    vb.Type = type;
    vb.Octets = bytes;
    return vb;
}

SnmpVb Oid(const char* oid)
{
    SnmpVb vb;
    vb.Type = WireType::ObjectId;
    vb.ObjectId = QString::fromLatin1(oid);
    return vb;
}

// Lays out the IEEE bits of d least significant byte first, whatever the host's byte order, giving
// the eight octets the Real and DayNumber cases expect.
QByteArray Double(double d)
{
    QByteArray b(8, '\0');
    std::uint64_t bits;
    std::memcpy(&bits, &d, 8);
    for (int i = 0; i < 8; ++i)
        b[i] = char(bits >> (8 * i));
    return b;
}

struct VbCase {
    const char* name;
    int type;
    SnmpVb vb;
    const char* text;
};

class VbToTextTest : public ::testing::TestWithParam<VbCase> {};

TEST_P(VbToTextTest, ShowsTheValue)
{
    const VbCase& c = GetParam();
    EXPECT_EQ(SnmpConvert::VbToText(Entry(c.type), c.vb), QString::fromLatin1(c.text));
}

// OneDay is 8640000 hundredths of a second, that is 86400 seconds. The Counter64 case is
// 1099511627776 + 5. DayNumber 40179.5 turns its half day into 12:00:00. A missing value reads ""
// for type 76 but "(NULL)" for an integer. Type 76 text stops at the first zero byte.
INSTANTIATE_TEST_SUITE_P(
    Types, VbToTextTest,
    ::testing::Values(
        VbCase{"TruthTrue", 1, Number(WireType::Integer, 1), "true"},
        VbCase{"TruthFalse", 1, Number(WireType::Integer, 0), "false"},
        VbCase{"NegativeInteger", 2, Number(WireType::Integer, std::uint64_t(-5)), "-5"},
        VbCase{"Hex", 4, Octets(QByteArray("\x00\xA0\xC9\xFF", 4)), "00A0C9FF"},
        VbCase{"HexOfNothing", 4, SnmpVb{}, ""},
        VbCase{"DisplayStringStopsAtZero", 76, Octets(QByteArray("ab\0cd", 5)), "ab"},
        VbCase{"DisplayStringMissing", 76, Number(WireType::NoSuchInstance, 0), ""},
        VbCase{"IntegerMissing", 2, Number(WireType::NoSuchObject, 0), "(NULL)"},
        VbCase{"EndOfView", 65, Number(WireType::EndOfMibView, 0), "(NULL)"},
        VbCase{"NullType", 5, Number(WireType::Integer, 3), "(NULL)"},
        VbCase{"ObjectId", 6, Oid("1.3.6.1.2.1"), "1.3.6.1.2.1"},
        VbCase{"IpAddress", 64, Octets(QByteArray("\x0A\x00\x00\x01", 4), WireType::IpAddress), "10.0.0.1"},
        VbCase{"Counter32", 65, Number(WireType::Counter32, 4294967295u), "4294967295"},
        VbCase{"OneDay", 67, Number(WireType::TimeTicks, 8640000), "1 day 0:00:00.00"},
        VbCase{"OneSecond", 67, Number(WireType::TimeTicks, 100), "0:00:01.00"},
        VbCase{"Counter64", 70, Number(WireType::Counter64, (std::uint64_t(1) << 40) + 5), "1099511627781"},
        VbCase{"Real", 72, Octets(Double(1.5)), "1.5"},
        VbCase{"Mac", 73, Octets(QByteArray("\x00\x01\x02\xAA\xBB\xCC", 6)), "000102AABBCC"},
        VbCase{"DateAndTime", 74, Octets(QByteArray("\x07\xDA\x01\x13\x08\x05\x00\x00\x2B\x08\x00", 11)),
               "2010-1-19,8:5:0.0,+8:0"},
        VbCase{"ShortDateAndTime", 74, Octets(QByteArray("\x07\xDA\x01\x13", 4)), "2010-1-19,0:0:0.0"},
        VbCase{"DayNumber", 75, Octets(Double(40179.5)), "2010/01/01 12:00:00"},
        VbCase{"InetAddressV4", 81, Octets(QByteArray("\xC0\xA8\x00\x01", 4)), "192.168.0.1"},
        VbCase{"InetAddressV6", 81, Octets(QByteArray(16, '\x11')), "11111111111111111111111111111111"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VbToText, OptionListShowsTheLabel)
{
    // A value with a label shows the label; 7 has none and shows as its number.
    EXPECT_EQ(SnmpConvert::VbToText(Entry(2, &kEnabled), Number(WireType::Integer, 3)), "enabled");
    EXPECT_EQ(SnmpConvert::VbToText(Entry(2, &kEnabled), Number(WireType::Integer, 7)), "7");
}

TEST(VbToText, ValuesThatDoNotFitTheTypeAreRefused)
{
    // An agent that answers with the wrong type or too few octets gets "Bad SNMP syntax!".
    const std::vector<std::pair<int, SnmpVb>> cases = {
        {2, Octets("abc")},
        {6, Number(WireType::Integer, 1)},
        {64, Octets(QByteArray(3, '\x01'), WireType::IpAddress)},
        {72, Octets(QByteArray(4, '\x01'))},
        {75, Octets(QByteArray())},
        {65, Number(WireType::Counter64, 1)},
        {200, Number(WireType::Integer, 1)},
    };
    // Each pair is a type code with a value of the wrong wire type or too few octets, plus type
    // code 200, which is refused as well.
    for (const auto& [type, vb] : cases)
        EXPECT_EQ(RaisedCode([&] { SnmpConvert::VbToText(Entry(type), vb); }), -511) << "type " << type;
}

TEST(VbToText, LongOctetStringsArriveWhole)
{
    // The 65000 octets come back whole: type 76 keeps one character per octet, and type 4 gives
    // two hex digits per octet, so 130000.
    const QByteArray big(65000, 'x');
    EXPECT_EQ(SnmpConvert::VbToText(Entry(76), Octets(big)).size(), 65000);
    EXPECT_EQ(SnmpConvert::VbToText(Entry(4), Octets(big)).size(), 130000);
}

struct TextCase {
    const char* name;
    int type;
    const char* text;
    std::uint8_t wire;
    std::uint64_t number;
    QByteArray octets;
};

class TextToVbTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextToVbTest, PutsTheValue)
{
    const TextCase& c = GetParam();
    SnmpVb vb;
    // TextToVb fills vb in place; Number and Octets are compared as well, so a field set by
    // mistake would show.
    SnmpConvert::TextToVb(Entry(c.type), QString::fromLatin1(c.text), vb);
    EXPECT_EQ(vb.Type, c.wire);
    EXPECT_EQ(vb.Number, c.number);
    EXPECT_EQ(vb.Octets.toHex(), c.octets.toHex());
}

// "A0C" has an odd number of digits and reads as 0A 0C, with a zero added in front. "2 days,
// 3:04:05.06" is 2*8640000 + 3*360000 + 4*6000 + 5*100 + 6 = 18384506 ticks. "yes" for a truth
// value sends 0. Type 71 goes out as Gauge32. "(NULL)", or type 5 with any text, sends a Null
// varbind.
INSTANTIATE_TEST_SUITE_P(
    Types, TextToVbTest,
    ::testing::Values(
        TextCase{"HexWithBlanksAndLowerCase", 4, "00 a0 c9 ff", WireType::OctetString, 0, QByteArray("\x00\xA0\xC9\xFF", 4)},
        TextCase{"OddHexDigits", 4, "A0C", WireType::OctetString, 0, QByteArray("\x0A\x0C", 2)},
        TextCase{"NullTextToInet", 81, "(NULL)", WireType::Null, 0, {}},
        TextCase{"NullType", 5, "anything", WireType::Null, 0, {}},
        TextCase{"TruthTrue", 1, "true", WireType::Integer, 1, {}},
        TextCase{"TruthOther", 1, "yes", WireType::Integer, 0, {}},
        TextCase{"Integer", 2, "-7", WireType::Integer, std::uint64_t(-7), {}},
        TextCase{"Counter32", 65, "4294967295", WireType::Counter32, 4294967295u, {}},
        TextCase{"Gauge32", 66, "12", WireType::Gauge32, 12, {}},
        TextCase{"UInteger32AsUnsigned32", 71, "12", WireType::Gauge32, 12, {}},
        TextCase{"TimeTicks", 67, "2 days, 3:04:05.06", WireType::TimeTicks, 18384506, {}},
        TextCase{"Counter64", 70, "18446744073709551615", WireType::Counter64, 18446744073709551615ull, {}},
        TextCase{"DisplayString", 76, "ab", WireType::OctetString, 0, "ab"},
        TextCase{"IpAddress", 64, "192.168.0.1", WireType::IpAddress, 0, QByteArray("\xC0\xA8\x00\x01", 4)},
        TextCase{"InetV4", 81, "10.1.2.3", WireType::OctetString, 0, QByteArray("\x0A\x01\x02\x03", 4)},
        TextCase{"InetHex", 81, "FE800000000000000000000000000001", WireType::OctetString, 0,
                 QByteArray::fromHex("FE800000000000000000000000000001")},
        TextCase{"Real", 72, "1.5", WireType::OctetString, 0, Double(1.5)},
        TextCase{"DateAndTime", 74, "2010-1-19,8:5:0.0,+8:0", WireType::OctetString, 0,
                 QByteArray("\x07\xDA\x01\x13\x08\x05\x00\x00\x2B\x08\x00", 11)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextToVb, LabelIsSentAsItsValue)
{
    SnmpVb vb;
    // The label "enabled" is looked up in kEnabled and sent as its number, 3.
    SnmpConvert::TextToVb(Entry(2, &kEnabled), QStringLiteral("enabled"), vb);
    EXPECT_EQ(vb.Type, WireType::Integer);
    EXPECT_EQ(vb.Int32(), 3);
}

TEST(TextToVb, TextsThatAreNoValueOfTheTypeAreRefused)
{
    // 4294967296 is 2^32, beyond a 32-bit integer. "-1" is below a counter's range, and 300 is too
    // large for an address octet. "host.example" is a name, not an address. "1..3" has an empty
    // sub-identifier. 200 is an unknown type code.
    const std::vector<std::pair<int, const char*>> cases = {
        {2, "abc"}, {2, "4294967296"}, {65, "-1"}, {64, "300.1.1.1"}, {64, "host.example"}, {6, "1..3"}, {200, "1"},
    };
    for (const auto& [type, text] : cases) {
        SnmpVb vb;
        EXPECT_EQ(RaisedCode([&] { SnmpConvert::TextToVb(Entry(type), QString::fromLatin1(text), vb); }), -511)
            << type << " " << text;
    }
}

struct IndexCase {
    const char* name;
    int type;
    bool implied;
    const char* instance;
    const char* value;
    const char* rest;
};

class IndexTest : public ::testing::TestWithParam<IndexCase> {};

TEST_P(IndexTest, DecodesAndEncodesBack)
{
    const IndexCase& c = GetParam();
    // DecodeIndex writes the decoded value into e.Value and returns what follows it, so
    // EncodeIndex can rebuild the instance from the same entry.
    KvSNMPVar e = Entry(c.type);
    EXPECT_EQ(SnmpConvert::DecodeIndex(e, c.implied, QString::fromLatin1(c.instance)), QString::fromLatin1(c.rest));
    EXPECT_EQ(e.Value, QString::fromLatin1(c.value));
    QString encoded = SnmpConvert::EncodeIndex(e, c.implied);
    // The rest is appended after a dot only when there is one.
    if (*c.rest)
        encoded += QLatin1Char('.') + QString::fromLatin1(c.rest);
    EXPECT_EQ(encoded, QString::fromLatin1(c.instance));
}

INSTANTIATE_TEST_SUITE_P(
    Types, IndexTest,
    ::testing::Values(
        IndexCase{"DisplayString", 76, false, "2.97.98.5", "ab", "5"},
        IndexCase{"ImpliedDisplayString", 76, true, "97.98", "ab", ""},
        IndexCase{"HexString", 4, false, "3.0.160.255", "00A0FF", ""},
        IndexCase{"Counter64", 70, false, "0.5", "5", ""},
        IndexCase{"Counter64High", 70, false, "1.0", "4294967296", ""},
        IndexCase{"IpAddress", 64, false, "10.0.0.1.7", "10.0.0.1", "7"},
        IndexCase{"Mac", 73, false, "0.160.201.255.1.2.9", "00A0C9FF0102", "9"},
        IndexCase{"NegativeInteger", 2, false, "4294967295", "-1", ""},
        IndexCase{"TimeTicks", 67, false, "100", "0:00:01.00", ""},
        IndexCase{"ObjectId", 6, false, "3.1.3.6.9", "1.3.6", "9"},
        IndexCase{"ImpliedObjectId", 6, true, "1.3.6.9", "1.3.6.9", ""},
        IndexCase{"Truth", 1, false, "1.4", "true", "4"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DecodeIndex, InstanceTooShortIsRefusedWithoutReadingBeyondIt)
{
    // A length larger than what follows, fixed-size types cut short, malformed text.
    const std::vector<std::pair<int, const char*>> cases = {
        {76, "5.97.98"}, {76, "4294967295.1"}, {76, ""}, {64, "10.0.0"}, {73, "1.2.3"},
        {2, ""}, {2, "1..2"}, {2, "1.x"}, {70, "7"}, {74, "1.2.3"}, {6, "9.1.3"},
    };
    // Each instance is cut short or malformed. "5.97.98" claims five octets with only two present,
    // and "4294967295.1" gives a huge length. "10.0.0" has three of four address octets, and
    // "1.2.3" has three of six for type 73. "7" has one of the two Counter64 sub-identifiers, and
    // "9.1.3" claims nine with only two present. "1..2" and "1.x" are not numbers.
    for (const auto& [type, instance] : cases) {
        KvSNMPVar e = Entry(type);
        EXPECT_EQ(RaisedCode([&] { SnmpConvert::DecodeIndex(e, false, QString::fromLatin1(instance)); }), -514)
            << type << " '" << instance << "'";
    }
}

TEST(DecodeIndex, OptionListGivesTheLabel)
{
    KvSNMPVar e = Entry(2, &kEnabled);
    // The index value 2 decodes to its label "disabled" with "8" left as the rest; encoding maps
    // the label back to 2.
    EXPECT_EQ(SnmpConvert::DecodeIndex(e, false, QStringLiteral("2.8")), "8");
    EXPECT_EQ(e.Value, "disabled");
    EXPECT_EQ(SnmpConvert::EncodeIndex(e, false), "2");
}

// Every written form of a MAC address goes out as its own six octets, as a value and as an
// index, or is refused; a separator never becomes a digit.
TEST(MacAddressForms, GoOutAsTheirOwnSixOctetsOrAreRefused)
{
    const QByteArray mac = QByteArray::fromHex("001122334455");
    const struct {
        const char* text;
        const char* digits;  // MacToDigits; null: no MAC address
        bool refused;        // by the value conversion
    } cases[] = {
        {"001122334455", "001122334455", false},
        {"00-11-22-33-44-55", "001122334455", false},
        {"00:11:22:33:44:55", "001122334455", false},
        {"00.11.22.33.44.55", "001122334455", false},
        {"0011.2233.4455", "001122334455", false},
        {"00 11 22 33 44 55", nullptr, false},  // blanks were always skipped
        {"00-11:22-33-44-55", nullptr, true},
        {"00-11-22-33-44", nullptr, true},
        {"00-11-22-33-44-5G", nullptr, true},
        {"0-11-22-33-44-555", nullptr, true},
        {"0011-2233-4455", nullptr, true},
        {"00:11:22:33:44:55:", nullptr, true},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        SCOPED_TRACE(c.text);
        // MacToDigits gives a null string for any form it does not accept. That includes the
        // blank-separated form, which the value conversion still takes.
        const QString digits = MacToDigits(text);
        EXPECT_EQ(digits.isNull(), c.digits == nullptr);
        if (c.digits)
            EXPECT_EQ(digits, QLatin1String(c.digits));
        SnmpVb vb;
        KvSNMPVar index = Entry(73);
        index.Value = text;
        if (c.refused) {
            EXPECT_EQ(RaisedCode([&] { SnmpConvert::TextToVb(Entry(73), text, vb); }), -511);
            EXPECT_EQ(RaisedCode([&] { SnmpConvert::EncodeIndex(index, false); }), -511);
            continue;
        }
        SnmpConvert::TextToVb(Entry(73), text, vb);
        EXPECT_EQ(vb.Type, WireType::OctetString);
        EXPECT_EQ(vb.Octets.toHex(), mac.toHex());
        // As an index, a MAC address is six decimal sub-identifiers: 0x11 is 17, 0x22 is 34, and
        // so on up to 0x55, which is 85.
        EXPECT_EQ(SnmpConvert::EncodeIndex(index, false), "0.17.34.51.68.85");
    }
    // Either case of the digits, as typed.
    EXPECT_EQ(MacToDigits(QStringLiteral("aa-BB-cc-DD-ee-FF")), "aaBBccDDeeFF");
}

TEST(EncodeIndex, ShortMacContributesNothing)
{
    KvSNMPVar e = Entry(73);
    e.Value = QStringLiteral("00A0C9");
    // Three octets are not a MAC address, and the index then contributes an empty string instead
    // of being refused.
    EXPECT_EQ(SnmpConvert::EncodeIndex(e, false), "");
}

class SubstituteTest : public ::testing::Test {
protected:
    // Entries take positions 0 to 4 in the order of AddEntry. Value holds each entry's text as
    // shown, which substitution converts according to the entry's syntax.
    SubstituteTest()
    {
        vars.AddEntry(QStringLiteral("1.1"), QStringLiteral("text"), Syntax::DisplayString, Access::Read);
        vars.AddEntry(QStringLiteral("1.2"), QStringLiteral("count"), Syntax::Counter32, Access::Read);
        vars.AddEntry(QStringLiteral("1.3"), QStringLiteral("flag"), Syntax::TruthValue, Access::Read);
        vars.AddEntry(QStringLiteral("1.4"), QStringLiteral("ticks"), Syntax::TimeTicks, Access::Read);
        vars.AddEntry(QStringLiteral("1.5"), QStringLiteral("state"), Syntax::Integer, Access::Read, &kEnabled);
        vars.Entry(0).Value = QStringLiteral("x");
        vars.Entry(1).Value = QStringLiteral("100");
        vars.Entry(2).Value = QStringLiteral("true");
        vars.Entry(3).Value = QStringLiteral("0:00:01.00");
        vars.Entry(4).Value = QStringLiteral("enabled");
    }
    QString Sub(const char* text, bool quote = false)
    {
        // The marker is '$'; quote asks for text values to be placed in double quotes.
        return SnmpConvert::SubstituteValues(vars, QString::fromLatin1(text), QLatin1Char('$'), quote);
    }
    KvSNMPVarList vars;
};

TEST_F(SubstituteTest, ReplacesReferencesByType)
{
    EXPECT_EQ(Sub("$1*8"), "100*8");
    EXPECT_EQ(Sub("$0*8", true), "\"x\"*8");
    // Truth "true" becomes 1, TimeTicks "0:00:01.00" becomes 100 ticks, and the label "enabled"
    // becomes its value, 3.
    EXPECT_EQ(Sub("$2+$3+$4"), "1+100+3");
    EXPECT_EQ(Sub("no references"), "no references");
}

TEST_F(SubstituteTest, MarkerWithoutDigitsMeansPositionZero)
{
    // A '$' followed by a non-digit, here '=', is read as $0.
    EXPECT_EQ(Sub("$=x", true), "\"x\"=x");
}

TEST_F(SubstituteTest, InsertedValuesAreNotScannedAgain)
{
    // The value itself contains markers; it is inserted once, quoted, and not expanded again.
    vars.Entry(0).Value = QStringLiteral("$0$0");
    EXPECT_EQ(Sub("$0", true), "\"$0$0\"");
}

TEST_F(SubstituteTest, RefusesWhatCannotEnterTheExpression)
{
    EXPECT_EQ(RaisedCode([&] { Sub("$0*8"); }), -513);            // text without quotes
    EXPECT_EQ(RaisedCode([&] { Sub("$5"); }), -513);              // beyond the list
    // A position too large for any integer gets the same code.
    EXPECT_EQ(RaisedCode([&] { Sub("$99999999999999999999"); }), -513);
    // An entry whose value is "(NULL)" gets a different code, -512.
    vars.Entry(1).Value = QStringLiteral("(NULL)");
    EXPECT_EQ(RaisedCode([&] { Sub("$1"); }), -512);
}

TEST(ApplyExpression, ComputesTheValueByType)
{
    KvSNMPRequest r;
    r.Vars.AddEntry(QStringLiteral("1.1"), QStringLiteral("base"), Syntax::Counter32, Access::Read);
    // The two expression texts after the options are chosen by ApplyExpression's second argument:
    // true picks the first, false the second.
    r.Vars.AddEntry(QStringLiteral("1.2"), QStringLiteral("bits"), Syntax::Gauge32, Access::Read, nullptr,
                    QStringLiteral("$0*8"), QStringLiteral("$0/8"));
    r.Vars.AddEntry(QStringLiteral("1.3"), QStringLiteral("signed"), Syntax::Integer, Access::Read, nullptr,
                    QStringLiteral("0-$0/40"));
    r.Vars.AddEntry(QStringLiteral("1.4"), QStringLiteral("huge"), Syntax::Integer, Access::Read, nullptr,
                    QStringLiteral("$0*$0*$0*$0*$0"));
    r.Vars.AddEntry(QStringLiteral("1.5"), QStringLiteral("name"), Syntax::DisplayString, Access::Read, nullptr,
                    QStringLiteral("$0"));
    r.Vars.Entry(0).Value = QStringLiteral("100");
    // References are to list positions, so $0 is entry 0's "100" each time: 100*8 gives 800, and
    // with false 100/8 gives 12, the fraction dropped.
    r.ApplyExpression(1, true);
    EXPECT_EQ(r.Vars.Entry(1).Value, "800");
    r.ApplyExpression(1, false);
    EXPECT_EQ(r.Vars.Entry(1).Value, "12");
    // 0 - 100/40 gives -2.
    r.ApplyExpression(2, true);
    EXPECT_EQ(r.Vars.Entry(2).Value, "-2");
    // 100 to the fifth power is 10^10, beyond a 32-bit integer, and the Integer entry gets
    // 2147483647, the largest 32-bit value.
    r.ApplyExpression(3, true);
    EXPECT_EQ(r.Vars.Entry(3).Value, "2147483647");
    // The display-string entry's "$0" expression is refused with -513.
    EXPECT_EQ(RaisedCode([&] { r.ApplyExpression(4, true); }), -513);
    // Entry 0 has no expression, so applying one leaves its value unchanged.
    r.ApplyExpression(0, true);  // no expression: unchanged
    EXPECT_EQ(r.Vars.Entry(0).Value, "100");
}

TEST(TestCondition, EmptyHoldsAndReferencesAreQuoted)
{
    KvSNMPRequest r;
    r.Vars.AddEntry(QStringLiteral("1.1"), QStringLiteral("name"), Syntax::DisplayString, Access::Read);
    r.Vars.AddEntry(QStringLiteral("1.2"), QStringLiteral("count"), Syntax::Integer, Access::Read);
    r.Vars.Entry(0).Value = QStringLiteral("port1");
    r.Vars.Entry(1).Value = QStringLiteral("5");
    // A null condition holds.
    EXPECT_TRUE(r.TestCondition(QString()));
    EXPECT_TRUE(r.TestCondition(QStringLiteral("$1>3")));
    EXPECT_FALSE(r.TestCondition(QStringLiteral("$1>7")));
    // $0 refers to a display string and is quoted before the comparison, so it can equal the
    // literal "port1".
    EXPECT_TRUE(r.TestCondition(QStringLiteral("$0=\"port1\"")));
    // TestRowCondition reads its expression from the Condition field; 5<3 is false.
    r.Condition = QStringLiteral("$1<3");
    EXPECT_FALSE(r.TestRowCondition());
}

} // namespace
