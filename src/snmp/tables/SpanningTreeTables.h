#pragma once

#include "snmp/UISnmpVar.h"

// Bridge > Spanning Tree Algorithm and Bridge > Spanning Tree > STP Control: the global
// spanning-tree scalars, every one INTEGER and read-write.
//
//   vendorArc.12.15.1  (scalars)
//     .1 STP State Control {2 disabled, 3 enabled}   .2 STP Version {0 stp, 1 rstp, 2 mstp}
//     .3 Max Age, .4 Hello Time, .5 Forward Delay (hundredths of a second)
//     .6 Max Hops   .7 TX Hold Count   .8 Forward BPDU {2 disabled, 3 enabled}
//
// The windows read the group through three lists of their own: the state alone, the seven
// settings, and the settings without Hello Time (written under MSTP, which has none).

// The whole group, as the device holds it (kind 0).
extern const UISnmpVar StpGlobalVars[];
// .1 alone.
extern const UISnmpVar StpStateVars[];
// .2 to .8.
extern const UISnmpVar StpSettingsVars[];
// .2, .3, .5 to .8.
extern const UISnmpVar StpListVars[];

// Positions in StpSettingsVars and StpListVars.
namespace StpSettings {
enum : int { Version, MaxAge, HelloTime, ForwardDelay, MaxHops, TxHoldCount, ForwardBpdu };
}
namespace StpList {
enum : int { Version, MaxAge, ForwardDelay, MaxHops, TxHoldCount, ForwardBpdu };
}
