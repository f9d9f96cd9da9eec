#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Layer 2 > IGMP Snooping: the generated views, of our own design. VLANs are numbered by
// their VID (1-4094); ports 1-28. The dedicated snooping windows own the other arcs of
// these subtrees (vendorArc.11.113.1.4.2.7.8, .7.9, .7.12.2; vendorArc.12.73.2.1,
// .3.1.3, .3.1.4).
//
// vendorArc.12.73.1: global settings
//
//   OID   Object                             Type                              Access
//   .1    IGMP Snooping State                INTEGER {1 enabled, 2 disabled}   read-write
//   .2    Multicast Router Only              INTEGER {1 enabled, 2 disabled}   read-write
//   .3    Data Driven Learning Max Entries   INTEGER (1-1024)                  read-write
//
// vendorArc.11.113.1.4.2.7: management information (.4, .7-.9, .12, .13 are tables and
// groups of their own)
//
//   OID   Object                     Type                                         Access
//   .1    Multicast Filtering Mode   INTEGER {1 forward-all-groups,
//                                      2 forward-unregistered-groups,
//                                      3 filter-unregistered-groups}              read-write
//   .2    Host Timeout               INTEGER (1-16711450 s)                       read-write
//   .3    Router Timeout             INTEGER (1-16711450 s)                       read-write
//   .5    Leave Timer                INTEGER (0-16711450 s)                       read-write
//   .6    Current Multicast Groups   Gauge32                                      read-only
//
// vendorArc.12.73.3.1.1.1: per-VLAN control (IGMP Control)
//
//   OID   Object                        Type                                  Access
//   .1    VLAN ID                       INTEGER                               index
//   .2    Query Interval                INTEGER (1-65535 s)                   read-write
//   .3    Max Response Time             INTEGER (1-25 s)                      read-write
//   .4    Robustness Value              INTEGER (1-255)                       read-write
//   .5    Last Member Query Interval    INTEGER (1-25 s)                      read-write
//   .6    State                         INTEGER {1 enabled, 2 disabled}       read-write
//   .7    Fast Leave                    INTEGER {1 enabled, 2 disabled}       read-write
//   .8    Querier State                 INTEGER {1 enabled, 2 disabled}       read-write
//   .9    Querier Role                  INTEGER {1 querier, 2 non-querier}    read-only
//   .10   Query Version                 INTEGER {1 v1, 2 v2, 3 v3}            read-write
//   .11   Report Suppression            INTEGER {1 enabled, 2 disabled}       read-write
//
// vendorArc.11.113.1.4.2.7.4.1: the querier seen per VLAN (IGMP Query Information)
//
//   .1 VLAN ID (INTEGER, index); .2 Querier Address (IpAddress, ro); .3 Querier Up Time
//   (TimeTicks, ro); .4 Querier Expiry Time (INTEGER s, ro); .5 Querier Version
//   (INTEGER {1 v1, 2 v2, 3 v3}, ro)
//
// vendorArc.11.113.1.4.2.7.7.1: IGMP access authentication per port
//
//   .1 Port (INTEGER, index); .2 State (INTEGER {1 enabled, 2 disabled}, rw)
//
// vendorArc.11.113.1.4.2.7.12: dynamic IP multicast entries (.2 is the clearing action)
//
//   .1 Dynamic IP Multicast Max Entry (INTEGER 1-256, rw); .3 Current Dynamic Entries
//   (Gauge32, ro)
//
// vendorArc.11.113.1.4.2.7.13.1: member hosts (IGMPv3 host tracking)
//
//   .1 VLAN ID, .2 Group Address (IpAddress), .3 Port, .4 Host Address (IpAddress): the
//   index; .5 Expiry Time (INTEGER s, ro)

extern const UISnmpVar IgmpSnoopingGlobalVars[];               // kind 0
extern const UISnmpVar IgmpManagementInformationVars[];        // kind 0
extern const UISnmpVar IgmpControlVars[];                      // kind 3, 1 index
extern const UISnmpVar IgmpQueryInformationVars[];             // kind 2, 1 index
extern const UISnmpVar IgmpSnoopingHostVars[];                 // kind 2, 4 index
extern const UISnmpVar IgmpAccessAuthenticationVars[];         // kind 3, 1 index
extern const UISnmpVar IgmpDynamicIpMulticastMaxEntryVars[];   // kind 0

extern const KvOptionList IgmpFilteringModeOptions;
extern const KvOptionList SnoopingQuerierRoleOptions;
extern const KvOptionList IgmpVersionOptions;
