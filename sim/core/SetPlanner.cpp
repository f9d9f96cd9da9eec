#include "SetPlanner.h"

#include <algorithm>
#include <map>
#include <set>

namespace trxsim {

namespace {

// The status of a static entry that removes it.
constexpr std::int64_t kInvalid = 2;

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

namespace {

bool OneOf(std::int64_t value, const std::vector<std::int64_t>& values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Builds one plan; every step returns a failure or NoError.
class PlanBuilder {
public:
    PlanBuilder(const ObjectMap& store, const ProfileRules& rules, const DeviceActions& actions,
                const std::vector<SetVarBind>& varbinds, SetPlan& plan)
        : m_store(store), m_rules(rules), m_actions(actions), m_varbinds(varbinds), m_plan(plan) {}

    SetFailure Build()
    {
        std::vector<Target> targets;
        for (std::size_t i = 0; i < m_varbinds.size(); ++i) {
            Target t;
            if (const int status = Check(i, t))
                return {i, status};
            targets.push_back(std::move(t));
        }
        for (const Target& t : targets) {
            if (!KeepsOrder(t))
                return {t.index, SetStatus::InconsistentValue};
        }
        std::map<Row, std::vector<const Target*>> rows;
        for (const Target& t : targets) {
            if (t.column) {
                rows[{t.entry, t.instance}].push_back(&t);
            } else if (const int status = PlanScalar(t)) {
                return {t.index, status};
            }
        }
        // The rows of a table that follows another are planned once that table's rows are:
        // whether the row they follow is made or goes decides theirs.
        for (const bool followers : {false, true}) {
            for (const auto& [row, members] : rows) {
                if (Follows(row.first).empty() == followers)
                    continue;
                const SetFailure f = PlanRow(row.first, row.second, members);
                if (f.status)
                    return f;
            }
        }
        PlanFollowingRows(rows);
        return CheckReferences(targets);
    }

private:
    using Row = std::pair<OidVec, OidVec>;   // entry, instance

    const OidVec& Follows(const OidVec& entry) const
    {
        static const OidVec none;
        const EntryRule* rule = m_rules.Entry(entry);
        return rule ? rule->follows : none;
    }

    // Whether the store holds the row (by its RowStatus column where it has one).
    bool RowInStore(const OidVec& entry, const OidVec& instance) const
    {
        for (const auto& [oid, rule] : m_rules.Columns(entry)) {
            if (rule->access == RuleAccess::RowStatus)
                return Exists(m_store, Concat(oid, instance));
        }
        return !RowKeys(m_store, entry, instance).empty();
    }

    // Whether the row stays or comes with this SET (only meaningful once its table's rows
    // are planned).
    bool RowAfterSet(const OidVec& entry, const OidVec& instance) const
    {
        const Row row{entry, instance};
        return m_created.count(row) || (RowInStore(entry, instance) && !m_removed.count(row));
    }

    // Rows that follow a row this SET made get theirs with the defaults, unless the SET
    // wrote them itself; rows that follow a row this SET removed go with it.
    void PlanFollowingRows(const std::map<Row, std::vector<const Target*>>& written)
    {
        for (const Row& made : m_created) {
            for (const OidVec& follower : m_rules.Followers(made.first)) {
                if (!written.count({follower, made.second}) && !RowInStore(follower, made.second))
                    PlanNewRow(follower, made.second, m_rules.Columns(follower), kActive);
            }
        }
        for (const Row& gone : m_removed) {
            for (const OidVec& follower : m_rules.Followers(gone.first)) {
                for (const OidVec& key : RowKeys(m_store, follower, gone.second))
                    m_plan.ops.push_back({key, std::nullopt});
            }
        }
    }

    // May the varbind be written at all, and is its value acceptable (in the order of
    // the protocol's checks: writable, type, length, value, creatable).
    int Check(std::size_t i, Target& t) const
    {
        const SetVarBind& vb = m_varbinds[i];
        t.index = i;
        t.rule = m_rules.ForInstance(vb.name, t.object);
        if (!t.rule || !t.rule->Writable())
            return SetStatus::NotWritable;
        if (const int status = CheckValue(*t.rule, vb.value))
            return status;
        t.entry.assign(t.object.begin(), t.object.end() - 1);
        const EntryRule* entry = m_rules.Entry(t.entry);
        t.column = entry != nullptr;
        if (t.column) {
            t.instance = Suffix(vb.name, t.object.size());
            std::vector<Value> indexValues;
            return IndexCodec::Decode(entry->index, t.instance, indexValues) ? SetStatus::NoError : SetStatus::NoCreation;
        }
        const bool scalarInstance = vb.name.size() == t.object.size() + 1 && vb.name.back() == 0;
        return scalarInstance && Exists(m_store, vb.name) ? SetStatus::NoError : SetStatus::NoCreation;
    }

    // The value as this SET leaves the object at `key`: the SET's own, else the stored one.
    const Value* Resulting(const OidVec& key) const
    {
        for (const SetVarBind& vb : m_varbinds) {
            if (vb.name == key)
                return &vb.value;
        }
        const auto it = m_store.find(key);
        return it == m_store.end() ? nullptr : &it->second;
    }

    // A value that must stay below or above another object's (of the same instance).
    bool KeepsOrder(const Target& t) const
    {
        const OidVec instance = Suffix(m_varbinds[t.index].name, t.object.size());
        const std::int64_t value = m_varbinds[t.index].value.integer;
        if (!t.rule->below.empty()) {
            const Value* other = Resulting(Concat(t.rule->below, instance));
            if (other && !(value < other->integer))
                return false;
        }
        if (!t.rule->above.empty()) {
            const Value* other = Resulting(Concat(t.rule->above, instance));
            if (other && !(value > other->integer))
                return false;
        }
        return true;
    }

    // A scalar takes the value; an action scalar acts instead and keeps its idle value.
    int PlanScalar(const Target& t)
    {
        const SetVarBind& vb = m_varbinds[t.index];
        const DeviceAction* action = m_actions.Find(vb.name);
        if (!action) {
            m_plan.ops.push_back({vb.name, vb.value});
            return SetStatus::NoError;
        }
        const std::int64_t value = vb.value.integer;
        if (value == action->idle)
            return SetStatus::NoError;
        if (!OneOf(value, action->acting))
            return SetStatus::WrongValue;
        if (action->clearsOn.empty() || OneOf(value, action->clearsOn)) {
            for (const OidVec& prefix : action->clears) {
                for (auto it = m_store.lower_bound(prefix); it != m_store.end() && IsPrefix(prefix, it->first); ++it)
                    m_plan.ops.push_back({it->first, std::nullopt});
            }
        }
        for (const DeviceAction::Assignment& set : action->sets) {
            if (set.on.empty() || OneOf(value, set.on))
                m_plan.ops.push_back({set.oid, set.value});
        }
        m_plan.records.push_back(action->name + " " + std::to_string(value));
        return SetStatus::NoError;
    }

    // Rows and values that name other rows (row-of, within) still find them after the SET,
    // and no row goes while something names it.
    SetFailure CheckReferences(const std::vector<Target>& targets) const
    {
        for (const Target& t : targets) {
            const std::int64_t value = m_varbinds[t.index].value.integer;
            if (!t.rule->rowOf.empty() && (value < 0 || !RowAfterSet(t.rule->rowOf, {SubId(value)})))
                return {t.index, SetStatus::InconsistentValue};
        }
        for (const Row& made : m_created) {
            const EntryRule* rule = m_rules.Entry(made.first);
            if (!rule || rule->within.empty())
                continue;
            if (!RowAfterSet(rule->within, OuterInstance(rule->within, made.second)))
                return {RowIndex(made), SetStatus::InconsistentValue};
        }
        for (const Row& gone : m_removed) {
            if (m_created.count(gone))
                continue;
            for (const auto& [entry, rule] : m_rules.Entries()) {
                if (rule.within != gone.first)
                    continue;
                for (const auto& [column, columnRule] : m_rules.Columns(entry)) {
                    const OidVec prefix = Concat(column, gone.second);
                    for (auto it = m_store.lower_bound(prefix); it != m_store.end() && IsPrefix(prefix, it->first); ++it) {
                        if (RowAfterSet(entry, Suffix(it->first, column.size())))
                            return {RowIndex(gone), SetStatus::InconsistentValue};
                    }
                    break;
                }
            }
            if (gone.second.size() != 1)
                continue;
            for (const auto& [object, rule] : m_rules.Objects()) {
                if (rule.rowOf != gone.first)
                    continue;
                for (auto it = m_store.lower_bound(object); it != m_store.end() && IsPrefix(object, it->first); ++it) {
                    const Value* v = Resulting(it->first);
                    if (v && v->integer == std::int64_t(gone.second.front()))
                        return {RowIndex(gone), SetStatus::InconsistentValue};
                }
            }
        }
        return {};
    }

    // The instance of the row of `outer` that an instance of a table within it begins with.
    OidVec OuterInstance(const OidVec& outer, const OidVec& instance) const
    {
        const EntryRule* rule = m_rules.Entry(outer);
        const std::size_t n = std::min(instance.size(), rule ? rule->index.size() : std::size_t(1));
        return OidVec(instance.begin(), instance.begin() + std::ptrdiff_t(n));
    }

    std::size_t RowIndex(const Row& row) const
    {
        const auto it = m_rowIndex.find(row);
        return it == m_rowIndex.end() ? 0 : it->second;
    }

    SetFailure PlanRow(const OidVec& entry, const OidVec& instance, const std::vector<const Target*>& members)
    {
        m_rowIndex[{entry, instance}] = members.front()->index;
        const auto columns = m_rules.Columns(entry);
        OidVec statusColumn;
        bool entryStatus = false;
        for (const auto& [oid, rule] : columns) {
            if (rule->access == RuleAccess::RowStatus)
                statusColumn = oid;
            entryStatus = entryStatus || rule->access == RuleAccess::EntryStatus;
        }
        bool rowExists = RowInStore(entry, instance);
        // A row that follows another is there as soon as the row it follows is.
        bool madeNow = false;
        const OidVec& leader = Follows(entry);
        if (!rowExists && !leader.empty() && RowAfterSet(leader, instance)) {
            PlanNewRow(entry, instance, columns, kActive);
            rowExists = madeNow = true;
        }
        const Target* status = nullptr;
        const Target* addDelete = nullptr;
        for (const Target* t : members) {
            const Target** slot = t->rule->access == RuleAccess::RowStatus   ? &status
                                  : t->rule->access == RuleAccess::AddDelete ? &addDelete
                                                                             : nullptr;
            if (!slot)
                continue;
            if (*slot)
                return {t->index, SetStatus::InconsistentValue};
            *slot = t;
        }
        const std::int64_t statusValue = status ? m_varbinds[status->index].value.integer : 0;
        if (entryStatus)
            return PlanEntryStatus(entry, instance, columns, members, rowExists);
        if (addDelete)
            return PlanAddDelete(entry, instance, columns, members, *addDelete, rowExists);
        const SetFailure cleared = PlanRowAction(entry, instance, members, rowExists);
        if (cleared.status != kNoRowAction)
            return cleared;

        if (statusValue == kDestroy) {
            // Destroy stands alone, unless the table lets it carry columns (which go with
            // the row); a row that is not there is destroyed already.
            if (members.size() > 1 && !m_rules.Entry(entry)->destroyWithColumns)
                return {status->index, SetStatus::InconsistentValue};
            for (const OidVec& key : RowKeys(m_store, entry, instance))
                m_plan.ops.push_back({key, std::nullopt});
            m_removed.insert({entry, instance});
            return {};
        }
        if (statusValue == kCreateAndGo || statusValue == kCreateAndWait) {
            if (rowExists)
                return {status->index, SetStatus::InconsistentValue};
            PlanNewRow(entry, instance, columns, statusValue == kCreateAndGo ? kActive : kNotInService);
            m_created.insert({entry, instance});
            for (const Target* t : members) {
                if (t != status)
                    m_plan.ops.push_back({m_varbinds[t->index].name, m_varbinds[t->index].value});
            }
            return {};
        }
        if (!rowExists) {
            return status ? SetFailure {status->index, SetStatus::InconsistentValue}
                          : SetFailure {members.front()->index, SetStatus::NoCreation};
        }
        for (const Target* t : members) {
            // Without RowStatus, a table's objects can be changed but never created.
            if (statusColumn.empty() && !madeNow && !Exists(m_store, m_varbinds[t->index].name))
                return {t->index, SetStatus::NoCreation};
            // An action that keeps its row stores nothing: the column reads idle again.
            if (!m_actionTargets.count(t->index))
                m_plan.ops.push_back({m_varbinds[t->index].name, m_varbinds[t->index].value});
        }
        return {};
    }

    // A table without RowStatus whose state column adds (1) or deletes (2) the row: add
    // makes a missing row with the columns of the same SET, delete removes the row.
    SetFailure PlanAddDelete(const OidVec& entry, const OidVec& instance,
                             const std::vector<std::pair<OidVec, const ObjectRule*>>& columns,
                             const std::vector<const Target*>& members, const Target& state, bool rowExists)
    {
        const std::int64_t value = m_varbinds[state.index].value.integer;
        if (value == 2) {
            for (const OidVec& key : RowKeys(m_store, entry, instance))
                m_plan.ops.push_back({key, std::nullopt});
            m_removed.insert({entry, instance});
            return {};
        }
        if (value != 1)
            return {state.index, SetStatus::WrongValue};
        if (!rowExists) {
            PlanNewRow(entry, instance, columns, kActive);
            m_created.insert({entry, instance});
        }
        for (const Target* t : members)
            m_plan.ops.push_back({m_varbinds[t->index].name, m_varbinds[t->index].value});
        return {};
    }

    // A table whose status column works as the bridge's static tables' does: invalid (2)
    // removes the entry with whatever else the SET says of it; any other write changes the
    // entry, and makes it first when it is absent (its status from the SET, else the
    // column's default).
    SetFailure PlanEntryStatus(const OidVec& entry, const OidVec& instance,
                               const std::vector<std::pair<OidVec, const ObjectRule*>>& columns,
                               const std::vector<const Target*>& members, bool rowExists)
    {
        const Target* status = nullptr;
        for (const Target* t : members) {
            if (t->rule->access != RuleAccess::EntryStatus)
                continue;
            if (status)
                return {t->index, SetStatus::InconsistentValue};
            status = t;
        }
        if (status && m_varbinds[status->index].value.integer == kInvalid) {
            for (const OidVec& key : RowKeys(m_store, entry, instance))
                m_plan.ops.push_back({key, std::nullopt});
            m_removed.insert({entry, instance});
            return {};
        }
        if (!rowExists) {
            PlanNewRow(entry, instance, columns, 0);
            m_created.insert({entry, instance});
        }
        for (const Target* t : members)
            m_plan.ops.push_back({m_varbinds[t->index].name, m_varbinds[t->index].value});
        return {};
    }

    // A row action among the varbinds removes the row (and ends its planning); kNoRowAction
    // when there is none.
    static constexpr int kNoRowAction = -1;
    SetFailure PlanRowAction(const OidVec& entry, const OidVec& instance, const std::vector<const Target*>& members,
                             bool rowExists)
    {
        for (const Target* t : members) {
            const RowAction* action = m_actions.FindRowAction(t->object);
            const std::int64_t value = m_varbinds[t->index].value.integer;
            if (!action || value == action->idle)
                continue;
            if (!OneOf(value, action->acting))
                return {t->index, SetStatus::WrongValue};
            if (!rowExists)
                return {t->index, SetStatus::NoCreation};
            if (action->keepsRow) {
                // The column keeps its idle value; the rest of the row is planned as usual.
                m_actionTargets.insert(t->index);
                m_plan.records.push_back(action->name + " " + std::to_string(value) + " " + OidText(instance));
                continue;
            }
            for (const OidVec& key : RowKeys(m_store, entry, instance))
                m_plan.ops.push_back({key, std::nullopt});
            m_removed.insert({entry, instance});
            m_plan.records.push_back(action->name + " " + std::to_string(value) + " " + OidText(instance));
            return {};
        }
        return {0, kNoRowAction};
    }

    // Every column of a new row: its index columns from the instance, the status, defaults.
    void PlanNewRow(const OidVec& entry, const OidVec& instance,
                    const std::vector<std::pair<OidVec, const ObjectRule*>>& columns, std::int64_t status)
    {
        std::vector<Value> indexValues;
        IndexCodec::Decode(m_rules.Entry(entry)->index, instance, indexValues);
        for (const auto& [oid, rule] : columns) {
            Value v;
            if (rule->access == RuleAccess::RowStatus) {
                v = Value::Int(status);
            } else if (rule->access == RuleAccess::Index) {
                if (rule->indexNumber < 1 || std::size_t(rule->indexNumber) > indexValues.size())
                    continue;
                v = indexValues[std::size_t(rule->indexNumber - 1)];
                if (v.tag == Tag::Integer)
                    v.tag = rule->tag;
            } else {
                v = rule->defaultValue ? *rule->defaultValue : EmptyValue(rule->tag);
            }
            m_plan.ops.push_back({Concat(oid, instance), std::move(v)});
        }
    }

    const ObjectMap& m_store;
    const ProfileRules& m_rules;
    const DeviceActions& m_actions;
    const std::vector<SetVarBind>& m_varbinds;
    SetPlan& m_plan;
    std::set<Row> m_created;   // rows this SET makes
    std::set<Row> m_removed;   // rows this SET removes
    std::set<std::size_t> m_actionTargets;   // varbinds that started an action and store nothing
    std::map<Row, std::size_t> m_rowIndex;   // a varbind of each row the SET writes
};

} // namespace

bool SetPlanner::Build(const std::vector<SetVarBind>& varbinds, SetPlan& plan, SetFailure& failure) const
{
    plan = SetPlan();
    failure = PlanBuilder(m_store, m_rules, m_actions, varbinds, plan).Build();
    if (failure.status == SetStatus::NoError)
        return true;
    plan = SetPlan();
    return false;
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
