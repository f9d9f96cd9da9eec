#pragma once

#include <QString>
#include <span>

// The LLDP windows show a bit string (a BITS value, hexadecimal text) as the names of its
// set bits and turn such a list of names back into the bit string.
namespace LldpBits {

struct Name {
    unsigned mask;     // the bit in the first octet: 0x80 is bit 0
    const char* text;
};
using Names = std::span<const Name>;

// lldpSystemCapabilitiesMap, remote and local.
extern const Names SystemCapabilities;
// lldpPortConfigTLVsTxEnable.
extern const Names BasicTlvs;
// lldpXdot3PortConfigTLVsTxEnable without powerViaMDI (0x40), which is never shown or set.
extern const Names Dot3Tlvs;
// lldpXdot3LocLinkAggStatus and lldpXdot3RemLinkAggStatus.
extern const Names LinkAggregation;

// A blank, then the names of the set bits joined by commas, in the order of the names:
// "28" gives " bridge,router", "00" a single blank. The first octet of the value holds
// the bits named; text after the leading hexadecimal digits is ignored.
QString Decode(const QString& hex, Names names);
// The bit string of every name that occurs anywhere in the text, as hexadecimal text
// without leading zeros (" Port Description,System Capabilities" gives "90", none "0").
QString Encode(const QString& text, Names names);

} // namespace LldpBits
