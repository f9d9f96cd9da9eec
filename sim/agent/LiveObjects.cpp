#include "LiveObjects.h"

namespace trxsim {

namespace {

OidVec Oid(const std::string& text)
{
    OidVec oid;
    ParseOid(text, oid);
    return oid;
}

// Deterministic "activity" per LED position and time slot.
bool Active(std::size_t position, std::int64_t slot)
{
    std::uint64_t h = (std::uint64_t(position) * 0x9E3779B97F4A7C15ull) ^ (std::uint64_t(slot) * 0xC2B2AE3D27D4EB4Full);
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return h % 3 != 0;
}

constexpr std::int64_t kActivitySlotMs = 1000;

} // namespace

LiveObjects::LiveObjects()
    : m_start(std::chrono::steady_clock::now())
{
}

std::int64_t LiveObjects::ElapsedMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_start).count();
}

OidVec LiveObjects::LedStatusOid()
{
    return Oid(std::string(TRX_VENDOR_ARC) + ".11.113.1.4.2.1.1.5.0");
}

void LiveObjects::Mark(ObjectMap& store, const std::string& engineId, long engineBoots) const
{
    const auto mark = [&](const OidVec& key, Live live) {
        const auto it = store.find(key);
        if (it != store.end())
            it->second.live = live;
    };
    const auto upTime = Oid("1.3.6.1.2.1.1.3.0");
    if (store.find(upTime) != store.end())
        store[upTime] = Value::Int(0, Tag::TimeTicks);
    mark(upTime, Live::UpTime);

    const auto led = store.find(LedStatusOid());
    if (led != store.end() && led->second.tag == Tag::OctetString)
        led->second.live = Live::PortLeds;

    // Traffic counters of interfaces that are up grow at a steady, per-port rate.
    const OidVec ifEntry = Oid("1.3.6.1.2.1.2.2.1");
    const OidVec ifXEntry = Oid("1.3.6.1.2.1.31.1.1.1");
    const OidVec operStatus = Concat(ifEntry, {8});
    for (auto it = store.lower_bound(operStatus); it != store.end() && IsPrefix(operStatus, it->first); ++it) {
        if (it->first.size() != operStatus.size() + 1 || it->second.integer != 1)
            continue;
        const SubId ifIndex = it->first.back();
        const std::uint32_t octetRate = 20000 + std::uint32_t(ifIndex % 7) * 15000;
        const std::pair<OidVec, std::uint32_t> counters[] = {
            {Concat(ifEntry, {10, ifIndex}), octetRate},       // ifInOctets
            {Concat(ifEntry, {11, ifIndex}), octetRate / 400}, // ifInUcastPkts
            {Concat(ifEntry, {16, ifIndex}), octetRate / 2},   // ifOutOctets
            {Concat(ifEntry, {17, ifIndex}), octetRate / 800}, // ifOutUcastPkts
            {Concat(ifXEntry, {6, ifIndex}), octetRate},       // ifHCInOctets
            {Concat(ifXEntry, {7, ifIndex}), octetRate / 400},
            {Concat(ifXEntry, {10, ifIndex}), octetRate / 2},  // ifHCOutOctets
            {Concat(ifXEntry, {11, ifIndex}), octetRate / 800},
        };
        for (const auto& [key, rate] : counters) {
            const auto c = store.find(key);
            if (c != store.end() && (c->second.tag == Tag::Counter32 || c->second.tag == Tag::Counter64)) {
                c->second.live = Live::Counter;
                c->second.rate = rate;
            }
        }
    }

    // The SNMP engine group: a device answers it, and tests read the engine ID from it.
    const OidVec engine = Oid("1.3.6.1.6.3.10.2.1");
    std::string id;
    for (std::size_t i = 0; i + 1 < engineId.size(); i += 2)
        id.push_back(char(std::stoi(engineId.substr(i, 2), nullptr, 16)));
    store[Concat(engine, {1, 0})] = Value::Octets(id);
    store[Concat(engine, {2, 0})] = Value::Int(engineBoots);
    Value time = Value::Int(0);
    time.live = Live::EngineTime;
    store[Concat(engine, {3, 0})] = time;
    store[Concat(engine, {4, 0})] = Value::Int(1500);
}

Value LiveObjects::Render(const Value& stored) const
{
    Value v = stored;
    v.live = Live::None;
    const std::int64_t ms = ElapsedMs();
    switch (stored.live) {
    case Live::None:
        break;
    case Live::UpTime:
        v.integer = (stored.integer + ms / 10) & 0xFFFFFFFF;
        break;
    case Live::EngineTime:
        v.integer = (ms / 1000) & 0x7FFFFFFF;
        break;
    case Live::Counter: {
        const std::uint64_t grown = std::uint64_t(stored.integer) + std::uint64_t(stored.rate) * std::uint64_t(ms) / 1000;
        v.integer = std::int64_t(stored.tag == Tag::Counter32 ? grown & 0xFFFFFFFF : grown);
        break;
    }
    case Live::PortLeds: {
        const std::int64_t slot = ms / kActivitySlotMs;
        for (std::size_t k = 1; 2 * k < v.bytes.size(); ++k) {
            char& state = v.bytes[2 * k];
            if ((state & 0x7F) == 0x02)
                state = Active(k, slot) ? char(0x82) : char(0x02);
        }
        break;
    }
    }
    return v;
}

} // namespace trxsim
