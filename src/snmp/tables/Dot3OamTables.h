#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Layer 2 > 802.3 OAM: the Ethernet OAM MIB of RFC 4878 (DOT3-OAM-MIB, dot3OamObjects =
// 1.3.6.1.2.1.158.1), every table indexed by the port's ifIndex.
//
// The event configuration view lists each event's window, threshold and notification
// switch together (the Hi words of the symbol-period window and threshold come last), so
// that fields 1, 4, 7 and 10 are the windows and 2, 5, 8 and 11 the thresholds.

extern const UISnmpVar Dot3OamVars[];                     // kind 3, 1 index
extern const UISnmpVar Dot3OamPeerVars[];                 // kind 2, 1 index
extern const UISnmpVar Dot3OamLoopbackVars[];             // kind 3, 1 index
extern const UISnmpVar Dot3OamStatisticsVars[];           // kind 2, 1 index
extern const UISnmpVar Dot3OamEventConfigurationVars[];   // kind 3, 1 index
extern const UISnmpVar Dot3OamEventLogVars[];             // kind 2, 2 index (port, log index)

extern const KvOptionList Dot3OamOperStatusOptions;
extern const KvOptionList Dot3OamModeOptions;
extern const KvOptionList Dot3OamPeerModeOptions;
extern const KvOptionList Dot3OamLoopbackStatusOptions;
extern const KvOptionList Dot3OamLoopbackIgnoreRxOptions;
extern const KvOptionList Dot3OamEventTypeOptions;
extern const KvOptionList Dot3OamEventLocationOptions;
