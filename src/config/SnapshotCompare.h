#pragma once

#include "Snapshot.h"

#include <QString>
#include <vector>

class ConfigObjectSet;
struct ConfigColumn;

// One difference between two configurations. A row that only one side has is one
// difference, not one per column.
struct SnapshotDifference {
    enum class Kind { Changed, Added, Removed, RowAdded, RowRemoved };
    Kind kind = Kind::Changed;
    const ConfigColumn* column = nullptr;   // null for an object outside the object set
    QString oid;                            // the object; for a row its first object
    QString instance;                       // the row's instance ("" for a scalar)
    SnmpVb before;                          // Changed, Removed
    SnmpVb after;                           // Changed, Added
    std::vector<SnmpVb> row;                // RowAdded: the row after; RowRemoved: before
};

// What a difference looks like in the window and on the command line.
struct DifferenceText {
    QString place;      // menu path or window caption
    QString label;      // the object's label; for a row the table's
    QString instance;   // "VLAN 30", "port 5"
    QString before;     // display form; "(none)" where a side has no value
    QString after;
};

namespace SnapshotCompare {

// before: a snapshot; after: the device now, or a later snapshot. Sorted by OID.
std::vector<SnapshotDifference> Compare(const std::vector<SnmpVb>& before, const std::vector<SnmpVb>& after,
                                        const ConfigObjectSet& set);

DifferenceText Describe(const SnapshotDifference& d, const ConfigObjectSet& set);
// "PLACE | LABEL | INSTANCE: BEFORE -> AFTER", one line.
QString Line(const SnapshotDifference& d, const ConfigObjectSet& set);

// Both snapshots are of the same model; else false with a message.
bool SameModel(const SnapshotHeader& a, const SnapshotHeader& b, const QString& nameA, const QString& nameB, QString& error);

} // namespace SnapshotCompare
