#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Layer 2 > Multicast Filter: IP multicast filtering profiles and their use on ports, of
// our own design, under vendorArc.11.113.1.4.2.22.
//
// .2.1: profiles (Multicast Filter Table), rows created and destroyed through .5
//
//   OID   Object          Type                          Access
//   .1    Profile ID      INTEGER (1-24)                index
//   .2    Profile Name    DisplayString (SIZE 1-32)     read-write
//   .3    From Address    IpAddress (class D)           read-write
//   .4    To Address      IpAddress (class D)           read-write
//   .5    Row Status      RowStatus                     read-write
//
// .3.1: filtering per port (Port Table). The last two columns are commands: writing a
// profile ID binds that profile to the port or takes it away (0: nothing); the view hides
// them in its list and offers them in its Edit dialog.
//
//   .1 Port (INTEGER, index); .2 Access (INTEGER {1 permit, 2 deny}, rw); .3 Add Profile ID
//   (INTEGER 0-24, rw); .4 Delete Profile ID (INTEGER 0-24, rw)
//
// .4.1: group limit per port (Port Max Group Table)
//
//   .1 Port (INTEGER, index); .2 Max Group (INTEGER 1-256, rw); .3 Action When Full
//   (INTEGER {1 drop, 2 replace}, rw)
//
// .5.1: what a port filters (Port Information Table)
//
//   .1 Port (INTEGER, index); .2 Profile ID List (DisplayString, "1,3", ro); .3 Current
//   Groups (Gauge32, ro)

extern const UISnmpVar MulticastFilterVars[];                  // kind 3, 1 index
extern const UISnmpVar MulticastFilterPortInformationVars[];   // kind 2, 1 index
extern const UISnmpVar MulticastFilterPortVars[];              // kind 3, 1 index
extern const UISnmpVar MulticastFilterPortMaxGroupVars[];      // kind 3, 1 index

extern const KvOptionList MulticastFilterAccessOptions;
extern const KvOptionList MulticastFilterFullActionOptions;
