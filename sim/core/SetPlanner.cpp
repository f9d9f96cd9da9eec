#include "SetPlanner.h"

#include <map>

namespace trxsim {

namespace {

constexpr std::int64_t kActive = 1, kNotInService = 2, kNotReady = 3, kCreateAndGo = 4, kCreateAndWait = 5,
                       kDestroy = 6;

struct Target {
    std::size_t index = 0;
    OidVec object;       // scalar or column OID
    const ObjectRule* rule = nullptr;
    bool column = false;
    OidVec entry;        // column: the table entry
    OidVec instance;     // column: the row's instance
};

// Type, length and value checks of one varbind against its rule.
int CheckValue(const ObjectRule& rule, const Value& v)
{
    if (v.tag != rule.tag)
        return SetStatus::WrongType;
    if (v.tag == Tag::IpAddress && v.bytes.size() != 4)
        return SetStatus::WrongLength;
    if ((v.tag == Tag::OctetString || v.tag == Tag::Opaque) && !rule.sizes.Contains(std::int64_t(v.bytes.size())))
        return SetStatus::WrongLength;
    if (rule.access == RuleAccess::RowStatus && (v.integer < kActive || v.integer > kDestroy || v.integer == kNotReady))
        return SetStatus::WrongValue;
    if ((v.tag == Tag::Integer || v.tag == Tag::Gauge32 || v.tag == Tag::Counter32 || v.tag == Tag::TimeTicks)
        && !rule.values.Contains(v.integer))
        return SetStatus::WrongValue;
    return SetStatus::NoError;
}

bool Exists(const ObjectMap& store, const OidVec& key)
{
    return store.find(key) != store.end();
}

// Every stored object of one row: keys ENTRY.COLUMN.INSTANCE.
std::vector<OidVec> RowKeys(const ObjectMap& store, const OidVec& entry, const OidVec& instance)
{
    std::vector<OidVec> keys;
    for (auto it = store.upper_bound(entry); it != store.end() && IsPrefix(entry, it->first);) {
        const OidVec& key = it->first;
        if (key.size() == entry.size() + 1 + instance.size()
            && std::equal(instance.begin(), instance.end(), key.begin() + std::ptrdiff_t(entry.size() + 1))) {
            keys.push_back(key);
        }
        ++it;
    }
    return keys;
}

} // namespace

bool SetPlanner::Build(const std::vector<SetVarBind>& varbinds, SetPlan& plan, SetFailure& failure) const
{
    plan = SetPlan();
    auto fail = [&](std::size_t index, int status) {
        failure.index = index;
        failure.status = status;
        plan = SetPlan();
        return false;
    };

    // Per varbind: may it be written at all, and is the value acceptable.
    std::vector<Target> targets;
    for (std::size_t i = 0; i < varbinds.size(); ++i) {
        const SetVarBind& vb = varbinds[i];
        Target t;
        t.index = i;
        t.rule = m_rules.ForInstance(vb.name, t.object);
        if (!t.rule || !t.rule->Writable())
            return fail(i, SetStatus::NotWritable);
        if (const int status = CheckValue(*t.rule, vb.value))
            return fail(i, status);
        t.entry.assign(t.object.begin(), t.object.end() - 1);
        const EntryRule* entry = m_rules.Entry(t.entry);
        t.column = entry != nullptr;
        if (t.column) {
            t.instance = Suffix(vb.name, t.object.size());
            std::vector<Value> indexValues;
            if (!IndexCodec::Decode(entry->index, t.instance, indexValues))
                return fail(i, SetStatus::NoCreation);
        } else if (vb.name.size() != t.object.size() + 1 || vb.name.back() != 0 || !Exists(m_store, vb.name)) {
            return fail(i, SetStatus::NoCreation);
        }
        targets.push_back(std::move(t));
    }

    // Scalars (and action scalars) one by one.
    for (const Target& t : targets) {
        if (t.column)
            continue;
        const SetVarBind& vb = varbinds[t.index];
        if (const DeviceAction* action = m_actions.Find(vb.name)) {
            if (vb.value.integer == action->idle)
                continue;
            bool acting = false;
            for (std::int64_t v : action->acting)
                acting = acting || v == vb.value.integer;
            if (!acting)
                return fail(t.index, SetStatus::WrongValue);
            bool clears = action->clearsOn.empty();
            for (std::int64_t v : action->clearsOn)
                clears = clears || v == vb.value.integer;
            for (const OidVec& prefix : clears ? action->clears : std::vector<OidVec>()) {
                for (auto it = m_store.lower_bound(prefix); it != m_store.end() && IsPrefix(prefix, it->first); ++it)
                    plan.ops.push_back({it->first, std::nullopt});
            }
            plan.records.push_back(action->name + " " + std::to_string(vb.value.integer));
            continue;
        }
        Value v = vb.value;
        plan.ops.push_back({vb.name, std::move(v)});
    }

    // Table columns, row by row.
    std::map<std::pair<OidVec, OidVec>, std::vector<const Target*>> rows;
    for (const Target& t : targets) {
        if (t.column)
            rows[{t.entry, t.instance}].push_back(&t);
    }
    for (const auto& [row, members] : rows) {
        const auto& [entry, instance] = row;
        const auto columns = m_rules.Columns(entry);
        OidVec statusColumn;
        for (const auto& [oid, rule] : columns) {
            if (rule->access == RuleAccess::RowStatus)
                statusColumn = oid;
        }
        bool rowExists = false;
        if (!statusColumn.empty()) {
            rowExists = Exists(m_store, Concat(statusColumn, instance));
        } else {
            rowExists = !RowKeys(m_store, entry, instance).empty();
        }

        const Target* status = nullptr;
        for (const Target* t : members) {
            if (t->rule->access != RuleAccess::RowStatus)
                continue;
            if (status)
                return fail(t->index, SetStatus::InconsistentValue);
            status = t;
        }
        const std::int64_t statusValue = status ? varbinds[status->index].value.integer : 0;

        if (statusValue == kDestroy) {
            for (const Target* t : members) {
                if (t != status)
                    return fail(status->index, SetStatus::InconsistentValue);
            }
            for (const OidVec& key : RowKeys(m_store, entry, instance))
                plan.ops.push_back({key, std::nullopt});
            continue;
        }
        if (statusValue == kCreateAndGo || statusValue == kCreateAndWait) {
            if (rowExists)
                return fail(status->index, SetStatus::InconsistentValue);
            // A new row holds every column: the PDU's values, its index, defaults.
            std::vector<Value> indexValues;
            IndexCodec::Decode(m_rules.Entry(entry)->index, instance, indexValues);
            for (const auto& [oid, rule] : columns) {
                Value v;
                if (rule->access == RuleAccess::RowStatus) {
                    v = Value::Int(statusValue == kCreateAndGo ? kActive : kNotInService);
                } else if (rule->access == RuleAccess::Index) {
                    if (rule->indexNumber < 1 || std::size_t(rule->indexNumber) > indexValues.size())
                        continue;
                    v = indexValues[std::size_t(rule->indexNumber - 1)];
                    if (rule->tag == Tag::Gauge32 || rule->tag == Tag::Counter32 || rule->tag == Tag::TimeTicks)
                        v.tag = rule->tag;
                } else {
                    v = rule->defaultValue ? *rule->defaultValue : EmptyValue(rule->tag);
                }
                plan.ops.push_back({Concat(oid, instance), std::move(v)});
            }
            for (const Target* t : members) {
                if (t != status)
                    plan.ops.push_back({varbinds[t->index].name, varbinds[t->index].value});
            }
            continue;
        }
        if (!rowExists)
            return fail(status ? status->index : members.front()->index,
                        status ? SetStatus::InconsistentValue : SetStatus::NoCreation);
        for (const Target* t : members) {
            // A column of an existing row without RowStatus must itself exist.
            if (statusColumn.empty() && !Exists(m_store, varbinds[t->index].name))
                return fail(t->index, SetStatus::NoCreation);
            if (t->rule->access == RuleAccess::ReadCreate || t->rule->access == RuleAccess::ReadWrite
                || t->rule->access == RuleAccess::RowStatus) {
                plan.ops.push_back({varbinds[t->index].name, varbinds[t->index].value});
            }
        }
    }
    return true;
}

std::vector<StoreOp> ApplyOps(ObjectMap& store, const std::vector<StoreOp>& ops)
{
    std::vector<StoreOp> undo;
    undo.reserve(ops.size());
    for (const StoreOp& op : ops) {
        const auto it = store.find(op.key);
        undo.push_back({op.key, it == store.end() ? std::nullopt : std::optional<Value>(it->second)});
        if (op.value)
            store[op.key] = *op.value;
        else if (it != store.end())
            store.erase(it);
    }
    return undo;
}

void UndoOps(ObjectMap& store, const std::vector<StoreOp>& undo)
{
    for (auto it = undo.rbegin(); it != undo.rend(); ++it) {
        if (it->value)
            store[it->key] = *it->value;
        else
            store.erase(it->key);
    }
}

} // namespace trxsim
