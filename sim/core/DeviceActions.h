#pragma once

#include "Oid.h"
#include "Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace trxsim {

// The device's action scalars: writing a value other than the idle one starts the action
// (saving, restarting, clearing a table) and the scalar reads back its idle value.
struct DeviceAction {
    std::string name;                 // as recorded in the action log
    OidVec oid;                       // the scalar instance (".0")
    std::int64_t idle = 1;
    std::vector<std::int64_t> acting; // values that start the action
    std::vector<OidVec> clears;       // subtrees emptied by the action ...
    std::vector<std::int64_t> clearsOn; // ... when the value is one of these (all acting values if empty)
    // Objects the action sets to a value (a name emptied, a state changed) ...
    struct Assignment {
        OidVec oid;                      // the instance
        Value value;
        std::vector<std::int64_t> on;    // ... when the value is one of these (all acting values if empty)
    };
    std::vector<Assignment> sets;
};

// A table column whose acting values remove the row they are written to (clearing one
// learned entry); its idle value is stored like any other value. With keepsRow the row
// stays and the column reads its idle value again (a test started on one port).
struct RowAction {
    std::string name;                 // as recorded in the action log, with value and instance
    OidVec column;
    std::int64_t idle = 1;
    std::vector<std::int64_t> acting;
    bool keepsRow = false;
};

class DeviceActions {
public:
    // The actions of the TRX-5504L, with vendorArc from the build setting.
    static DeviceActions Standard();

    void Add(DeviceAction action) { m_actions.push_back(std::move(action)); }
    void Add(RowAction action) { m_rowActions.push_back(std::move(action)); }
    const DeviceAction* Find(const OidVec& instance) const;
    const RowAction* FindRowAction(const OidVec& column) const;
    const std::vector<DeviceAction>& All() const { return m_actions; }

private:
    std::vector<DeviceAction> m_actions;
    std::vector<RowAction> m_rowActions;
};

} // namespace trxsim
