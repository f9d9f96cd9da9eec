#pragma once

#include "core/Snmprec.h"

#include <chrono>
#include <vector>

namespace trxsim {

// The objects of the device that change by themselves: the up time, the engine time, the
// front-panel LEDs (activity on linked ports), the traffic counters of linked ports (in
// the interfaces, EtherLike, RMON and bridge tables) and of the IP stack, the SNMP group
// (the agent's own statistics), the RMON history buckets, one more per interval, and the
// device's clock, which starts at the host's local time and runs on from what is set.
class LiveObjects {
public:
    // The device had been up this long when trxsim started: its history is full.
    static constexpr std::int64_t kUpTimeAtStartSeconds = 3 * 86400 + 4 * 3600;

    LiveObjects();

    // Marks the objects of a loaded store that are computed when read, fills the RMON
    // history of its control entries, and adds the SNMP engine group (engine ID, boots,
    // time, maximum message size).
    void Mark(ObjectMap& store, const std::string& engineId, long engineBoots);

    // Keeps the store's history buckets up to date from now on (every second, through the
    // agent's alarms). The store must outlive the agent's loop.
    void Start(ObjectMap& store);
    // Adds the buckets of the intervals that have ended and drops those past each entry's
    // granted number.
    void Advance(ObjectMap& store);

    // The value to serve for a stored one whose `live` is set.
    Value Render(const Value& stored) const;

    std::int64_t ElapsedMs() const;
    // sysUpTime now, in hundredths of a second.
    std::int64_t UpTimeTicks() const;

    // A value written over a running clock runs on from what was written.
    void KeepRunning(Value& written, const Value& stored) const;

    static OidVec LedStatusOid();
    static OidVec ClockOid();

private:
    struct History {
        SubId control = 0;
        SubId ifIndex = 0;
        std::int64_t intervalSeconds = 0;
        std::int64_t granted = 0;
        std::int64_t speed = 0;        // bits per second; 0 for a port that is down
        double loadHundredths = 0;     // mean utilization, hundredths of a percent
        bool faulty = false;           // CRC errors on the data source
        std::int64_t newest = 0;       // the last sample made
    };

    void AddBucket(ObjectMap& store, const History& h, std::int64_t sample) const;

    std::chrono::steady_clock::time_point m_start;
    std::vector<History> m_history;
    ObjectMap* m_store = nullptr;
};

} // namespace trxsim
