#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Security > IP-MAC Binding, DoS Prevention, MBA Management and DHCP Server Screening.
// The binding table (.23.4.1.1), the MBA settings of .35.1 and the permit table (.37.1.1.1)
// belong to the dedicated windows; the MBA Information view shows the fixed objects of
// .35.1 as they are, except the password (.3), which a view would show in the clear, and
// the member ports (.5), which the window edits on its port grid.
//
// vendorArc.12.23 (IP-MAC binding)
//   OID        Object                              Type                                  Access
//   .1.1       Trap Log State                      INTEGER {1 enabled, 2 disabled}       rw
//   .1.2       ACL Mode State                      INTEGER {1 enabled, 2 disabled}       rw
//   .1.3       DHCP Snooping State                 INTEGER {1 enabled, 2 disabled}       rw
//   .3.2.1     ports, index .1 Port: .2 State {1 enabled, 2 disabled}, .3 Mode {1 arp,
//              2 acl}, .4 Allow Zero IP, .5 Forward DHCP Packets {1 enabled, 2 disabled} rw
//   .4.2.1     blocked hosts, index .1 VLAN ID, .2 MAC Address: .3 VLAN Name, .4 Port,
//              .5 IP Address (ro), .6 Row Status (destroy only)                     rw
//   .4.3.1     DHCP-snooped bindings, index .1 IP Address: .2 MAC Address, .3 Port,
//              .4 VLAN ID, .5 Lease Time (Gauge32, sec), .6 Status {1 active, 2 inactive} ro
//
// vendorArc.12.59.1 (DoS prevention)
//   .1         Trap Log State                      INTEGER {1 enabled, 2 disabled}       rw
//   .2         Clear All Counters                  INTEGER {1 none, 2 start}             rw
//   .3.1       attack types, index .1 Type {1 land-attack .. 9 tcp-tiny-frag-attack}:
//              .2 State {1 enabled, 2 disabled}, .3 Action {1 drop, 2 mirror,
//              3 bandwidth-control}, .4 Mirror Port, .5 Mirror Priority, .6 Rate Limit
//              (Kbit/s) (INTEGER rw), .7 Attack Frames (Counter32 ro)
//
// vendorArc.12.35 (MAC-based access)
//   .1.1-.5, .7, .8 State, Method, PassWord, VLAN Name, Member Ports, VLAN Name Delete State,
//              Clear All Action: as the MBA window defines them
//   .1.6       Max Users (0-128)                   INTEGER                               rw
//   .1.9       Authenticated Hosts                 Gauge32                               ro
//   .2.1.1     hosts, index .1 Port, .2 MAC Address: .3 State {1 authenticated,
//              2 authenticating, 3 blocked}, .4 VLAN ID, .5 Aging Time Left (min)   ro
//   .3.1.1     ports, index .1 Port: .2 State {1 disabled, 2 enabled}, .3 Mode
//              {1 port-based, 2 host-based}, .4 Aging Time (0-1440 min), .5 Hold Time
//              (0-300 sec), .7 Max Users (0-128) (rw); .6 Authenticated Hosts (Gauge32 ro)
//   .4.1.1     local database, index .1 MAC Address: .2 VLAN Name (DisplayString),
//              .3 Row Status                                                         rw
//
// vendorArc.12.37.1 (DHCP server screening)
//   .3         Trap Log State                      INTEGER {1 enabled, 2 disabled}       rw
//   .4         Illegal Server Log Suppress Duration INTEGER {1 1min, 2 5min, 3 30min}    rw
//   .2.1       ports, index .1 Port: .2 State {1 enabled, 2 disabled} (rw),
//              .3 Filtered Offers (Counter32 ro)

extern const UISnmpVar IpMacBindingControlVars[];              // kind 0
extern const UISnmpVar IpMacBindingPortVars[];                 // kind 3, one index
extern const UISnmpVar IpMacBindingDhcpSnoopVars[];            // kind 2, one index
extern const UISnmpVar IpMacBindingBlockedVars[];              // kind 3, two index
extern const UISnmpVar DosPreventionVars[];                    // kind 0
extern const UISnmpVar DosPreventionControlVars[];             // kind 3, one index
extern const UISnmpVar MbaInformationVars[];                   // kind 0
extern const UISnmpVar MbaPortInformationVars[];               // kind 2, two index
extern const UISnmpVar MbaPortVars[];                          // kind 3, one index
extern const UISnmpVar MbaDatabaseVars[];                      // kind 3, one index
extern const UISnmpVar DhcpServerScreeningGlobalSettingsVars[]; // kind 0
extern const UISnmpVar DhcpServerScreeningPortSettingsVars[];  // kind 3, one index
