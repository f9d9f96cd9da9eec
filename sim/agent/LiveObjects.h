#pragma once

#include "core/Snmprec.h"

#include <chrono>

namespace trxsim {

// The objects of the device that change by themselves: the up time, the engine time, the
// front-panel LEDs (activity on linked ports) and the traffic counters of linked ports.
class LiveObjects {
public:
    LiveObjects();

    // Marks the objects of a loaded store that are computed when read, and adds the
    // SNMP engine group (engine ID, boots, time, maximum message size).
    void Mark(ObjectMap& store, const std::string& engineId, long engineBoots) const;

    // The value to serve for a stored one whose `live` is set.
    Value Render(const Value& stored) const;

    std::int64_t ElapsedMs() const;

    static OidVec LedStatusOid();

private:
    std::chrono::steady_clock::time_point m_start;
};

} // namespace trxsim
