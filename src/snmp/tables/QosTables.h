#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Layer 2 > QoS and Layer 2 > CoS Management: the switch's eight priority queues, how
// frames are given a priority and how the queues are served. Priorities and classes run
// from 0 to 7; rates are in Kbit/s with 0 for no limit.
//
// vendorArc.11.113.1.4.2.3 (QoS)
//   OID          Object                            Type                                  Access
//   .5           Scheduling Mechanism              INTEGER {1 strict, 2 round-robin,
//                                                  3 weighted-round-robin}               rw
//   .6           Number Of Queues                  INTEGER                               ro
//   .1.1         ports, index .1 Port: .2 RX Rate, .3 TX Rate (Kbit/s, rw), .4 Effective RX,
//                .5 Effective TX (Kbit/s, ro)
//   .2.1         queues, index .1 Class ID (0-7): .2 Max Packets, .3 Max Latency (x16 us),
//                .4 Mechanism {1 strict, 2 weighted-round-robin}                       rw
//   .3.1         priorities, index .1 Priority (0-7): .2 Class (0-7)                   rw
//   .4.1         ports, index .1 Port: .2 Default Priority (0-7) (rw), .3 Effective
//                Priority (ro)
//
// vendorArc.11.113.1.4.2.17.3 (CoS)
//   .1.1         ports, index .1 Port: .2 802.1p Priority, .3 DSCP Priority, .4 ToS
//                Priority (which header fields give the priority) {2 disabled, 3 enabled} rw
//   .4.1         index .1 ToS (0-7): .2 Priority (0-7)                                 rw
//   .5.1         index .1 DSCP (0-63): .2 Priority (0-7)                               rw

extern const UISnmpVar QosSchedulingMechanismVars[]; // kind 0
extern const UISnmpVar QosBandwidthControlVars[];    // kind 3, one index
extern const UISnmpVar QosSchedulingVars[];          // kind 3, one index
extern const UISnmpVar Dot1pUserPriorityVars[];      // kind 3, one index
extern const UISnmpVar Dot1pDefaultPriorityVars[];   // kind 3, one index
extern const UISnmpVar CosPriorityVars[];            // kind 3, one index
extern const UISnmpVar CosTosPriorityVars[];         // kind 3, one index
extern const UISnmpVar CosDscpPriorityVars[];        // kind 3, one index
