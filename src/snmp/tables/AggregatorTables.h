#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Layer 2 > 802.3 ad: the switch's link aggregation (LACP) tables, of our own design,
// after the aggregator and aggregation port objects of IEEE 802.3ad. An aggregator is
// numbered like its port trunk group (1-14); ports are numbered 1-28.
//
// vendorArc.12.4.1.1.1.1: aggregator entry (one entry behind two views: "Aggregator
// Table" shows .1-.11, "Aggregator Port List Table" .1, .12 and .13)
//
//   OID   Object                    Type                                   Access
//   .1    Aggregator ID             INTEGER (1-14)                         index
//   .2    MAC Address               MacAddress                             read-only
//   .3    Actor System Priority     INTEGER (0-65535)                      read-write
//   .4    Actor System ID           MacAddress                             read-only
//   .5    Aggregate Or Individual   INTEGER {1 aggregate, 2 individual}    read-only
//   .6    Actor Admin Key           INTEGER (0-65535)                      read-write
//   .7    Actor Oper Key            INTEGER                                read-only
//   .8    Partner System ID         MacAddress                             read-only
//   .9    Partner System Priority   INTEGER                                read-only
//   .10   Partner Oper Key          INTEGER                                read-only
//   .11   Collector Max Delay       INTEGER (0-65535, tens of us)          read-write
//   .12   Member Ports              port bitmap                            read-only
//   .13   Active Ports              port bitmap (collecting/distributing)  read-only
//
// vendorArc.12.4.1.2.1.1: aggregation port entry, one per port
//
//   OID   Object                        Type                                 Access
//   .1    Port                          INTEGER (1-28)                       index
//   .2    Actor Port Priority           INTEGER (0-65535)                    read-write
//   .3    Actor Admin Key               INTEGER (0-65535)                    read-write
//   .4    Actor Oper Key                INTEGER                              read-only
//   .5    Actor Admin State             OCTET STRING (1, LACP state bits)    read-only
//   .6    Actor Oper State              OCTET STRING (1)                     read-only
//   .7    Partner Oper System Priority  INTEGER                              read-only
//   .8    Partner Oper System ID        MacAddress                           read-only
//   .9    Partner Oper Key              INTEGER                              read-only
//   .10   Partner Oper Port             INTEGER                              read-only
//   .11   Partner Oper Port Priority    INTEGER                              read-only
//   .12   Partner Oper State            OCTET STRING (1)                     read-only
//   .13   Selected Aggregator ID        INTEGER (0 none)                     read-only
//   .14   Attached Aggregator ID        INTEGER (0 none)                     read-only
//   .15   LACP Mode                     INTEGER {1 active, 2 passive}        read-write

extern const UISnmpVar AggregatorVars[];           // kind 3, 1 index
extern const UISnmpVar AggregatorPortListVars[];   // kind 2, 1 index
extern const UISnmpVar AggregatorPortVars[];       // kind 3, 1 index

extern const KvOptionList AggregateOrIndividualOptions;
extern const KvOptionList LacpModeOptions;
