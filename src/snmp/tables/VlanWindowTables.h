#pragma once

#include "BasicMenuOptions.h"
#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// VLAN > 802.1Q: the dedicated VLAN windows over the Q-BRIDGE-MIB (1.3.6.1.2.1.17.7.1).
// Port lists are PortLists: the first octet's most significant bit is port 1.
//
//   .1.1-.1.5      dot1qBase: version, max VLAN ID, max supported VLANs, VLANs (ro), GVRP
//                  status {1 enabled, 2 disabled} (rw)                 TVLanGeneralInfoForm
//   .4.1, .4.4,    VLAN deletes (Counter32), next free local VLAN index (ro); constraint
//   .4.9, .4.10    set and type defaults (rw)                           the current window
//   .4.2.1         current VLANs, index time mark and VLAN index: FDB ID, egress and
//                  untagged ports, status {1 other, 2 permanent, 3 dynamicGvrp}, creation
//                  time (ro)                                            TVLanCurrentTableForm
//   .4.3.1         static VLANs, index VLAN ID: name, egress, forbidden and untagged
//                  ports, Row Status (rc)                               TVlanStaticForm
//   .4.5.1         ports, index port: PVID, acceptable frame types, ingress filtering, GVRP
//                  status (rw); GVRP failed registrations, last PDU origin (ro)
//                                                                       TVLanPortInfomationForm

extern const KvOptionList VlanCurrentStatusOptions;     // 1 other, 2 permanent, 3 dynamicGvrp
extern const KvOptionList ConstraintTypeOptions;        // 1 independent, 2 shared
extern const KvOptionList AcceptableFrameTypeOptions;   // 1 admitAll, 2 admitOnlyVlanTagged

// Kind 3, one index column (the VLAN ID, taken from the instance).
extern const UISnmpVar VlanStaticVars[];
namespace VlanStatic {
enum : int { VlanIndex, Name, EgressPorts, ForbiddenEgressPorts, UntaggedPorts, RowStatus };
}
// Kind 0: the next free local VLAN index.
extern const UISnmpVar VlanStaticScalarVars[];

// Kind 3, two index columns, read-only.
extern const UISnmpVar VlanCurrentVars[];
namespace VlanCurrent {
enum : int { TimeMark, Index, FdbId, EgressPorts, UntaggedPorts, Status, CreationTime };
}
// Kind 0: VLAN deletes, next free local VLAN index, the two constraint defaults.
extern const UISnmpVar VlanCurrentScalarVars[];

// Kind 2, one index column (the port, taken from the instance).
extern const UISnmpVar PortVlanVars[];
namespace PortVlan {
enum : int { Port, VlanId, AcceptableFrameTypes, IngressFiltering, GvrpStatus, GvrpFailedRegistrations,
             GvrpLastPduOrigin };
}

// Kind 0.
extern const UISnmpVar VlanGeneralVars[];
namespace VlanGeneral {
enum : int { VersionNumber, MaxVlanId, MaxSupportedVlans, NumVlans, GvrpStatus };
}
