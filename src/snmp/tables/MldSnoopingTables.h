#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Layer 2 > MLD Snooping: the generated views, of our own design. The MLD windows own
// vendorArc.12.34.3.4 (router ports) and .3.5 (groups); the query counters live in the
// IGMP subtree, beside the IGMP group table.
//
// vendorArc.12.34.1: global settings
//
//   OID   Object                     Type                              Access
//   .1    MLD Snooping State         INTEGER {1 enabled, 2 disabled}   read-write
//   .2    Current Multicast Groups   Gauge32                           read-only
//
// vendorArc.12.34.3.2.1: per-VLAN control (MLD Snooping Control), indexed by VID like
// the router-port table .3.4.1
//
//   OID   Object                          Type                                  Access
//   .1    VLAN ID                         INTEGER                               index
//   .2    Query Interval                  INTEGER (1-65535 s)                   read-write
//   .3    Max Response Time               INTEGER (1-25 s)                      read-write
//   .4    Robustness Value                INTEGER (1-255)                       read-write
//   .5    Last Listener Query Interval    INTEGER (1-25 s)                      read-write
//   .6    State                           INTEGER {1 enabled, 2 disabled}       read-write
//   .7    Fast Done                       INTEGER {1 enabled, 2 disabled}       read-write
//   .8    Querier State                   INTEGER {1 enabled, 2 disabled}       read-write
//   .9    Querier Role                    INTEGER {1 querier, 2 non-querier}    read-only
//   .10   Query Version                   INTEGER {1 v1, 2 v2}                  read-write
//   .11   Report Suppression              INTEGER {1 enabled, 2 disabled}       read-write
//
// vendorArc.12.73.2.2.3.1: MLD queries received per VLAN
//
//   .1 VLAN ID (INTEGER, index); .2 Total RX Queries, .3 MLDv1 RX Queries, .4 MLDv2 RX
//   Queries, .5 Dropped RX Queries (Counter32, ro)

extern const UISnmpVar MldSnoopingGlobalVars[];                // kind 0
extern const UISnmpVar MldSnoopingControlVars[];               // kind 3, 1 index
extern const UISnmpVar MldSnoopingCounterTotalRxQueryVars[];   // kind 2, 1 index

extern const KvOptionList MldVersionOptions;
