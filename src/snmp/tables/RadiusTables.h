#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Security > Authentication Mode Settings and Security > RADIUS Management: how the switch
// authenticates 802.1X supplicants and the RADIUS client it uses for that. The client's
// statistics follow the RADIUS authentication client MIB (RFC 4668) in the device's own
// tree. Server keys are not readable objects: a key is set on the device's console and
// never leaves it.
//
// vendorArc.12.3
//   OID        Object                              Type                                  Access
//   .1.1       Authentication Mode                 INTEGER {1 none, 2 port-based, 3 mac-based} rw
//   .1.2       Authentication Protocol             INTEGER {1 local, 2 radius-eap}       rw
//   .1.3       Forward EAPOL PDU                   INTEGER {1 enabled, 2 disabled}       rw
//   .2.1       Timeout (1-255 sec)                 INTEGER                               rw
//   .2.2       Retransmit (1-255)                  INTEGER                               rw
//   .2.3       Accounting State                    INTEGER {1 enabled, 2 disabled}       rw
//   .2.4.1     RADIUS servers, index .1 Index (1-3):
//              .2 IP Address (IpAddress), .3 Authentication Port, .4 Accounting Port (INTEGER),
//              .5 State {1 enabled, 2 disabled}                                          rw
//   .3.1       Invalid Server Addresses            Counter32                             ro
//   .3.2       Client Identifier                   DisplayString (the NAS identifier)    ro
//   .3.3.1     per-server statistics, index .1 Server Index: .2 Server Address, .3 Server
//              Port, .4 Round Trip Time (TimeTicks), .5-.11 and .13-.15 counters
//              (Counter32), .12 Pending Requests (Gauge32)                               ro
//   .7.1-.3    Clear Statistics, Reauthenticate All Ports, Initialize All Ports
//              INTEGER {1 none, 2 start}: actions                                        rw
//   .8.1.1     authenticated ports, index .1 Port: .2 Authenticated State {1 authorized,
//              2 unauthorized}, .3 User Name, .4 MAC Address, .5 Assigned VLAN           ro

extern const UISnmpVar AuthenticationModeSettingsVars[];     // kind 0
extern const UISnmpVar RadiusControlVars[];                  // kind 0
extern const UISnmpVar RadiusCommandVars[];                  // kind 0
extern const UISnmpVar RadiusServerVars[];                   // kind 3, one index
extern const UISnmpVar RadiusAuthenticationInformationVars[]; // kind 0
extern const UISnmpVar RadiusAuthenticationVars[];           // kind 2, one index
extern const UISnmpVar RadiusAuthenticatedPortVars[];        // kind 2, one index
