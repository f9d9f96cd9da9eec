#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Security > 802.1X: the port access entity of IEEE 802.1X (IEEE8021-PAE-MIB, objects,
// types and enumerations as the standard defines them) and the switch's own MAC-based
// authentication tables.
//
// 1.0.8802.1.1.1.1 (IEEE8021-PAE-MIB), every table indexed by dot1xPaePortNumber (.1.2.1.1)
//   .1.1        dot1xPaeSystemAuthControl            INTEGER {enabled, disabled}     rw
//   .1.2.1.2-5  PAE port: protocol version (Unsigned32 ro), capabilities (BITS ro),
//               initialize, reauthenticate (TruthValue rw)
//   .2.1.1.1-14 authenticator configuration: PAE and backend states, controlled directions
//               and port status (ro); directions, port control, timers, max request,
//               re-authentication and key transmission (rw)
//   .2.2.1.1-12 authenticator statistics: ten EAPOL frame counters (Counter32), last frame
//               version (Unsigned32) and source (MacAddress)
//   .2.3.1.1-18 authenticator diagnostics: eighteen state-machine counters (Counter32)
//   .2.4.1.1-9  session statistics: octets (Counter64), frames (Counter32), session ID,
//               method, time, terminate cause, user name
//
// vendorArc.12.3.6: MAC-based authentication, one row per authenticated host, indexed by
// PAE MAC Address and PAE Port Number (no column of their own). .2.1 and .3.1 are the
// EAPOL statistics and diagnostics of the dedicated windows.
//   OID                  Object                Type                                Access
//   .1.1.1               Auth PAE State        INTEGER {1 initialize .. 9 force-unauth} ro
//   .1.1.2               Backend State         INTEGER {1 request .. 7 initialize}  ro
//   .1.1.3               Port Status           INTEGER {1 authorized, 2 unauthorized} ro
//   .1.1.4               VLAN ID               INTEGER (the VLAN the host joined)   ro
//   .4.1.1, .2           Session Octets RX/TX  Counter64                            ro
//   .4.1.3, .4           Session Frames RX/TX  Counter32                            ro
//   .4.1.5               Session ID            DisplayString                        ro
//   .4.1.6               Authentic Method      INTEGER {1 remote-auth-server, 2 local-auth-server} ro
//   .4.1.7               Session Time          TimeTicks                            ro
//   .4.1.8               Terminate Cause       INTEGER {1 supplicant-logoff .. 999 not-terminated-yet} ro
//   .4.1.9               User Name             DisplayString                        ro

extern const UISnmpVar Dot1xConfigurationVars[];          // kind 0
extern const UISnmpVar Dot1xPortVars[];                   // kind 3, one index
extern const UISnmpVar Dot1xPortConfigurationVars[];      // kind 3, one index
extern const UISnmpVar Dot1xPortStatisticsVars[];         // kind 2, one index
extern const UISnmpVar Dot1xPortDiagnosticsVars[];        // kind 2, one index
extern const UISnmpVar Dot1xPortSessionStatisticsVars[];  // kind 2, one index
extern const UISnmpVar Dot1xStateVars[];                  // kind 2, two index
extern const UISnmpVar Dot1xSessionInformationVars[];     // kind 2, two index
