/*
 * Derives the dot1qVlanCurrentTable side effects of a SET from the static-table changes already in
 * a plan. Each VLAN whose static row the plan touches is checked against the store as the plan
 * would leave it, through After. A VLAN not active afterwards loses its running row, and an active
 * one gets its running row written again. Running rows are keyed by time mark 0 and the VLAN ID,
 * and the counter updates are appended after the row changes.
 */
#include "CurrentVlans.h"

#include <map>
#include <optional>
#include <set>

namespace trxsim {

namespace {

const OidVec kStatic = {1, 3, 6, 1, 2, 1, 17, 7, 1, 4, 3, 1};
const OidVec kCurrent = {1, 3, 6, 1, 2, 1, 17, 7, 1, 4, 2, 1};
const OidVec kNumVlans = {1, 3, 6, 1, 2, 1, 17, 7, 1, 1, 4, 0};
const OidVec kNumDeletes = {1, 3, 6, 1, 2, 1, 17, 7, 1, 4, 1, 0};

// Column numbers of the static and current entries; CurrentColumn runs from 1 to 7, which the
// delete loop walks.
enum StaticColumn : SubId { kEgress = 2, kUntagged = 4, kRowStatus = 5 };
enum CurrentColumn : SubId { kTimeMark = 1, kIndex, kFdbId, kCurrentEgress, kCurrentUntagged, kStatus, kCreationTime };
constexpr std::int64_t kActive = 1;
constexpr std::int64_t kPermanent = 2;

OidVec Key(const OidVec& entry, SubId column, const OidVec& instance)
{
    return Concat(Concat(entry, {column}), instance);
}

// The store as the plan leaves it, for the keys the plan names.
class After {
public:
    // Ops are applied in plan order, so a later op on the same key replaces an earlier one here; a
    // nullopt value is a deletion.
    After(const ObjectMap& store, const SetPlan& plan) : m_store(store)
    {
        for (const StoreOp& op : plan.ops)
            m_changed[op.key] = op.value;
    }
    std::optional<Value> Find(const OidVec& key) const
    {
        // A key the plan deletes is found here with nullopt, so it hides the stored value instead
        // of falling through to the store.
        if (const auto it = m_changed.find(key); it != m_changed.end())
            return it->second;
        if (const auto it = m_store.find(key); it != m_store.end())
            return it->second;
        return std::nullopt;
    }

private:
    const ObjectMap& m_store;
    std::map<OidVec, std::optional<Value>, OidLess> m_changed;
};

} // namespace

void AddCurrentVlanChanges(const ObjectMap& store, SetPlan& plan, std::int64_t upTimeTicks)
{
    std::set<SubId> vlans;
    for (const StoreOp& op : plan.ops) {
        // Column plus one VLAN index: an op on column 5 of VLAN 10 has the static entry, then 5,
        // then 10, and adds 10. Any column of the row counts.
        if (op.key.size() == kStatic.size() + 2 && IsPrefix(kStatic, op.key))
            vlans.insert(op.key.back());
    }
    if (vlans.empty())
        return;
    const After after(store, plan);
    std::int64_t count = 0;
    // The row count starts from the store before the plan, one per status entry, and is then
    // adjusted VLAN by VLAN.
    for (auto it = store.lower_bound(Concat(kCurrent, {kStatus})); it != store.end()
         && IsPrefix(Concat(kCurrent, {kStatus}), it->first); ++it)
        ++count;
    std::int64_t deletes = 0;
    std::vector<StoreOp> changes;
    for (const SubId vlan : vlans) {
        const OidVec current = {0, vlan};
        const bool running = store.count(Key(kCurrent, kStatus, current)) > 0;
        const std::optional<Value> status = after.Find(Key(kStatic, kRowStatus, {vlan}));
        // A row that is gone or holds any status other than active does not run; only a VLAN that
        // was running needs its seven current columns deleted.
        if (!status || status->integer != kActive) {
            if (!running)
                continue;
            for (SubId column = kTimeMark; column <= kCreationTime; ++column)
                changes.push_back({Key(kCurrent, column, current), std::nullopt});
            --count;
            ++deletes;
            continue;
        }
        const auto ports = [&](SubId column) {
            // A port list the row lacks is copied as an empty octet string.
            return after.Find(Key(kStatic, column, {vlan})).value_or(Value::Octets(""));
        };
        changes.push_back({Key(kCurrent, kTimeMark, current), Value::Int(0, Tag::TimeTicks)});
        changes.push_back({Key(kCurrent, kIndex, current), Value::Int(std::int64_t(vlan), Tag::Gauge32)});
        changes.push_back({Key(kCurrent, kFdbId, current), Value::Int(std::int64_t(vlan), Tag::Gauge32)});
        changes.push_back({Key(kCurrent, kCurrentEgress, current), ports(kEgress)});
        changes.push_back({Key(kCurrent, kCurrentUntagged, current), ports(kUntagged)});
        changes.push_back({Key(kCurrent, kStatus, current), Value::Int(kPermanent)});
        // The creation time and the row count change only for a VLAN that starts running; one
        // already running keeps its creation time.
        if (!running) {
            changes.push_back({Key(kCurrent, kCreationTime, current), Value::Int(upTimeTicks, Tag::TimeTicks)});
            ++count;
        }
    }
    // Nothing is added when no touched VLAN was running or is active; the counters are then left
    // alone.
    if (changes.empty())
        return;
    plan.ops.insert(plan.ops.end(), changes.begin(), changes.end());
    plan.ops.push_back({kNumVlans, Value::Int(count, Tag::Gauge32)});
    if (deletes > 0) {
        const auto it = store.find(kNumDeletes);
        const std::int64_t before = it == store.end() ? 0 : it->second.integer;
        // Counter32 wraps: a stored 4294967295 plus one delete gives 0.
        plan.ops.push_back({kNumDeletes, Value::Int((before + deletes) & 0xFFFFFFFF, Tag::Counter32)});
    }
}

} // namespace trxsim
