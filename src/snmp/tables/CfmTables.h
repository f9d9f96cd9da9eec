#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Layer 2 > CFM: the switch's CFM switches and the IEEE 802.1ag CFM MIB
// (IEEE8021-CFM-MIB, dot1agMIBObjects = 1.3.111.2.802.1.1.8.1).
//
// Of our own design, under vendorArc.11.113.1.4.2.1.2.29 (.2 holds the port table):
//
//   OID      Object                     Type                             Access
//   .1       CFM State                  INTEGER {1 enabled, 2 disabled}  read-write
//   .3       All MPs Reply LTRs         INTEGER {1 enabled, 2 disabled}  read-write
//   .4       Fault Alarm Trap State     INTEGER {1 enabled, 2 disabled}  read-write
//   .2.1.1   Port                       INTEGER (1-28)                   index
//   .2.1.2   State (CFM on the port)    INTEGER {1 enabled, 2 disabled}  read-write
//
// The standard tables: Stack (.1.1, 4 index), MD (.5.2, 1 index), MA Net (.6.1, 2 index),
// MA Component (.6.2, 3 index), MA MEP List (.6.3, 3 index), MEP (.7.1, 3 index),
// Linktrace Replies (.7.2, 5 index), MEP Database (.7.3, 4 index). The MA, MEP and
// database tables are indexed by the MD index and MA index of their domain and association.
// Where a view creates rows, its status column stands where the view expects it: the MD
// table's before the MA next index, the MEP table's before the LBM sequence number and the
// linktrace transmit columns; the PBB-TE columns of the MEP table are left out (the switch
// is no backbone bridge).

extern const UISnmpVar CfmGlobalStateVars[];
extern const UISnmpVar CfmPortVars[];
extern const UISnmpVar CfmStackVars[];
extern const UISnmpVar CfmMdVars[];
extern const UISnmpVar CfmMaNetVars[];
extern const UISnmpVar CfmMaComponentVars[];
extern const UISnmpVar CfmMaMepListVars[];
extern const UISnmpVar CfmMepVars[];
extern const UISnmpVar CfmLinktraceRepliesVars[];
extern const UISnmpVar CfmMepDataVars[];

extern const KvOptionList CfmDirectionOptions;
extern const KvOptionList CfmMdFormatOptions;
extern const KvOptionList CfmMaFormatOptions;
extern const KvOptionList CfmCcmIntervalOptions;
extern const KvOptionList CfmMdMhfCreationOptions;
extern const KvOptionList CfmMhfCreationOptions;
extern const KvOptionList CfmMdIdPermissionOptions;
extern const KvOptionList CfmIdPermissionOptions;
extern const KvOptionList CfmFngStateOptions;
extern const KvOptionList CfmLowestAlarmOptions;
extern const KvOptionList CfmHighestDefectOptions;
extern const KvOptionList CfmRelayActionOptions;
extern const KvOptionList CfmIngressActionOptions;
extern const KvOptionList CfmEgressActionOptions;
extern const KvOptionList CfmRemoteMepStateOptions;
extern const KvOptionList CfmPortStatusOptions;
extern const KvOptionList CfmInterfaceStatusOptions;
