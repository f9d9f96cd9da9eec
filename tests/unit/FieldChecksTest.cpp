/*
 * Tests the FieldChecks validators for typed field values. They cover dotted IPv4 text, MAC
 * address text as twelve hex digits or a separated form, and hex text of an exact or a maximum
 * digit count. Integer text is also covered: IntegerOrMinusOne returns -1 for anything unreadable,
 * including the empty text.
 */
#include "windows/FieldChecks.h"

#include <gtest/gtest.h>

namespace {

TEST(FieldChecks, IpAddressText)
{
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"192.168.0.1", true},
        {"0.0.0.0", true},
        {"255.255.255.255", true},
        {"10.01.2.3", true},       // a leading zero is no zero group
        {"192.168.00.1", false},   // 0 written with two digits
        {"1.1.1.00", false},
        {"256.1.1.1", false},
        {"1.1.1.256", false},
        {".1.1.1", false},
        {"1.1.1", false},
        {"1.1.1.1.1", false},
        {"1.1.1.1a", false},
        {"1.1..1", false},
        {"1.1.1.", false},
        {"1234.1.1.1", false},
        {"1.1.1.1234", false},
        {"1.1.1.1 ", false},
        {"", false},
        {"1.1.1.1234567890", false},  // more than 15 characters
    };
    // Each group is 0 to 255 in one to three digits. A zero group must be a single digit, but a
    // nonzero group may carry a leading zero, as "01" does. Missing or extra groups, trailing
    // blanks and more than 15 characters fail.
    for (const auto& c : cases)
        EXPECT_EQ(FieldChecks::IsIPAddressText(QString::fromLatin1(c.text)), c.valid) << c.text;
}

TEST(FieldChecks, MacAddressText)
{
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"00005E005301", true},
        {"abcdefABCDEF", true},
        {"00005E00530", false},     // 11 characters
        {"00005E0053010", false},   // 13
        {"00:00:5E:00:53:01", true},   // separated forms: see MacAddressForms
        {"00-00-5E-00-53", false},
        {"00005E00530G", false},
        {"", false},
    };
    // The unseparated form must be exactly twelve hex digits in either case. 11 or 13 digits fail,
    // and so does a "G".
    for (const auto& c : cases)
        EXPECT_EQ(FieldChecks::IsMACAddressText(QString::fromLatin1(c.text)), c.valid) << c.text;
}

TEST(FieldChecks, HexTextAndIntegers)
{
    EXPECT_TRUE(FieldChecks::IsHexText("0fFf", 4));
    // IsHexText demands exactly the given count, so three digits fail against 4.
    EXPECT_FALSE(FieldChecks::IsHexText("0fF", 4));
    EXPECT_FALSE(FieldChecks::IsHexText("0fFg", 4));
    EXPECT_EQ(FieldChecks::IntegerOrMinusOne("63"), 63);
    EXPECT_EQ(FieldChecks::IntegerOrMinusOne("x"), -1);
    EXPECT_EQ(FieldChecks::IntegerOrMinusOne(""), -1);
}

TEST(FieldChecks, HexTextOfAtMostSoManyDigits)
{
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"", true},
        {"0aF9", true},
        {"0123456789ABCDEFabcdef0123456789", true},    // 32
        {"0123456789ABCDEFabcdef01234567890", false},  // 33
        {"0G", false},
        {"G0", false},
        {"00 1", false},
    };
    // IsHexUpTo accepts from zero digits up to the limit, so the empty text passes and 33 digits
    // fail. A blank counts as a non-hex character.
    for (const auto& c : cases)
        EXPECT_EQ(FieldChecks::IsHexUpTo(QString::fromLatin1(c.text), 32), c.valid) << c.text;
}

} // namespace
