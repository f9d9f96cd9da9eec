#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Layer 2 > LLDP > LLDP-Dot3: the generated views over the IEEE 802.3 extension of
// LLDP-MIB (LLDP-EXT-DOT3-MIB, lldpXdot3Objects = 1.0.8802.1.1.2.1.5.4623.1): local data
// (.2, kind 2, indexed by the local port) and remote data (.3, kind 2, indexed by
// lldpRemTable's time mark, local port and remote index).

extern const UISnmpVar LldpDot3LocalPortVars[];
extern const UISnmpVar LldpDot3LocalPowerVars[];
extern const UISnmpVar LldpDot3LocalMaxFrameSizeVars[];
extern const UISnmpVar LldpDot3RemotePortVars[];
extern const UISnmpVar LldpDot3RemotePowerVars[];
extern const UISnmpVar LldpDot3RemoteMaxFrameSizeVars[];

extern const KvOptionList LldpPowerPortClassOptions;
extern const KvOptionList LldpPowerPairsOptions;
extern const KvOptionList LldpPowerClassOptions;
