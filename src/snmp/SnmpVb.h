#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// Wire types of a variable binding (the BER tags); the exceptions of SNMPv2 responses
// are types of their own here.
namespace WireType {
enum : std::uint8_t {
    Integer = 0x02,
    OctetString = 0x04,
    Null = 0x05,
    ObjectId = 0x06,
    IpAddress = 0x40,
    Counter32 = 0x41,
    Gauge32 = 0x42,
    TimeTicks = 0x43,
    Opaque = 0x44,
    NsapAddress = 0x45,
    Counter64 = 0x46,
    UInteger32 = 0x47,
    NoSuchObject = 0x80,
    NoSuchInstance = 0x81,
    EndOfMibView = 0x82,
};
}

// A variable binding as the conversions and the request see it, free of the engine's
// types: the OID as dotted text and the value in the member its wire type uses.
struct SnmpVb {
    QString Oid;
    std::uint8_t Type = WireType::Null;
    std::uint64_t Number = 0;  // INTEGER (sign-extended), Counter32, Gauge32, TimeTicks, Counter64
    QByteArray Octets;         // OCTET STRING, Opaque, IpAddress, NsapAddress
    QString ObjectId;          // OBJECT IDENTIFIER, dotted

    std::int32_t Int32() const { return std::int32_t(std::uint32_t(Number)); }
    std::uint32_t UInt32() const { return std::uint32_t(Number); }

    bool IsException() const { return Type >= WireType::NoSuchObject; }
    // A NULL value or one of the exceptions: nothing to show.
    bool HasValue() const { return Type != WireType::Null && !IsException(); }
    bool IsNumber() const
    {
        return Type == WireType::Integer || Type == WireType::Counter32 || Type == WireType::Gauge32
            || Type == WireType::TimeTicks || Type == WireType::UInteger32 || Type == WireType::Counter64;
    }
    bool IsOctets() const
    {
        return Type == WireType::OctetString || Type == WireType::Opaque || Type == WireType::IpAddress
            || Type == WireType::NsapAddress;
    }
};
