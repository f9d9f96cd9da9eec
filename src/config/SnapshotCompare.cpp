/*
 * Compares two configurations given as OID-sorted object lists and turns the differences into
 * text. Compare walks both lists at once like a merge. An object on both sides with a different
 * value becomes Changed, and an object on one side only becomes Added or Removed. The exception is
 * a table row that exists on one side only: all its objects are gathered into a single RowAdded or
 * RowRemoved entry. Describe and Line render one entry with the object set's places, labels and
 * display values, and SameModel checks that two snapshot headers name the same model.
 */
#include "SnapshotCompare.h"

#include "ConfigObjects.h"
#include "snmp/SnmpOid.h"
#include "snmp/tables/TableRegistry.h"

#include <QHash>
#include <QSet>
#include <map>

namespace SnapshotCompare {
namespace {

// Equal only when the type and every stored field match, so the same number under two wire types
// counts as a change.
bool SameValue(const SnmpVb& a, const SnmpVb& b)
{
    return a.Type == b.Type && a.Number == b.Number && a.Octets == b.Octets && a.ObjectId == b.ObjectId;
}

// Key for one row, built from the table index and the instance: table 3 and instance "30" give
// "3|30".
QString RowKey(const ConfigColumn& c, const QString& instance)
{
    return QString::number(c.table) + QLatin1Char('|') + instance;
}

// The rows (table and instance) that a configuration has.
QSet<QString> Rows(const std::vector<SnmpVb>& objects, const ConfigObjectSet& set)
{
    QSet<QString> rows;
    QString instance;
    for (const SnmpVb& vb : objects) {
        const ConfigColumn* c = set.Find(vb.Oid, &instance);
        // Only objects of a table column count; scalars and objects outside the set add no row.
        if (c && c->table >= 0)
            rows.insert(RowKey(*c, instance));
    }
    return rows;
}

} // namespace

std::vector<SnapshotDifference> Compare(const std::vector<SnmpVb>& before, const std::vector<SnmpVb>& after,
                                        const ConfigObjectSet& set)
{
    // The rows of each side are computed up front, so a one-sided object can tell whether its row
    // exists on the other side at all.
    const QSet<QString> rowsBefore = Rows(before, set);
    const QSet<QString> rowsAfter = Rows(after, set);
    std::vector<SnapshotDifference> out;
    QHash<QString, std::size_t> rowDifference;   // row key -> index in out

    // Records an object found on one side only. A table object whose row is missing from the other
    // side joins that row's entry, which is created at the first such object and stays where that
    // object fell in the output. Scalars, objects outside the set, and columns that only one side
    // has in a row both sides share become a plain Added or Removed.
    auto oneSided = [&](const SnmpVb& vb, bool isBefore) {
        SnapshotDifference d;
        QString instance;
        d.column = set.Find(vb.Oid, &instance);
        d.oid = vb.Oid;
        d.instance = instance;
        if (d.column && d.column->table >= 0) {
            const QString key = RowKey(*d.column, instance);
            const bool otherHasRow = isBefore ? rowsAfter.contains(key) : rowsBefore.contains(key);
            if (!otherHasRow) {
                const auto it = rowDifference.constFind(key);
                if (it != rowDifference.constEnd()) {
                    out[*it].row.push_back(vb);
                    return;
                }
                d.kind = isBefore ? SnapshotDifference::Kind::RowRemoved : SnapshotDifference::Kind::RowAdded;
                d.row.push_back(vb);
                rowDifference.insert(key, out.size());
                out.push_back(std::move(d));
                return;
            }
        }
        d.kind = isBefore ? SnapshotDifference::Kind::Removed : SnapshotDifference::Kind::Added;
        (isBefore ? d.before : d.after) = vb;
        out.push_back(std::move(d));
    };

    std::size_t i = 0, j = 0;
    while (i < before.size() || j < after.size()) {
        // Both lists must be sorted by OID. Once one list is used up, every remaining object of
        // the other is one-sided: order -1 means only before has that OID, and 1 means only after
        // has it.
        const int order = i == before.size() ? 1 : j == after.size() ? -1 : CompareOids(before[i].Oid, after[j].Oid);
        if (order < 0) {
            oneSided(before[i++], true);
        } else if (order > 0) {
            oneSided(after[j++], false);
        } else {
            // Equal values produce no entry.
            if (!SameValue(before[i], after[j])) {
                SnapshotDifference d;
                d.kind = SnapshotDifference::Kind::Changed;
                d.column = set.Find(before[i].Oid, &d.instance);
                d.oid = before[i].Oid;
                d.before = before[i];
                d.after = after[j];
                out.push_back(std::move(d));
            }
            ++i;
            ++j;
        }
    }
    return out;
}

// Builds the text for one difference. An object outside the set shows its OID as the label and its
// value as hex octets, or in decimal for a number. For a known object, the place comes from the
// table's description for a table column, or from the column's own for a scalar.
DifferenceText Describe(const SnapshotDifference& d, const ConfigObjectSet& set)
{
    DifferenceText t;
    const QString none = QStringLiteral("(none)");
    if (!d.column) {
        t.place = QStringLiteral("(not a configuration object of this module)");
        t.label = d.oid;
        t.before = d.kind == SnapshotDifference::Kind::Added ? none : QString::fromLatin1(d.before.Octets.toHex());
        t.after = d.kind == SnapshotDifference::Kind::Removed ? none : QString::fromLatin1(d.after.Octets.toHex());
        if (d.before.IsNumber())
            t.before = QString::number(d.before.Number);
        if (d.after.IsNumber())
            t.after = QString::number(d.after.Number);
        return t;
    }
    const ConfigColumn& c = *d.column;
    const DescriptorTableInfo& info = c.table >= 0 ? *set.Tables()[std::size_t(c.table)].info : *c.info;
    t.place = ConfigObjectSet::Place(info);
    t.instance = set.InstanceInWords(c, d.instance);
    switch (d.kind) {
    case SnapshotDifference::Kind::Changed:
        t.label = QString::fromUtf8(c.var->Label).trimmed();
        t.before = ConfigObjectSet::DisplayValue(c, d.before);
        t.after = ConfigObjectSet::DisplayValue(c, d.after);
        break;
    case SnapshotDifference::Kind::Added:
        t.label = QString::fromUtf8(c.var->Label).trimmed();
        t.before = none;
        t.after = ConfigObjectSet::DisplayValue(c, d.after);
        break;
    case SnapshotDifference::Kind::Removed:
        t.label = QString::fromUtf8(c.var->Label).trimmed();
        t.before = ConfigObjectSet::DisplayValue(c, d.before);
        t.after = none;
        break;
    // A row entry lists "Label = value" for each of its columns except the row status column,
    // joined by "; ". That list goes on the side that has the row, and "(no row)" on the other.
    case SnapshotDifference::Kind::RowAdded:
    case SnapshotDifference::Kind::RowRemoved: {
        t.label = QStringLiteral("(row)");
        QStringList values;
        const int rowStatus = set.Tables()[std::size_t(c.table)].rowStatus;
        const ConfigColumn* statusColumn = rowStatus >= 0 ? &set.Columns()[std::size_t(rowStatus)] : nullptr;
        for (const SnmpVb& vb : d.row) {
            const ConfigColumn* col = set.Find(vb.Oid);
            if (col && col != statusColumn)
                values << QString::fromUtf8(col->var->Label).trimmed() + QStringLiteral(" = ") + ConfigObjectSet::DisplayValue(*col, vb);
        }
        const QString summary = QStringLiteral("row: ") + values.join(QStringLiteral("; "));
        const bool added = d.kind == SnapshotDifference::Kind::RowAdded;
        t.before = added ? QStringLiteral("(no row)") : summary;
        t.after = added ? summary : QStringLiteral("(no row)");
        break;
    }
    }
    return t;
}

// One line in the form "place | label | instance: before -> after"; the instance part is left out
// when it is empty.
QString Line(const SnapshotDifference& d, const ConfigObjectSet& set)
{
    const DifferenceText t = Describe(d, set);
    QString line = t.place + QStringLiteral(" | ") + t.label;
    if (!t.instance.isEmpty())
        line += QStringLiteral(" | ") + t.instance;
    return line + QStringLiteral(": ") + t.before + QStringLiteral(" -> ") + t.after;
}

// Compares the model OIDs exactly, as text; the message names both files and their models.
bool SameModel(const SnapshotHeader& a, const SnapshotHeader& b, const QString& nameA, const QString& nameB, QString& error)
{
    if (a.modelOid == b.modelOid)
        return true;
    error = QStringLiteral("%1 is a snapshot of another model (%2) than %3 (%4)").arg(nameA, a.modelOid, nameB, b.modelOid);
    return false;
}

} // namespace SnapshotCompare
