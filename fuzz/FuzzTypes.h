#pragma once

#include "snmp/SnmpVb.h"
#include "snmp/UISnmpVar.h"

#include <cstdint>
#include <iterator>

// Type codes and wire types as the fuzz targets pick them from an input byte: every
// known code, the octet-string parts that only bindings use, and codes nothing knows.
namespace FuzzTypes {

inline constexpr int kTypeCodes[] = {
    Syntax::TruthValue, Syntax::Integer, Syntax::Bits, Syntax::OctetString, Syntax::Null,
    Syntax::ObjectId, Syntax::IpAddress, Syntax::Counter32, Syntax::Gauge32, Syntax::TimeTicks,
    Syntax::Opaque, Syntax::NsapAddress, Syntax::Counter64, Syntax::UInteger32, Syntax::Real,
    Syntax::MacAddress, Syntax::DateAndTime, Syntax::DayNumber, Syntax::DisplayString,
    Syntax::Ipv6Address, Syntax::HexString, Syntax::InetAddress, Syntax::ByteBool, Syntax::ByteInt,
    Syntax::ByteUInt, Syntax::WordBool, Syntax::WordInt, Syntax::WordUInt, 0, 7, 255, -1,
};

inline constexpr std::uint8_t kWireTypes[] = {
    WireType::Integer, WireType::OctetString, WireType::Null, WireType::ObjectId,
    WireType::IpAddress, WireType::Counter32, WireType::Gauge32, WireType::TimeTicks,
    WireType::Opaque, WireType::NsapAddress, WireType::Counter64, WireType::UInteger32,
    WireType::NoSuchObject, WireType::NoSuchInstance, WireType::EndOfMibView, 0x00, 0x30, 0xA2,
};

inline int TypeCode(std::uint8_t b)
{
    return kTypeCodes[b % std::size(kTypeCodes)];
}

inline std::uint8_t WireTypeOf(std::uint8_t b)
{
    return kWireTypes[b % std::size(kWireTypes)];
}

} // namespace FuzzTypes
