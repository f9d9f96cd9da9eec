#pragma once

#include "snmp/UISnmpVar.h"

// Layer 2 > LLDP > LLDP-Dot1: the generated views over the IEEE 802.1 extension of
// LLDP-MIB (LLDP-EXT-DOT1-MIB, lldpXdot1Objects = 1.0.8802.1.1.2.1.5.32962.1):
// configuration (.1), local data (.2, indexed by the local port) and remote data (.3,
// indexed by lldpRemTable's time mark, local port and remote index).

// Port VLAN Status: kind 3, one index column (the LLDP port), TX enable writable.
extern const UISnmpVar LldpDot1PortVlanVars[];
// Local data: port VLAN ID (1 index), VLAN names, protocol VLANs, protocols (2 index each).
extern const UISnmpVar LldpDot1LocalPortVlanIdVars[];
extern const UISnmpVar LldpDot1LocalVlanNameVars[];
extern const UISnmpVar LldpDot1LocalProtocolVlanVars[];
extern const UISnmpVar LldpDot1LocalProtocolVars[];
// Remote data: port VLAN ID (3 index), VLAN names, protocol VLANs, protocols (4 index each).
extern const UISnmpVar LldpDot1RemotePortVlanIdVars[];
extern const UISnmpVar LldpDot1RemoteVlanNameVars[];
extern const UISnmpVar LldpDot1RemoteProtocolVlanVars[];
extern const UISnmpVar LldpDot1RemoteProtocolVars[];
