/*
 * Turns chosen objects of the simulated store into values that change with time. Mark runs over
 * the store once: it tags objects with a Live kind and a base value, builds the RMON history list
 * and fills the buckets that are already due through Advance. Start registers a repeating
 * one-second alarm that calls Advance on the same store, so the store and this object must outlive
 * the alarm. Render is applied to a stored value when it is read: it derives the current value
 * from the stored base and the milliseconds since construction.
 */
#include "LiveObjects.h"

#include "NetSnmp.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>

namespace trxsim {

namespace {

OidVec Oid(const std::string& text)
{
    OidVec oid;
    ParseOid(text, oid);
    return oid;
}

// Hashes a pair of 64-bit values. The same pair always gives the same result, so LED activity and
// history noise repeat exactly from run to run.
std::uint64_t Mix(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t h = (a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full);
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return h;
}

// Deterministic "activity" per LED position and time slot.
bool Active(std::size_t position, std::int64_t slot)
{
    // A result divisible by 3 means inactive; any other result means active.
    return Mix(position, std::uint64_t(slot)) % 3 != 0;
}

constexpr std::int64_t kActivitySlotMs = 1000;

const OidVec& IfEntry()
{
    static const OidVec oid = Oid("1.3.6.1.2.1.2.2.1");
    return oid;
}

// Octets per second a linked interface receives; it sends half as many.
std::uint32_t InOctetRate(SubId ifIndex)
{
    // For ifIndex 3 this gives 400000 + 3 * 350000 = 1450000. The rate repeats with period 7 in
    // ifIndex.
    return 400'000 + std::uint32_t(ifIndex % 7) * 350'000;
}

bool LinkUp(const ObjectMap& store, SubId ifIndex)
{
    // Column 8 of the row decides the link state. Only integer 1 counts as up, and a missing row
    // counts as down.
    const auto it = store.find(Concat(IfEntry(), {8, ifIndex}));
    return it != store.end() && it->second.integer == 1;
}

// The interface an RMON data source ("ifIndex.N") names; 0 for another object.
SubId DataSourceIfIndex(const Value& source)
{
    const OidVec ifIndexColumn = Concat(IfEntry(), {1});
    // Only an OBJECT IDENTIFIER exactly one sub-identifier longer than the ifIndex column
    // qualifies; its last sub-identifier is the result. A source ending in 0 also yields 0, which
    // every caller treats as no interface.
    if (source.tag != Tag::ObjectId || source.oid.size() != ifIndexColumn.size() + 1
        || !IsPrefix(ifIndexColumn, source.oid))
        return 0;
    return source.oid.back();
}

void MarkCounter(ObjectMap& store, const OidVec& key, std::uint32_t rate)
{
    const auto c = store.find(key);
    // A zero rate leaves the counter fixed, and so does a tag other than the two counter types.
    if (c != store.end() && (c->second.tag == Tag::Counter32 || c->second.tag == Tag::Counter64) && rate > 0) {
        c->second.live = Live::Counter;
        c->second.rate = rate;
    }
}

// The rows of a table column: (index, value) for single-integer indexes.
template <typename F>
void ForEachRow(ObjectMap& store, const OidVec& column, F&& f)
{
    // Walks the keys from the column prefix in order and stops at the first key outside it. Only
    // keys exactly one sub-identifier longer count as rows, so multi-part indexes are skipped.
    for (auto it = store.lower_bound(column); it != store.end() && IsPrefix(column, it->first); ++it) {
        if (it->first.size() == column.size() + 1)
            f(it->first.back(), it->second);
    }
}

void MarkInterfaceCounters(ObjectMap& store)
{
    const OidVec ifXEntry = Oid("1.3.6.1.2.1.31.1.1.1");
    std::vector<SubId> linked;
    ForEachRow(store, Concat(IfEntry(), {8}), [&](SubId ifIndex, const Value& v) {
        if (v.integer == 1)
            linked.push_back(ifIndex);
    });
    for (SubId ifIndex : linked) {
        const std::uint32_t rate = InOctetRate(ifIndex);
        // For ifIndex 3 (1450000), the in packets rate is 3625, out octets 725000 and out packets
        // 1812. The 64-bit columns get the same rates.
        const std::pair<OidVec, std::uint32_t> counters[] = {
            {Concat(IfEntry(), {10, ifIndex}), rate},       // ifInOctets
            {Concat(IfEntry(), {11, ifIndex}), rate / 400}, // ifInUcastPkts
            {Concat(IfEntry(), {16, ifIndex}), rate / 2},   // ifOutOctets
            {Concat(IfEntry(), {17, ifIndex}), rate / 800}, // ifOutUcastPkts
            {Concat(ifXEntry, {6, ifIndex}), rate},         // ifHCInOctets
            {Concat(ifXEntry, {7, ifIndex}), rate / 400},
            {Concat(ifXEntry, {10, ifIndex}), rate / 2},    // ifHCOutOctets
            {Concat(ifXEntry, {11, ifIndex}), rate / 800},
        };
        for (const auto& [key, r] : counters)
            MarkCounter(store, key, r);
    }
}

// Error counters that have counted before keep counting: the port has a bad cable.
void MarkErrorCounters(ObjectMap& store, const OidVec& entry, std::initializer_list<std::pair<SubId, std::uint32_t>> rates)
{
    for (const auto& [column, rate] : rates) {
        ForEachRow(store, Concat(entry, {column}), [&](SubId row, const Value& v) {
            // Only rows whose stored count is already above zero start growing; an error counter
            // of zero stays zero.
            if (v.integer > 0)
                MarkCounter(store, Concat(entry, {column, row}), rate);
        });
    }
}

void MarkPortStatistics(ObjectMap& store)
{
    // RMON statistics follow the interface they watch, both directions together.
    const OidVec etherStats = Oid("1.3.6.1.2.1.16.1.1.1");
    std::vector<std::pair<SubId, SubId>> watched;
    ForEachRow(store, Concat(etherStats, {2}), [&](SubId row, const Value& source) {
        const SubId ifIndex = DataSourceIfIndex(source);
        if (ifIndex != 0 && LinkUp(store, ifIndex))
            watched.emplace_back(row, ifIndex);
    });
    for (const auto& [row, ifIndex] : watched) {
        const std::uint32_t in = InOctetRate(ifIndex);
        // Inbound packets are taken at 600 octets each and outbound ones at 700 octets of half the
        // rate. For 1450000 that is 2416 + 1035 = 3451 packets, and the octet counter grows by
        // 2175000.
        const std::uint32_t pkts = in / 600 + in / 2 / 700;
        MarkCounter(store, Concat(etherStats, {4, row}), in + in / 2);
        MarkCounter(store, Concat(etherStats, {5, row}), pkts);
        MarkCounter(store, Concat(etherStats, {6, row}), pkts / 100);
        MarkCounter(store, Concat(etherStats, {7, row}), pkts / 50);
        // Six shares of the packet rate for columns 14 to 19; they sum to 100 percent, less what
        // integer division drops.
        const std::uint32_t sharePercent[] = {30, 20, 8, 7, 10, 25};
        for (SubId k = 0; k < 6; ++k)
            MarkCounter(store, Concat(etherStats, {14 + k, row}), pkts * sharePercent[k] / 100);
    }
    // Column 8 grows by 4 a second in each row where it has counted before.
    MarkErrorCounters(store, etherStats, {{8, 4}});
    // Alignment, FCS and symbol errors are input errors of the interface as well: its
    // ifInErrors grows with their sum.
    const OidVec dot3 = Oid("1.3.6.1.2.1.10.7.2.1");
    const std::pair<SubId, std::uint32_t> inErrorRates[] = {{2, 1}, {3, 3}, {18, 1}};
    for (const auto& [column, rate] : inErrorRates)
        MarkErrorCounters(store, dot3, {{column, rate}});
    // Sums, per dot3 row, the rates of the columns that became live. The dot3 row number is then
    // used as the ifIndex, so a row with live columns 2 and 3 gives its interface 1 + 3 = 4 errors
    // a second.
    std::map<SubId, std::uint32_t> inErrors;
    for (const auto& [column, rate] : inErrorRates) {
        ForEachRow(store, Concat(dot3, {column}), [&](SubId row, const Value& v) {
            if (v.live == Live::Counter)
                inErrors[row] += rate;
        });
    }
    for (const auto& [ifIndex, rate] : inErrors)
        MarkCounter(store, Concat(IfEntry(), {14, ifIndex}), rate);
    // MAC control: unknown opcodes, pause frames received and sent.
    MarkErrorCounters(store, Oid("1.3.6.1.2.1.10.7.9.1"), {{2, 1}});
    MarkErrorCounters(store, Oid("1.3.6.1.2.1.10.7.10.1"), {{3, 2}, {4, 2}});

    // Bridge ports are numbered as their interfaces.
    const OidVec tpPort = Oid("1.3.6.1.2.1.17.4.4.1");
    std::vector<SubId> ports;
    ForEachRow(store, Concat(tpPort, {1}), [&](SubId port, const Value&) {
        if (LinkUp(store, port))
            ports.push_back(port);
    });
    // Uses the same 600- and 700-octet packet sizes as the etherStats estimate, taking the port
    // number as the ifIndex.
    for (SubId port : ports) {
        MarkCounter(store, Concat(tpPort, {3, port}), InOctetRate(port) / 600);
        MarkCounter(store, Concat(tpPort, {4, port}), InOctetRate(port) / 2 / 700);
    }
}

// The switch's own IP traffic: management, time and address requests.
void MarkStackCounters(ObjectMap& store)
{
    const std::pair<const char*, std::uint32_t> rates[] = {
        {"1.3.6.1.2.1.4.3.0", 14},  {"1.3.6.1.2.1.4.9.0", 14}, {"1.3.6.1.2.1.4.10.0", 13},
        {"1.3.6.1.2.1.5.1.0", 1},   {"1.3.6.1.2.1.5.8.0", 1},  {"1.3.6.1.2.1.5.14.0", 1},
        {"1.3.6.1.2.1.5.22.0", 1},  {"1.3.6.1.2.1.7.1.0", 9},  {"1.3.6.1.2.1.7.4.0", 9},
    };
    for (const auto& [oid, rate] : rates)
        MarkCounter(store, Oid(oid), rate);

    // snmpInPkts (11.1) to snmpProxyDrops (11.32) are the library's statistics 9 to 40;
    // snmpEnableAuthenTraps (11.30) is no counter.
    const OidVec snmp = Oid("1.3.6.1.2.1.11");
    // The rate field is reused to hold the statistic number, which Render passes to
    // snmp_get_statistic. Only Counter32 objects are changed.
    for (SubId n = 1; n <= 32; ++n) {
        const auto it = store.find(Concat(snmp, {n, 0}));
        if (it != store.end() && it->second.tag == Tag::Counter32) {
            it->second.live = Live::AgentStatistic;
            it->second.rate = std::uint32_t(STAT_SNMPINPKTS - 1 + n);
        }
    }
}

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // The year is counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    // Floor division for negative years, so each era holds 400 years of 146097 days.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The offset moves day 0 to 1970-01-01. Traced: y 1969, era 4, yoe 369, doy 306, doe 135080,
    // and 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + std::int64_t(doe) - 719468;
}

// Inverse of DaysFromCivil: 0 gives year 1970, month 1, day 1.
void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = std::int64_t(yoe) + era * 400 + (m <= 2);
}

bool IsDateAndTime(const Value& v)
{
    return v.tag == Tag::OctetString && (v.bytes.size() == 8 || v.bytes.size() == 11);
}

// DateAndTime octets `ms` later (earlier when negative); the time zone octets stay. A date that is none stays.
std::string ClockLater(const std::string& octets, std::int64_t ms)
{
    // Needs at least eight octets. In this file, callers pass only values that passed
    // IsDateAndTime.
    const auto at = [&](std::size_t i) { return unsigned(std::uint8_t(octets[i])); };
    const unsigned month = at(2), day = at(3);
    if (month < 1 || month > 12 || day < 1 || day > 31 || ms == 0)
        return octets;
    const std::int64_t year = std::int64_t(at(0) << 8 | at(1));
    // Time is counted in tenths of a second since 1970, so ms is cut to whole tenths: 99 ms adds
    // nothing. For example, 23:59:59.9 plus 100 ms gives the next day at 00:00:00.0.
    const std::int64_t tenths = ((DaysFromCivil(year, month, day) * 24 + at(4)) * 60 + at(5)) * 600
                                + std::int64_t(at(6)) * 10 + at(7) + ms / 100;
    std::int64_t y = 0;
    unsigned m = 0, d = 0;
    CivilFromDays(tenths / 864000, y, m, d);
    const std::int64_t inDay = tenths % 864000;
    std::string later = octets;
    const unsigned fields[] = {unsigned(y >> 8) & 0xFF, unsigned(y) & 0xFF, m, d, unsigned(inDay / 36000),
                               unsigned(inDay / 600 % 60), unsigned(inDay / 10 % 60), unsigned(inDay % 10)};
    for (std::size_t i = 0; i < 8; ++i)
        later[i] = char(fields[i]);
    return later;
}

// DateAndTime octets as the device's System Time view shows them: "Jan 19 10:45:12".
std::string ClockAsText(const std::string& octets)
{
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto at = [&](std::size_t i) { return unsigned(std::uint8_t(octets[i])); };
    if (octets.size() < 8 || at(2) < 1 || at(2) > 12)
        return octets;
    char text[32];
    // The year and tenths are left out, and the day is zero-padded: the 9th of January reads "Jan
    // 09".
    std::snprintf(text, sizeof text, "%s %02u %02u:%02u:%02u", months[at(2) - 1], at(3), at(4), at(5), at(6));
    return text;
}

// The host's local time as 11 DateAndTime octets.
std::string LocalNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm tm {};
    localtime_r(&now, &tm);
    // tm_gmtoff is seconds east of UTC. For example, -18000 becomes -300 minutes, written as '-',
    // 5, 0.
    const long offset = tm.tm_gmtoff / 60;
    const long absolute = offset < 0 ? -offset : offset;
    const int year = tm.tm_year + 1900;
    const int octets[] = {year >> 8, year & 0xFF, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, 0,
                          offset < 0 ? '-' : '+', int(absolute / 60), int(absolute % 60)};
    std::string s;
    for (int o : octets)
        s.push_back(char(o));
    return s;
}

} // namespace

LiveObjects::LiveObjects()
    : m_start(std::chrono::steady_clock::now())
{
}

std::int64_t LiveObjects::ElapsedMs() const
{
    // Measured on the steady clock, so changing the host's wall clock does not disturb counters,
    // up time or the simulated clock.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_start).count();
}

std::int64_t LiveObjects::UpTimeTicks() const
{
    // Counts from kUpTimeAtStartSeconds instead of zero, in hundredths of a second, and wraps at
    // 32 bits.
    return (kUpTimeAtStartSeconds * 100 + ElapsedMs() / 10) & 0xFFFFFFFF;
}

OidVec LiveObjects::LedStatusOid()
{
    return Oid(std::string(TRX_VENDOR_ARC) + ".11.113.1.4.2.1.1.5.0");
}

OidVec LiveObjects::ClockOid()
{
    return Oid(std::string(TRX_VENDOR_ARC) + ".12.10.2.0");
}

void LiveObjects::KeepRunning(Value& written, const Value& stored) const
{
    // When a SET writes a valid DateAndTime over a running clock, the new value keeps running from
    // the moment of writing. integer holds the elapsed milliseconds at which the bytes were true,
    // as Render's Clock case expects.
    if (stored.live == Live::Clock && IsDateAndTime(written)) {
        written.live = Live::Clock;
        written.integer = ElapsedMs();
    }
}

void LiveObjects::Mark(ObjectMap& store, const std::string& engineId, long engineBoots)
{
    const auto upTime = Oid("1.3.6.1.2.1.1.3.0");
    const auto up = store.find(upTime);
    if (up != store.end()) {
        // integer holds the start in ticks; Render adds the elapsed hundredths on each read.
        up->second = Value::Int(kUpTimeAtStartSeconds * 100, Tag::TimeTicks);
        up->second.live = Live::UpTime;
    }

    const auto led = store.find(LedStatusOid());
    if (led != store.end() && led->second.tag == Tag::OctetString)
        led->second.live = Live::PortLeds;

    const auto clock = store.find(ClockOid());
    if (clock != store.end() && IsDateAndTime(clock->second)) {
        // The clock starts at the host's local time. integer records the elapsed milliseconds that
        // time belongs to.
        clock->second = Value::Octets(LocalNow());
        clock->second.live = Live::Clock;
        clock->second.integer = ElapsedMs();
    }

    // The System Time view's texts follow the clock and the up time.
    const std::pair<const char*, Live> timeTexts[] = {
        {".12.10.10.1.0", Live::ClockText}, {".12.10.10.2.0", Live::UpTimeText}, {".12.10.10.3.0", Live::BootTimeText}};
    for (const auto& [suffix, live] : timeTexts) {
        const auto text = store.find(Oid(std::string(TRX_VENDOR_ARC) + suffix));
        // The texts go live only when the clock object exists at all. The up-time text is gated on
        // it as well, though Render does not read the clock for it.
        if (text != store.end() && text->second.tag == Tag::OctetString && clock != store.end())
            text->second.live = live;
    }

    MarkInterfaceCounters(store);
    MarkPortStatistics(store);
    MarkStackCounters(store);

    // RMON history: the control entries of the data files decide what is sampled.
    const OidVec control = Oid("1.3.6.1.2.1.16.2.1.1");
    // Rebuilt on each Mark, so a second Mark does not duplicate histories.
    m_history.clear();
    ForEachRow(store, Concat(control, {2}), [&](SubId index, const Value& source) {
        History h;
        h.control = index;
        h.ifIndex = DataSourceIfIndex(source);
        const auto granted = store.find(Concat(control, {4, index}));
        const auto interval = store.find(Concat(control, {5, index}));
        // Skips rows with no interface, rows lacking columns 4 or 5, and rows whose interval is
        // not positive. A zero interval would divide by zero in Advance.
        if (h.ifIndex == 0 || granted == store.end() || interval == store.end() || interval->second.integer <= 0)
            return;
        h.granted = granted->second.integer;
        h.intervalSeconds = interval->second.integer;
        const auto speed = store.find(Concat(IfEntry(), {5, h.ifIndex}));
        // A down link or a missing speed gives speed 0, which makes the load and every bucket's
        // octets 0.
        h.speed = LinkUp(store, h.ifIndex) && speed != store.end() ? speed->second.integer : 0;
        const double bitsPerSecond = 1.5 * InOctetRate(h.ifIndex) * 8;
        // The load is in hundredths of a percent, taken from 1.5 times the in rate in bits. For
        // ifIndex 3 on 100000000: 1450000 * 1.5 * 8 = 17400000, which is 17.4 % or 1740.
        h.loadHundredths = h.speed > 0 ? bitsPerSecond / double(h.speed) * 10000 : 0;
        // The interface index is used as the etherStats row. A positive stored value in column 8
        // there marks the history as faulty.
        const auto crc = store.find(Oid("1.3.6.1.2.1.16.1.1.1.8." + std::to_string(h.ifIndex)));
        h.faulty = crc != store.end() && crc->second.integer > 0;
        m_history.push_back(h);
    });
    // Writes the buckets already complete at this up time, so they exist before the first read.
    Advance(store);

    // The SNMP engine group: a device answers it, and tests read the engine ID from it.
    const OidVec engine = Oid("1.3.6.1.6.3.10.2.1");
    std::string id;
    // Each pair of hex digits becomes one octet, and an odd trailing digit is ignored. A pair that
    // starts with a non-hex character makes std::stoi throw.
    for (std::size_t i = 0; i + 1 < engineId.size(); i += 2)
        id.push_back(char(std::stoi(engineId.substr(i, 2), nullptr, 16)));
    store[Concat(engine, {1, 0})] = Value::Octets(id);
    store[Concat(engine, {2, 0})] = Value::Int(engineBoots);
    Value time = Value::Int(0);
    time.live = Live::EngineTime;
    store[Concat(engine, {3, 0})] = time;
    store[Concat(engine, {4, 0})] = Value::Int(1500);
}

void LiveObjects::Start(ObjectMap& store)
{
    m_store = &store;
    // Repeats every second and is not unregistered here. The alarm holds this and m_store, so both
    // must stay valid while the agent processes alarms.
    snmp_alarm_register(
        1, SA_REPEAT,
        [](unsigned int, void* data) {
            auto* self = static_cast<LiveObjects*>(data);
            self->Advance(*self->m_store);
        },
        this);
}

void LiveObjects::Advance(ObjectMap& store)
{
    const std::int64_t upMs = kUpTimeAtStartSeconds * 1000 + ElapsedMs();
    const OidVec entry = Oid("1.3.6.1.2.1.16.2.2.1");
    for (History& h : m_history) {
        // The number of intervals completed since the simulated boot. The oldest bucket kept is
        // completed - granted + 1, at least 1: with granted 50 and completed 60, buckets 11 to 60
        // stay.
        const std::int64_t completed = upMs / (h.intervalSeconds * 1000);
        const std::int64_t oldest = std::max<std::int64_t>(1, completed - h.granted + 1);
        // Starts after the newest bucket already written, so each bucket is written once and
        // buckets already dropped are not recreated.
        for (std::int64_t k = std::max(h.newest + 1, oldest); k <= completed; ++k)
            AddBucket(store, h, k);
        // Buckets past the granted number go, oldest first.
        for (SubId column = 1; column <= 15; ++column) {
            const OidVec prefix = Concat(entry, {column, h.control});
            auto it = store.lower_bound(prefix);
            // Keys are visited in map order from the control's prefix, and removal stops at the
            // first sample number that is kept.
            while (it != store.end() && IsPrefix(prefix, it->first) && std::int64_t(it->first.back()) < oldest)
                it = store.erase(it);
        }
        h.newest = std::max(h.newest, completed);
    }
}

void LiveObjects::AddBucket(ObjectMap& store, const History& h, std::int64_t sample) const
{
    // Busier by day than by night, uneven from interval to interval, now and then a burst.
    const double middle = (double(sample) - 0.5) * double(h.intervalSeconds);
    // A sine over the day that runs from 0.1 at up time 0 to 1.0 half a day later, then back.
    const double daily = 0.55 + 0.45 * std::sin(2 * M_PI * (middle / 86400.0 - 0.25));
    const std::uint64_t noise = Mix(h.control * 7919 + h.ifIndex, std::uint64_t(sample));
    // The jitter lies between 0.75 and 1.2495. A noise value divisible by 23 triples the load for
    // that bucket.
    const double jitter = 0.75 + double(noise % 1000) / 2000.0;
    const double burst = noise % 23 == 0 ? 3.0 : 1.0;
    // The load is doubled, shaped, and capped at 10000, that is 100 %.
    const std::int64_t utilization =
        std::clamp<std::int64_t>(std::llround(h.loadHundredths * 2 * daily * jitter * burst), 0, 10000);
    // For a utilization of 1740 on 100000000 over 1800 s: 0.174 * 12500000 * 1800 = 3915000000
    // octets.
    const std::int64_t octets =
        std::llround(double(utilization) / 10000.0 * double(h.speed) / 8 * double(h.intervalSeconds));
    const std::int64_t pkts = octets / 650;
    // A faulty history gets about 4 CRC errors per second of interval, scaled by the same jitter.
    const std::int64_t crc = h.faulty ? std::int64_t(4 * h.intervalSeconds * jitter) : 0;

    const OidVec entry = Oid("1.3.6.1.2.1.16.2.2.1");
    const OidVec row = {h.control, SubId(sample)};
    const auto put = [&](SubId column, Value v) { store[Concat(Concat(entry, {column}), row)] = std::move(v); };
    const auto counter = [](std::int64_t v) { return Value::Int(v & 0xFFFFFFFF, Tag::Counter32); };
    put(1, Value::Int(h.control));
    put(2, Value::Int(sample));
    // The start of the interval in ticks since boot; sample 1 starts at 0.
    put(3, Value::Int(((sample - 1) * h.intervalSeconds * 100) & 0xFFFFFFFF, Tag::TimeTicks));
    put(4, counter(0));
    put(5, counter(octets));
    put(6, counter(pkts));
    put(7, counter(pkts / 100));
    put(8, counter(pkts / 50));
    put(9, counter(crc));
    for (SubId column = 10; column <= 14; ++column)
        put(column, counter(0));
    put(15, Value::Int(utilization));
}

Value LiveObjects::Render(const Value& stored) const
{
    // Works on a copy marked None, so the caller gets a plain value and the stored base never
    // changes.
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
        // Grows by rate per second. Base 100, rate 1450000 and 2500 ms give 100 + 3625000.
        // Multiplying before dividing keeps millisecond precision, and Counter32 wraps at 2^32.
        const std::uint64_t grown = std::uint64_t(stored.integer) + std::uint64_t(stored.rate) * std::uint64_t(ms) / 1000;
        v.integer = std::int64_t(stored.tag == Tag::Counter32 ? grown & 0xFFFFFFFF : grown);
        break;
    }
    case Live::AgentStatistic:
        v.integer = snmp_get_statistic(int(stored.rate));
        break;
    case Live::Clock:
        // Advances by the time since the moment the stored bytes belong to.
        v.bytes = ClockLater(stored.bytes, ms - stored.integer);
        v.integer = 0;
        break;
    case Live::ClockText:
    case Live::BootTimeText: {
        if (!m_store)
            break;
        const auto clock = m_store->find(ClockOid());
        if (clock == m_store->end() || clock->second.live != Live::Clock)
            break;
        // The boot time is the same for every read: the clock less the up time, both of
        // which run at the same pace.
        const std::int64_t since = stored.live == Live::ClockText ? ms - clock->second.integer
                                                                  : -clock->second.integer - kUpTimeAtStartSeconds * 1000;
        // ClockText moves the clock forward to now. BootTimeText moves it back by its reference
        // time and the starting up time.
        v.bytes = ClockAsText(ClockLater(clock->second.bytes, since));
        break;
    }
    case Live::UpTimeText: {
        const std::int64_t seconds = kUpTimeAtStartSeconds + ms / 1000;
        char text[48];
        // For example, 90061 seconds prints "1 days 01:01:01".
        std::snprintf(text, sizeof text, "%lld days %02lld:%02lld:%02lld", static_cast<long long>(seconds / 86400),
                      static_cast<long long>(seconds / 3600 % 24), static_cast<long long>(seconds / 60 % 60),
                      static_cast<long long>(seconds % 60));
        v.bytes = text;
        break;
    }
    case Live::PortLeds: {
        const std::int64_t slot = ms / kActivitySlotMs;
        // Octets at even positions from 2 onward are changed; octet 0 is never touched. Only
        // states whose low seven bits equal 2 change, and their top bit is set while Active holds
        // for that position and slot.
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
