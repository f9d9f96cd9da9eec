#pragma once

// Descriptor records of the static tables. Header only: the descriptor tables and the
// simulator use it without the engine.

class KvOptionList;

// Type codes of variables (display forms in SnmpConvert).
namespace Syntax {
enum : int {
    TruthValue = 1,
    Integer = 2,
    Bits = 3,
    OctetString = 4,
    Null = 5,
    ObjectId = 6,
    IpAddress = 64,
    Counter32 = 65,
    Gauge32 = 66,
    TimeTicks = 67,
    Opaque = 68,
    NsapAddress = 69,
    Counter64 = 70,
    UInteger32 = 71,
    Real = 72,
    MacAddress = 73,
    DateAndTime = 74,
    DayNumber = 75,
    DisplayString = 76,
    Ipv6Address = 77,
    HexString = 78,
    InetAddress = 81,
    // Parts of an octet string bound to controls.
    ByteBool = 193,
    ByteInt = 194,
    ByteUInt = 195,
    WordBool = 196,
    WordInt = 197,
    WordUInt = 198,
};

// Types whose values are shown and entered as hex octets.
constexpr bool IsHex(int type)
{
    return type == Bits || type == OctetString || type == Opaque || type == MacAddress
        || type == Ipv6Address || type == HexString;
}
}

// Access bits of a descriptor.
namespace Access {
enum : int {
    Index = 0x01,
    Read = 0x02,
    Write = 0x04,
    Shown = 0x08,
    Hidden = 0x10,
    Excluded = 0x20,
    Implied = 0x40,
    ReadWrite = Read | Write,
    ImpliedIndex = Index | Implied,
};
}

// One record of a static descriptor table. A table is a constant array ended by a record
// whose Oid is null. Vendor OIDs are written TRX_VENDOR_ARC ".12.1.2.3".
struct UISnmpVar {
    const char* Oid;
    const char* Label;
    int Type;
    int Access;
    const KvOptionList* Options = nullptr;
};

// Number of records before the terminating one; 0 for no table.
inline int CountDescriptors(const UISnmpVar* table)
{
    int n = 0;
    if (table) {
        while (table[n].Oid)
            ++n;
    }
    return n;
}
