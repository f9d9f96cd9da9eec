#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Layer 2 > Packet Storm, Loopback Detection, BPDU Protection, BPDU Tunnel and PPPoE
// Circuit ID Insertion: per-port guards against storms, loops and foreign BPDUs, and what
// the switch adds to or tunnels through frames of its customers.
//
// vendorArc.12.25 (packet storm)
//   OID        Object                              Type                                  Access
//   .1.1       Trap Log State                      INTEGER {1 none, 2 storm-occurred,
//                                                  3 storm-cleared, 4 both}              rw
//   .1.2       Polling Interval (sec)              INTEGER                               rw
//   .1.3       Shutdown Count Down (min)           INTEGER                               rw
//   .3.1.1     ports, index .1 Port: .2 Broadcast, .3 Multicast, .4 Unicast Status
//              {1 enabled, 2 disabled}, .5 Action {1 drop, 2 shutdown}, .6 Threshold (pps),
//              .7 Count Down (min), .8 Time Interval (sec) (rw); .9 Current State
//              {1 normal, 2 drop, 3 shutdown} (ro)
//
// vendorArc.11.113.1.4.2.21 (loopback detection)
//   .1.1       Loop Detect State                   INTEGER {2 disabled, 3 enabled}       rw
//   .1.2       Interval (1-32767 sec)              INTEGER                               rw
//   .1.3       Recover Time (0-1000000 sec, 0 never)   INTEGER                           rw
//   .1.4       Mode                                INTEGER {1 port-based, 2 vlan-based}  rw
//   .1.5       Trap Status                         INTEGER {1 none, 2 loop-detected,
//                                                  3 loop-cleared, 4 both}               rw
//   .2.1.1     ports, index .1 Port: .2 State {2 disabled, 3 enabled} (rw), .3 Loop Status
//              {1 normal, 2 loop, 3 error, 4 none} (ro)
//
// vendorArc.12.76 (BPDU protection)
//   .1.1       BPDU Protection State               INTEGER {1 enabled, 2 disabled}       rw
//   .1.2       Recover Timer (0 or 60-1000000 sec) INTEGER                               rw
//   .1.3       Trap Log State                      INTEGER {1 none, 2 attack-detected,
//                                                  3 attack-cleared, 4 both}             rw
//   .3.1.1     ports, index .1 Port: .2 State {1 enabled, 2 disabled}, .3 Mode {1 drop,
//              2 block, 3 shutdown} (rw), .4 Status {1 normal, 2 under-attack} (ro)
//
// vendorArc.12.60 (BPDU tunnel)
//   .1.1       BPDU Tunnel State                   INTEGER {1 enabled, 2 disabled}       rw
//   .1.2       Tunnel Multicast Address            MacAddress                            ro
//   .2.1-.4    Tunnel Ports, Uplink Ports, STP Tunnel Ports, GVRP Tunnel Ports  port bitmap ro
//   .2.5       Tunneled BPDUs                      Counter32                             ro
//   .3.1.1     ports, index .1 Port: .2 Type {1 none, 2 tunnel, 3 uplink}, .3 STP Tunnel,
//              .4 GVRP Tunnel {1 enabled, 2 disabled}                                 rw
//
// vendorArc.12.79.1 (PPPoE circuit ID insertion)
//   .1         State                               INTEGER {1 enabled, 2 disabled}       rw
//   .2.1.1     ports, index .1 Index: .2 State {1 enabled, 2 disabled}, .3 Circuit ID
//              {1 switch-ip, 2 switch-mac, 3 udf-string}, .4 UDF String (DisplayString) rw

extern const UISnmpVar PacketStormControlVars[];           // kind 0
extern const UISnmpVar PacketStormControlTableVars[];      // kind 3, one index
extern const UISnmpVar LoopDetectControlVars[];            // kind 0
extern const UISnmpVar LoopDetectPortVars[];               // kind 3, one index
extern const UISnmpVar BpduProtectionGlobalSettingsVars[]; // kind 0
extern const UISnmpVar BpduProtectionPortVars[];           // kind 3, one index
extern const UISnmpVar BpduTunnelGlobalSettingsVars[];     // kind 0
extern const UISnmpVar BpduTunnelInformationVars[];        // kind 0
extern const UISnmpVar BpduTunnelVars[];                   // kind 3, one index
extern const UISnmpVar PppoeGlobalStateVars[];             // kind 0
extern const UISnmpVar PppoePortSettingsVars[];            // kind 3, one index
