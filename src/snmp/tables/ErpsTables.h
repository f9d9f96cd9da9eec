#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Layer 2 > ERPS: Ethernet ring protection (ITU-T G.8032), of our own design.
//
// vendorArc.12.78.1: global settings
//
//   OID   Object        Type                              Access
//   .1    ERPS State    INTEGER {1 enabled, 2 disabled}   read-write
//   .2    ERPS Log      INTEGER {1 enabled, 2 disabled}   read-write
//   .3    ERPS Trap     INTEGER {1 enabled, 2 disabled}   read-write
//
// vendorArc.12.78.3.1.1: one ring instance per R-APS VLAN; rows are created and destroyed
// through .22 (RowStatus)
//
//   OID   Object                          Type                                               Access
//   .1    R-APS VLAN                      INTEGER (1-4094)                                   index
//   .2    Ring State                      INTEGER {1 enabled, 2 disabled}                    read-write
//   .3    Admin West Port                 INTEGER (0 none, 1-28)                             read-write
//   .4    Operational West Port State     INTEGER {1 forwarding, 2 blocking, 3 signal-fail}  read-only
//   .5    Admin East Port                 INTEGER (0 none, 1-28)                             read-write
//   .6    Operational East Port State     INTEGER {1 forwarding, 2 blocking, 3 signal-fail}  read-only
//   .7    Admin RPL Port                  INTEGER {1 west-port, 2 east-port, 3 none}         read-write
//   .8    Operational RPL Port            INTEGER {1 west-port, 2 east-port, 3 none}         read-only
//   .9    Admin RPL Owner                 INTEGER {1 enabled, 2 disabled}                    read-write
//   .10   Operational RPL Owner           INTEGER {1 active, 2 inactive}                     read-only
//   .11   Protected VLANs                 DisplayString (VLAN list, "10,20")                 read-write
//   .12   Ring MEL                        INTEGER (0-7)                                      read-write
//   .13   Holdoff Time                    INTEGER (0-10000 ms)                               read-write
//   .14   Guard Time                      INTEGER (10-2000 ms)                               read-write
//   .15   WTR Time                        INTEGER (5-12 min)                                 read-write
//   .16   Revertive Mode                  INTEGER {1 revertive, 2 non-revertive}             read-write
//   .17   Ring ID                         INTEGER (1-239)                                    read-write
//   .18   Parent R-APS VLAN               INTEGER (0 none: a major ring)                     read-write
//   .19   Topology Change Propagation     INTEGER {1 enabled, 2 disabled}                    read-write
//   .20   Ring Node State                 INTEGER {1 init, 2 idle, 3 protection,
//                                                  4 manual-switch, 5 forced-switch,
//                                                  6 pending}                                read-only
//   .21   Ring Version                    INTEGER {1 v1, 2 v2}                               read-write
//   .22   Row Status                      RowStatus                                          read-write

extern const UISnmpVar ErpsGlobalSettingsVars[];   // kind 0
extern const UISnmpVar ErpsVlanVars[];             // kind 3, 1 index

extern const KvOptionList ErpsPortStateOptions;
extern const KvOptionList ErpsRplPortOptions;
extern const KvOptionList ErpsRplOwnerStateOptions;
extern const KvOptionList ErpsRevertiveOptions;
extern const KvOptionList ErpsNodeStateOptions;
extern const KvOptionList ErpsVersionOptions;
