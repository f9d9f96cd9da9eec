#pragma once

#include "DeviceActions.h"
#include "ProfileRules.h"
#include "Snmprec.h"

#include <optional>
#include <string>
#include <vector>

namespace trxsim {

// Error statuses of a SET (the protocol's numbers).
namespace SetStatus {
enum : int {
    NoError = 0,
    WrongType = 7,
    WrongLength = 8,
    WrongValue = 10,
    NoCreation = 11,
    InconsistentValue = 12,
    NotWritable = 17,
};
}

struct SetVarBind {
    OidVec name;
    Value value;
};

// One change of the store: a value to put, or none to remove the object.
struct StoreOp {
    OidVec key;
    std::optional<Value> value;
};

struct SetPlan {
    std::vector<StoreOp> ops;
    std::vector<std::string> records;   // actions started, for the action log
};

struct SetFailure {
    std::size_t index = 0;   // position of the varbind in the list given to Build
    int status = SetStatus::NoError;
};

// Checks a whole SET against the rules and the current store and turns it into store
// changes: all of them or, on the first error, none. RowStatus follows the textual
// convention: createAndGo/createAndWait create a missing row with the columns of the same
// PDU (the others get their defaults), destroy removes every column of the row, active and
// notInService change an existing row; columns of a missing row need a create beside them.
// A row action's acting value removes the row it is written to. The rows of a table that
// follows another (ProfileRules) are made and removed with the rows they follow.
// A table with an entry status column (es) has its entries made by any write and removed
// by invalid (2).
class SetPlanner {
public:
    SetPlanner(const ObjectMap& store, const ProfileRules& rules, const DeviceActions& actions)
        : m_store(store), m_rules(rules), m_actions(actions) {}

    bool Build(const std::vector<SetVarBind>& varbinds, SetPlan& plan, SetFailure& failure) const;

private:
    const ObjectMap& m_store;
    const ProfileRules& m_rules;
    const DeviceActions& m_actions;
};

// Applies changes and returns what undoes them (applied in reverse order).
std::vector<StoreOp> ApplyOps(ObjectMap& store, const std::vector<StoreOp>& ops);
void UndoOps(ObjectMap& store, const std::vector<StoreOp>& undo);

} // namespace trxsim
