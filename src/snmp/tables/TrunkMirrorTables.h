#pragma once

#include "BasicMenuOptions.h"
#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Layer 2 > Port Management and Traffic Segmentation: the dedicated trunk, mirror and
// segmentation windows, in the TRX-5504L's own subtree. Ports are numbered across stack
// units as (unit - 1) x 64 + port; port lists are port bitmaps (first octet's high bit is
// port 1).
//
//   vendorArc.11.113.1.4.2.4.3.1   trunk groups, index .1 Index (1-14): .2 Master Port,
//                                  .3 Port List, .4 Type {1 static, 2 lacp} (rw); .5 Active
//                                  Port (ro); .6 State (RowStatus 1, 2, 4, 6); .7 Flooding
//                                  Port (ro)                                 TPortTrunkForm
//   vendorArc.11.113.1.4.2.6       mirroring (scalars): .2 RX Port List, .3 TX Port List,
//                                  .4 Target Port, .5 State {2 disabled, 3 enabled} (rw)
//                                                                            TPortMirrorForm
//   vendorArc.11.113.1.4.2.12.1.1  traffic segmentation, index .1 Port: .2 Forward Ports (rw)
//                                                                   TTrafficSegmentationForm

extern const KvOptionList TrunkTypeOptions;    // 1 static, 2 lacp
extern const KvOptionList TrunkStateOptions;   // 1 active, 2 notInService, 4 createAndGo, 6 destroy

// Kind 3, one index column.
extern const UISnmpVar PortTrunkVars[];
namespace PortTrunk {
enum : int { Index, MasterPort, PortList, Type, ActivePort, State, FloodingPort };
}

// Kind 0.
extern const UISnmpVar PortMirrorVars[];
namespace PortMirror {
enum : int { RxPortList, TxPortList, TargetPort, State };
}

// Kind 3, one index column.
extern const UISnmpVar TrafficSegmentationVars[];
namespace TrafficSegmentation {
enum : int { Port, ForwardPorts };
}
