/*
 * Turns the differences between a current and a target snapshot into an ordered list of SET steps,
 * counts them for a summary, and sends them one by one. Plan puts scalar sets first, then row
 * creations, column changes and row destructions. Creations and changes run in rising table rank
 * and destructions in falling rank, so referred-to rows exist before, and outlive, the rows that
 * refer to them. Apply stops at the first refused step and reports where it stopped.
 */
#include "RestorePlan.h"

#include "ConfigObjects.h"
#include "SnapshotReader.h"
#include "snmp/SnmpOid.h"
#include "snmp/tables/TableRegistry.h"

#include <algorithm>
#include <map>

namespace RestorePlan {
namespace {

constexpr int kActive = 1;
constexpr int kNotInService = 2;
constexpr int kCreateAndGo = 4;
constexpr int kCreateAndWait = 5;
constexpr int kDestroy = 6;

// One RowStatus SET for a row: the table's status column OID plus the instance, as an Integer. The
// table must have a status column.
SnmpVb Status(const ConfigObjectSet& set, const ConfigTable& t, const QString& instance, int value)
{
    SnmpVb vb;
    vb.Oid = set.Columns()[std::size_t(t.rowStatus)].oid + QLatin1Char('.') + instance;
    vb.Type = WireType::Integer;
    vb.Number = std::uint64_t(value);
    return vb;
}

QString Where(const ConfigObjectSet& set, const ConfigTable& t, const ConfigColumn& c, const QString& instance)
{
    return ConfigObjectSet::Place(*t.info) + QStringLiteral(", ") + set.InstanceInWords(c, instance);
}

struct Ordered {
    int rank;
    QString oid;
    RestoreStep step;
};

// The sort is stable, by rank and then OID. A row's create, fill and activate steps share both
// keys, so they keep the order in which they were added.
void SortBy(std::vector<Ordered>& steps, bool rankDescending)
{
    std::stable_sort(steps.begin(), steps.end(), [rankDescending](const Ordered& a, const Ordered& b) {
        if (a.rank != b.rank)
            return rankDescending ? a.rank > b.rank : a.rank < b.rank;
        return CompareOids(a.oid, b.oid) < 0;
    });
}

} // namespace

std::vector<RestoreStep> Plan(const std::vector<SnmpVb>& current, const std::vector<SnmpVb>& target,
                              const ConfigObjectSet& set)
{
    std::vector<RestoreStep> scalars;
    std::vector<Ordered> creates, destroys;
    // Collects one SetColumns step per row, keyed by table and instance, holding every changed
    // column of that row.
    std::map<std::pair<int, QString>, Ordered> columnSets;   // (table, instance)

    for (const SnapshotDifference& d : SnapshotCompare::Compare(current, target, set)) {
        // Differences outside the object set carry no column.
        if (!d.column)
            continue;   // not ours to write
        const ConfigColumn& c = *d.column;
        using Kind = SnapshotDifference::Kind;
        if (c.table < 0) {
            // A scalar missing from the target (Removed) is left as the device has it.
            if (d.kind == Kind::Changed || d.kind == Kind::Added) {
                RestoreStep s;
                s.kind = RestoreStep::Kind::Scalar;
                s.vbs = {d.after};
                s.what = QStringLiteral("set %1 | %2").arg(ConfigObjectSet::Place(*c.info), QString::fromUtf8(c.var->Label).trimmed());
                scalars.push_back(std::move(s));
            }
            continue;
        }
        const ConfigTable& t = set.Tables()[std::size_t(c.table)];
        if (d.kind == Kind::RowAdded) {
            std::vector<SnmpVb> columns;
            int status = kActive;
            // The target's status value is kept apart from the columns and defaults to active. It
            // only decides activation for createAndWait tables; otherwise the plan writes its own
            // status.
            for (const SnmpVb& vb : d.row) {
                const ConfigColumn* col = set.Find(vb.Oid);
                if (t.rowStatus >= 0 && col == &set.Columns()[std::size_t(t.rowStatus)])
                    status = vb.Int32();
                else
                    columns.push_back(vb);
            }
            RestoreStep s;
            s.table = c.table;
            s.instance = d.instance;
            s.what = QStringLiteral("create ") + Where(set, t, c, d.instance);
            // Without a RowStatus column, the row is created by setting its columns alone.
            if (t.rowStatus < 0) {
                s.kind = RestoreStep::Kind::CreateRow;
                s.vbs = columns;
                creates.push_back({t.rank, d.oid, s});
            } else if (!t.createAndWait) {
                s.kind = RestoreStep::Kind::CreateRow;
                s.vbs = columns;
                s.vbs.push_back(Status(set, t, d.instance, kCreateAndGo));
                creates.push_back({t.rank, d.oid, s});
            } else {
                // The row is made, filled, then switched on: three SETs in this order.
                s.kind = RestoreStep::Kind::CreateRow;
                s.vbs = {Status(set, t, d.instance, kCreateAndWait)};
                creates.push_back({t.rank, d.oid, s});
                s.vbs = columns;
                s.kind = RestoreStep::Kind::FillRow;
                s.what = QStringLiteral("fill ") + Where(set, t, c, d.instance);
                creates.push_back({t.rank, d.oid, s});
                // A row whose target status is anything other than active, such as notInService,
                // is made and filled but not switched on.
                if (status == kActive) {
                    s.vbs = {Status(set, t, d.instance, kActive)};
                    s.kind = RestoreStep::Kind::ActivateRow;
                    s.what = QStringLiteral("activate ") + Where(set, t, c, d.instance);
                    creates.push_back({t.rank, d.oid, s});
                }
            }
            continue;
        }
        if (d.kind == Kind::RowRemoved) {
            if (t.rowStatus < 0)
                continue;   // the table's rows are the device's own
            RestoreStep s;
            s.kind = RestoreStep::Kind::DestroyRow;
            s.table = c.table;
            s.instance = d.instance;
            s.vbs = {Status(set, t, d.instance, kDestroy)};
            s.what = QStringLiteral("destroy ") + Where(set, t, c, d.instance);
            destroys.push_back({t.rank, d.oid, s});
            continue;
        }
        if (d.kind == Kind::Removed)
            continue;   // the snapshot says nothing about it
        // The status column itself is written only as active or notInService.
        if (t.rowStatus >= 0 && &c == &set.Columns()[std::size_t(t.rowStatus)]
            && d.after.Int32() != kActive && d.after.Int32() != kNotInService)
            continue;   // a status that only the device itself gives
        // try_emplace returns the row's existing step, or a new one that is filled in once, on
        // first sight.
        auto [it, added] = columnSets.try_emplace({c.table, d.instance});
        Ordered& o = it->second;
        if (added) {
            o.rank = t.rank;
            o.oid = d.oid;
            o.step.kind = RestoreStep::Kind::SetColumns;
            o.step.table = c.table;
            o.step.instance = d.instance;
        }
        o.step.vbs.push_back(d.after);
    }

    std::vector<Ordered> sets;
    // Each row's text names the labels of the columns it sets. The column of its first value
    // supplies the instance words.
    for (auto& [key, o] : columnSets) {
        QStringList labels;
        for (const SnmpVb& vb : o.step.vbs) {
            if (const ConfigColumn* col = set.Find(vb.Oid))
                labels << QString::fromUtf8(col->var->Label).trimmed();
        }
        const ConfigTable& t = set.Tables()[std::size_t(key.first)];
        o.step.what = QStringLiteral("set ") + Where(set, t, *set.Find(o.step.vbs.front().Oid), key.second)
            + QStringLiteral(": ") + labels.join(QStringLiteral(", "));
        sets.push_back(std::move(o));
    }
    SortBy(creates, false);
    SortBy(sets, false);
    SortBy(destroys, true);

    std::vector<RestoreStep> steps = std::move(scalars);
    // Final order: scalars in the order found, then creates, sets and destroys.
    for (auto* list : {&creates, &sets, &destroys}) {
        for (Ordered& o : *list)
            steps.push_back(std::move(o.step));
    }
    return steps;
}

Summary Summarize(const std::vector<RestoreStep>& steps)
{
    Summary s;
    // Each created or destroyed row counts once, since fill and activate steps add nothing. Every
    // binding of a scalar or column step counts as one object.
    for (const RestoreStep& step : steps) {
        switch (step.kind) {
        case RestoreStep::Kind::CreateRow: ++s.creates; break;
        case RestoreStep::Kind::DestroyRow: ++s.destroys; break;
        case RestoreStep::Kind::Scalar:
        case RestoreStep::Kind::SetColumns: s.objects += int(step.vbs.size()); break;
        case RestoreStep::Kind::FillRow:
        case RestoreStep::Kind::ActivateRow: break;
        }
    }
    return s;
}

RestoreResult Apply(const SnmpTarget& writeTarget, const std::vector<RestoreStep>& steps, const ConfigObjectSet& set,
                    const std::function<void(int)>& progress)
{
    RestoreResult result;
    for (const RestoreStep& step : steps) {
        SnmpResponse r;
        // Each step is one synchronous SET carrying all its bindings, so a row's columns go in a
        // single request.
        SnmpEngine::SendSync(writeTarget, SnmpPduKind::Set, step.vbs, r);
        if (r.Result != 0) {
            // The error index is 1-based into the step's bindings. Zero or an out-of-range value
            // blames the first binding.
            const std::size_t k = r.ErrorIndex >= 1 && std::size_t(r.ErrorIndex) <= step.vbs.size() ? std::size_t(r.ErrorIndex - 1) : 0;
            const SnmpVb& vb = step.vbs[k];
            QString instance;
            QString object = vb.Oid;
            if (const ConfigColumn* c = set.Find(vb.Oid, &instance)) {
                // Names the object by the place of its table (a scalar uses its own descriptor
                // table), then its label, the row in words when there is one, and the OID.
                const DescriptorTableInfo& info = c->table >= 0 ? *set.Tables()[std::size_t(c->table)].info : *c->info;
                object = ConfigObjectSet::Place(info) + QStringLiteral(" | ") + QString::fromUtf8(c->var->Label).trimmed();
                const QString words = set.InstanceInWords(*c, instance);
                if (!words.isEmpty())
                    object += QStringLiteral(" | ") + words;
                object += QStringLiteral(" (") + vb.Oid + QLatin1Char(')');
            }
            result.ok = false;
            // The applied count includes only the steps that succeeded before this one; progress
            // is never called for the refused step.
            result.error = QStringLiteral("The device refused %1 (%2): %3. Applied %4 of %5 steps.")
                               .arg(object, step.what, ResultText(r.Result))
                               .arg(result.applied)
                               .arg(steps.size());
            return result;
        }
        ++result.applied;
        if (progress)
            progress(result.applied);
    }
    return result;
}

} // namespace RestorePlan
