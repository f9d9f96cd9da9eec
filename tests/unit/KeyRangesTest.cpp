/*
 * Checks that KeyRanges refuses key text outside what its column allows and returns the message to
 * show. Each case builds an index column from a label and a syntax type with Column, and compares
 * Problem's message with the expected one, where an empty message means the text is accepted. The
 * second test shows that RangeOf reports no known range once the column carries a write
 * expression.
 */
#include "snmp/KeyRanges.h"
#include "snmp/KvSNMPVarList.h"
#include "snmp/UISnmpVar.h"

#include <gtest/gtest.h>

namespace {

// Builds a bare column with index access, so only its label and syntax type decide the range.
KvSNMPVar Column(const char* label, int type)
{
    KvSNMPVar v;
    v.Label = QString::fromLatin1(label);
    v.Type = type;
    v.Access = Access::Index;
    return v;
}

// What a typed key may be, column by column: the empty text would go out as 0 and "-1"
// as 4294967295; a VLAN ID is 1 to 4094.
TEST(KeyRanges, TypedKeysAreRefusedOutsideTheirColumnsRange)
{
    // The label picks the range as well as the type: the VLAN-style labels here get 1 to 4094,
    // while "Index", also an Integer, gets 0 to 2147483647. Surrounding spaces are trimmed, but
    // "1e3" and "0x10" are refused, so only plain decimal digits count as a number.
    const struct {
        const char* label;
        int type;
        const char* text;
        const char* message;   // empty: accepted
    } cases[] = {
        {"VLAN Index", Syntax::Gauge32, "", "VLAN Index is empty. Enter a number from 1 to 4094."},
        {"VLAN Index", Syntax::Gauge32, "0", "VLAN Index must be a number from 1 to 4094."},
        {"VLAN Index", Syntax::Gauge32, "4095", "VLAN Index must be a number from 1 to 4094."},
        {"VLAN Index", Syntax::Gauge32, "4096", "VLAN Index must be a number from 1 to 4094."},
        {"VLAN Index", Syntax::Gauge32, "1", ""},
        {"VLAN Index", Syntax::Gauge32, " 4094 ", ""},
        {"VLAN ID", Syntax::Integer, "-1", "VLAN ID must be a number from 1 to 4094."},
        {"R-APS VLAN", Syntax::Integer, "4095", "R-APS VLAN must be a number from 1 to 4094."},
        {"VID", Syntax::UInteger32, "0", "VID must be a number from 1 to 4094."},
        {"Index", Syntax::Integer, "-1", "Index must be a number from 0 to 2147483647."},
        {"Index", Syntax::Integer, "", "Index is empty. Enter a number from 0 to 2147483647."},
        {"Index", Syntax::Integer, "2147483648", "Index must be a number from 0 to 2147483647."},
        {"Index", Syntax::Integer, "1e3", "Index must be a number from 0 to 2147483647."},
        {"Index", Syntax::Integer, "0x10", "Index must be a number from 0 to 2147483647."},
        {"Index", Syntax::Integer, "5", ""},
        {"FDB ID", Syntax::Gauge32, "4294967295", ""},
        {"FDB ID", Syntax::Gauge32, "4294967296", "FDB ID must be a number from 0 to 4294967295."},
        {"Host", Syntax::IpAddress, "", "Host is empty. Enter an IP address such as 192.0.2.1."},
        {"Host", Syntax::IpAddress, "300.1.1.1", "Host must be an IP address such as 192.0.2.1."},
        {"Host", Syntax::IpAddress, "192.0.2", "Host must be an IP address such as 192.0.2.1."},
        {"Host", Syntax::IpAddress, "192.0.2.9", ""},
        {"Name", Syntax::DisplayString, "", ""},
    };
    for (const auto& c : cases) {
        // Names the label and text in any failure, because one loop runs every case.
        SCOPED_TRACE(std::string(c.label) + " '" + c.text + "'");
        EXPECT_EQ(KeyRanges::Problem(Column(c.label, c.type), QString::fromLatin1(c.text)).toStdString(), c.message);
    }
}

// The same Integer "Port" column has a known range until WriteExpr is set, so the written value is
// not the typed text and cannot be checked against the type's range.
TEST(KeyRanges, ColumnsChosenFromAListOrConvertedHaveNoTypedRange)
{
    KvSNMPVar withExpression = Column("Port", Syntax::Integer);
    withExpression.WriteExpr = QStringLiteral("$0-1");
    EXPECT_FALSE(KeyRanges::RangeOf(withExpression).known);
    KvSNMPVar plain = Column("Port", Syntax::Integer);
    EXPECT_TRUE(KeyRanges::RangeOf(plain).known);
}

} // namespace
