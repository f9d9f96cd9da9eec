#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Security > AAC (access authentication control of the switch's own administrators),
// Security > SSH and Security > Bastion_Engine. The method lists (.5.3.1, .5.4.1), server
// hosts (.5.10.1), group membership (.5.12.1), SSH users (.6.4.1.1) and the bastion
// thresholds (.19.2) belong to the dedicated windows; the groups here sit beside them and
// use their values (protocols 1 tacacs .. 4 RADIUS, SSH modes host-based, password,
// public key).
//
// vendorArc.12.5
//   OID        Object                              Type                                  Access
//   .1.1       Authentication Status               INTEGER {1 enabled, 2 disabled}       rw
//   .2.1-.4    Login Method Lists, Enable Method Lists, Server Groups, Server Hosts
//              (how many the device holds)         INTEGER                               ro
//   .2.5       Response Timeout (1-255 sec)        INTEGER                               rw
//   .2.6       User Attempts (1-255)               INTEGER                               rw
//   .7.1.1-.8  Console, Telnet, SSH, HTTP Login and Enable Method List (the method list
//              each application uses)              DisplayString                         rw
//   .9.1       server groups, index .1 Group Name (DisplayString): .2, .4 .. .16 Server1-8
//              IP Address (IpAddress), .3, .5 .. .17 Server1-8 Protocol {0 none,
//              1 tacacs, 2 xtacacs, 3 tacacs-plus, 4 RADIUS}, .18 Row Status          rw
//
// vendorArc.12.6
//   .1.1       SSH Server Status                   INTEGER {1 enabled, 2 disabled}       rw
//   .1.2       SSH Version                         DisplayString                         ro
//   .1.3       Max Auth Fail Attempts (2-20)       INTEGER                               rw
//   .1.4       Rekey Timeout                       INTEGER {1 10min, 2 30min, 3 60min, 4 never} rw
//   .1.5       Max Session (1-8)                   INTEGER                               rw
//   .1.6       Connection Timeout (120-600 sec)    INTEGER                               rw
//   .1.7       Listened Port                       INTEGER                               rw
//   .3.1.1-.14 one cipher, MAC or key algorithm each INTEGER {1 enabled, 2 disabled}     rw
//   .3.2.1-.3  Host-Based, Password, Public Key Authentication {1 enabled, 2 disabled}  rw
//
// vendorArc.12.19
//   .1.1       Bastion Engine State                INTEGER {2 disabled, 3 enabled}       rw
//   .1.2       Exhausted Mode Entries              Counter32                             ro

extern const UISnmpVar AacControlVars[];                 // kind 0
extern const UISnmpVar AacInformationVars[];             // kind 0
extern const UISnmpVar AppAuthticationMethodGroupVars[]; // kind 0
extern const UISnmpVar AacServerVars[];                  // kind 3, one index
extern const UISnmpVar SshManagementVars[];              // kind 0
extern const UISnmpVar SshAlgorithmControlVars[];        // kind 0
extern const UISnmpVar SshAuthenticationMethodVars[];    // kind 0
extern const UISnmpVar BastionGlobalManagementVars[];    // kind 0
