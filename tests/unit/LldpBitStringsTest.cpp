// LLDP bit strings as names of bits and back.
#include "windows/layer2/LldpBitStrings.h"

#include <gtest/gtest.h>

namespace {

using namespace LldpBits;

// Decode gives a leading space and then the names of the set bits, joined by commas. The first
// table name is bit 0x80, so "28" (0x20 and 0x08) names the third and fifth entries, bridge and
// router. A single digit "8" reads as 08, and "" and "(NULL)" give just the space.
TEST(LldpBitStringsTest, DecodeNamesTheSetBitsOfTheFirstOctetInTheOrderOfTheTable)
{
    const struct {
        const char* hex;
        Names names;
        const char* shown;
    } cases[] = {
        {"28", SystemCapabilities, " bridge,router"},
        {"00", SystemCapabilities, " "},
        {"C0", SystemCapabilities, " other,repeater"},
        {"FF", SystemCapabilities, " other,repeater,bridge,wlanAccessPoint,router,telephone,docsisCableDevice,stationOnly"},
        {"", SystemCapabilities, " "},
        {"(NULL)", SystemCapabilities, " "},
        {"08", SystemCapabilities, " router"},
        {"8", SystemCapabilities, " router"},
        // A longer value: its named bits are those of the first octet.
        {"2801", SystemCapabilities, " bridge,router"},
        {"f0", BasicTlvs, " Port Description,System Name,System Description,System Capabilities"},
        {"0F", BasicTlvs, " "},
        {"F0", Dot3Tlvs, " macPhyConfigStatus,linkAggregation,maxFrameSize"},
        {"40", Dot3Tlvs, " "},
        {"C0", LinkAggregation, " aggCapable,aggEnabled"},
        {"80", LinkAggregation, " aggCapable"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decode(QString::fromLatin1(c.hex), c.names).toStdString(), c.shown) << c.hex;
}

// Encode ORs in the mask of each table name found in the text and writes the sum in uppercase hex
// without padding, so an empty result is "0". Matching is case-sensitive ("system name" gives 0),
// order and separators do not matter, and a name with no bit in the table, such as powerViaMDI,
// adds nothing.
TEST(LldpBitStringsTest, EncodeSetsTheBitOfEveryNameInTheText)
{
    const struct {
        const char* text;
        Names names;
        const char* hex;
    } cases[] = {
        {" Port Description,System Capabilities", BasicTlvs, "90"},
        {" Port Description,System Name,System Description,System Capabilities", BasicTlvs, "F0"},
        {" ", BasicTlvs, "0"},
        {"", BasicTlvs, "0"},
        {"System Capabilities Port Description", BasicTlvs, "90"},
        {"system name", BasicTlvs, "0"},
        {" macPhyConfigStatus,powerViaMDI,maxFrameSize", Dot3Tlvs, "90"},
        {" linkAggregation", Dot3Tlvs, "20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Encode(QString::fromLatin1(c.text), c.names).toStdString(), c.hex) << c.text;
}

TEST(LldpBitStringsTest, WhatDecodeShowsEncodesToTheSameBits)
{
    // Runs over each of the four tables. Bits that have no name there cannot survive the round
    // trip, so the expected value is masked with the OR of all the table's masks.
    for (const Names names : {SystemCapabilities, BasicTlvs, Dot3Tlvs, LinkAggregation}) {
        unsigned all = 0;
        for (const Name& n : names)
            all |= n.mask;
        for (unsigned value = 0; value < 256; ++value) {
            // Formats each byte as two lowercase hex digits, which Decode also accepts.
            const QString hex = QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0'));
            EXPECT_EQ(Encode(Decode(hex, names), names).toUInt(nullptr, 16), value & all) << hex.toStdString();
        }
    }
}

} // namespace
