#pragma once

#include "snmp/UISnmpVar.h"

// Basic Configuration > EtherLike-MIB > Dot3 Control Table and Dot3 Pause Table: the MAC
// control tables of the standard Ethernet-like interface MIB (RFC 3635), one row per port.
// Their index is dot3StatsIndex (1.3.6.1.2.1.10.7.2.1.1), taken from the instance.
//
//   1.3.6.1.2.1.10.7.9.1   dot3ControlEntry
//     .1 Function Supported (BITS {pause(0)}, ro)   .2 Received Unknown Opcode (Counter32, ro)
//   1.3.6.1.2.1.10.7.10.1  dot3PauseEntry
//     .1 Admin Mode (INTEGER, rw)   .2 Operate Mode (INTEGER, ro)
//     .3 In Pause Frames, .4 Out Pause Frames (Counter32, ro)
//
// The tables list the ports (kind 2, one index column); the counters are read for one port
// at a time (kind 1, the port appended as instance).

extern const UISnmpVar Dot3ControlVars[];
extern const UISnmpVar Dot3ControlCounterVars[];
extern const UISnmpVar Dot3PauseVars[];
extern const UISnmpVar Dot3PauseCounterVars[];

namespace Dot3Control {
enum : int { Index, FunctionSupported };
}
namespace Dot3Pause {
enum : int { Index, AdminMode, OperateMode };
}
