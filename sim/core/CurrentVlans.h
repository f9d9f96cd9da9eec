#pragma once

#include "SetPlanner.h"

#include <cstdint>

namespace trxsim {

// The VLANs a switch runs follow its static VLANs (Q-BRIDGE-MIB): a SET that creates,
// changes or destroys rows of dot1qVlanStaticTable also changes dot1qVlanCurrentTable
// (time mark 0, the VLAN's own filtering database, its egress and untagged ports, status
// permanent, created now), dot1qNumVlans and, per VLAN removed, dot1qVlanNumDeletes. Only
// active static rows run. Appends those changes to a plan that SetPlanner has built.
void AddCurrentVlanChanges(const ObjectMap& store, SetPlan& plan, std::int64_t upTimeTicks);

} // namespace trxsim
