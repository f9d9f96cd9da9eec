#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Layer 2 > Layer 2 Device Global Settings and Layer 2 > Port Management. Ports are
// numbered (unit - 1) x 64 + port, as the trunk table (.4.3.1, the Port Trunk window) and
// the port security delete action (.15.3) number them; the combo ports 25-28 have a
// copper and a fibre side, so the port tables are indexed by port and medium. The
// device's RMON state (.1.2.16) and CFM (.1.2.29) share the global group with the objects
// below but are not shown here.
//
// vendorArc.11.113.1.4.2.1.2 (global settings)
//   OID        Object                              Type                                  Access
//   .1-.4      GVRP, Asymmetric VLAN, Telnet, Web State   INTEGER {2 disabled, 3 enabled} rw
//   .5         Management VLAN ID (1-4094)         INTEGER                               rw
//   .6         Link Change Trap State              INTEGER {2 disabled, 3 enabled}       rw
//   .7, .8     Telnet TCP Port, Web TCP Port       INTEGER                               rw
//   .9, .10    CLI Paging, Password Encryption State  INTEGER {2 disabled, 3 enabled}    rw
//   .11        MAC Notification State              INTEGER {2 disabled, 3 enabled}       rw
//   .12        MAC Notification History Size (1-500)   INTEGER                           rw
//   .13        MAC Notification Interval (1-2147483647 sec)   INTEGER                    rw
//   .14        Login Timeout (min)                 INTEGER                               rw
//
// vendorArc.11.113.1.4.2.2 (ports)
//   .4         Jumbo Frame State                   INTEGER {2 disabled, 3 enabled}       rw
//   .5         Max Frame Size (bytes)              INTEGER                               ro
//   .1.1       port state, index .1 Port, .2 Medium Type {1 copper, 2 fiber}: .3 Link
//              Status {1 other, 2 link-pass, 3 link-fail}, .4 Speed Duplex Status {1 other,
//              2 half-10mbps .. 7 full-1gbps}, .5 Flow Control Status {1 other, 2 disabled,
//              3 enabled}, .6 Address Learning {1 other, 2 disabled, 3 enabled}      ro
//   .2.1       port settings, same index: .3 Admin State, .5 Flow Control, .6 Address
//              Learning {1 other, 2 disabled, 3 enabled}, .4 Speed Duplex {1 other, 2 auto,
//              3 half-10mbps .. 7 full-1gbps}, .7 MDIX {1 auto, 2 normal, 3 cross},
//              .8 Description (DisplayString)                                         rw
//   .3.1       ports shut down by the switch, index .1 Port: .2 Connection Status {1 other,
//              2 err-disabled, 3 normal}, .3 Reason {1 none, 2 storm-control,
//              3 loopback-detection, 4 bpdu-protection, 5 link-flap}, .4 Recovery Time Left
//              (sec)                                                                  ro
//
// vendorArc.11.113.1.4.2.4 (trunks, 1-14)
//   .1, .2     Max Trunk Groups, Max Ports Per Trunk   INTEGER                           ro
//   .4         Load Balancing Algorithm            INTEGER {1 mac-source .. 6 ip-source-dest} rw
//   .7         LACP System Priority                INTEGER                               rw
//   .5.1       LACP ports, index .1 Port: .2 Activity {1 active, 2 passive}, .3 Timeout
//              {1 short, 2 long}, .4 Port Priority (INTEGER)                          rw
//   .6.1       trunk VLANs, index .1 Trunk ID: .2 Master Port (ro), .3 PVID (rw), .4 Tagged
//              VLANs, .5 Untagged VLANs (DisplayString, VLAN lists such as 1,10-20, ro)
//
// vendorArc.11.113.1.4.2.15 (port security)
//   .2         Port Security Trap Log State        INTEGER {2 disabled, 3 enabled}       rw
//   .1.1       ports, index .1 Port: .2 Admin State {2 disabled, 3 enabled}, .3 Max Learning
//              Address (INTEGER), .4 Lock Address Mode {1 permanent, 2 delete-on-timeout,
//              3 delete-on-reset}                                                    rw

extern const UISnmpVar Layer2DeviceGlobalSettingsVars[]; // kind 0
extern const UISnmpVar PortInformationVars[];            // kind 2, two index
extern const UISnmpVar PortControlVars[];                // kind 3, two index
extern const UISnmpVar ErrorPortVars[];                  // kind 2, one index
extern const UISnmpVar JumboFrameSettingsVars[];         // kind 0
extern const UISnmpVar PortSecurityTrapLogStateVars[];   // kind 0
extern const UISnmpVar PortSecurityControlVars[];        // kind 3, one index
extern const UISnmpVar TrunkInformationVars[];           // kind 0
extern const UISnmpVar TrunkLacpPortVars[];              // kind 3, one index
extern const UISnmpVar TrunkVlanVars[];                  // kind 3, one index
