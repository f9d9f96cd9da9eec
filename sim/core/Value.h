#pragma once

#include "Oid.h"

#include <cstdint>
#include <string>

namespace trxsim {

// Type tags of stored values: the BER tags, which the .snmprec format uses as well.
enum class Tag : std::uint8_t {
    Integer = 2,
    OctetString = 4,
    Null = 5,
    ObjectId = 6,
    IpAddress = 64,
    Counter32 = 65,
    Gauge32 = 66,
    TimeTicks = 67,
    Opaque = 68,
    Counter64 = 70,
};

// Values the agent computes when they are read instead of serving what was loaded.
enum class Live : std::uint8_t {
    None,
    UpTime,       // sysUpTime: hundredths since start
    EngineTime,   // snmpEngineTime: seconds since start
    PortLeds,     // front-panel LED octets: activity bits change over time
    Counter,      // traffic counter: stored value plus `rate` per second since start
    AgentStatistic, // the agent library's statistic number `rate` (the SNMP group)
    Clock,        // DateAndTime octets that run on: `bytes` as they were `integer` ms after start
    ClockText,    // the device clock as text, "Jan 19 10:45:12"
    UpTimeText,   // sysUpTime as text, "3 days 04:00:12"
    BootTimeText, // the clock less the up time, as ClockText
};

struct Value {
    Tag tag = Tag::Null;
    std::int64_t integer = 0;   // Integer (signed 32), Counter32/Gauge32/TimeTicks, Counter64
    std::string bytes;          // OctetString, Opaque, IpAddress (4 octets)
    OidVec oid;                 // ObjectId
    Live live = Live::None;
    std::uint32_t rate = 0;     // Live::Counter: increase per second; Live::AgentStatistic: which

    static Value Int(std::int64_t v, Tag t = Tag::Integer)
    {
        Value r;
        r.tag = t;
        r.integer = v;
        return r;
    }
    static Value Octets(std::string b, Tag t = Tag::OctetString)
    {
        Value r;
        r.tag = t;
        r.bytes = std::move(b);
        return r;
    }
    static Value Oid(OidVec o)
    {
        Value r;
        r.tag = Tag::ObjectId;
        r.oid = std::move(o);
        return r;
    }
};

bool IsKnownTag(int tag);
const char* TagName(Tag tag);

} // namespace trxsim
