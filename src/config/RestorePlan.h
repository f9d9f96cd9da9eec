#pragma once

#include "SnapshotCompare.h"
#include "snmp/Engine.h"

#include <QString>
#include <functional>
#include <vector>

class ConfigObjectSet;

// One SET of a restore.
struct RestoreStep {
    enum class Kind { Scalar, CreateRow, FillRow, ActivateRow, SetColumns, DestroyRow };
    Kind kind = Kind::Scalar;
    int table = -1;              // -1 for a scalar
    QString instance;
    std::vector<SnmpVb> vbs;
    QString what;                // "create VLAN > Static VLAN, VLAN 30" for the plan and messages
};

struct RestoreResult {
    bool ok = true;
    int applied = 0;             // steps the device accepted
    QString error;               // the refused object and the device's error
};

namespace RestorePlan {

// The SETs that turn the device (current) into the snapshot (target), in an order a
// device accepts: scalars; rows to create, tables referred to first (createAndGo with
// the writable columns, or createAndWait, columns, active); changed columns, again
// tables referred to first; rows to destroy last, tables that refer first. Rows of a
// table without a status column cannot be created or destroyed: their columns are set,
// or the difference stays.
std::vector<RestoreStep> Plan(const std::vector<SnmpVb>& current, const std::vector<SnmpVb>& target,
                              const ConfigObjectSet& set);

// Counts for the confirmation: objects to set, rows to create, rows to destroy.
struct Summary {
    int objects = 0;
    int creates = 0;
    int destroys = 0;
};
Summary Summarize(const std::vector<RestoreStep>& steps);

// Sends the steps in order and stops at the first refusal. progress(k) after step k.
RestoreResult Apply(const SnmpTarget& writeTarget, const std::vector<RestoreStep>& steps, const ConfigObjectSet& set,
                    const std::function<void(int)>& progress = {});

} // namespace RestorePlan
