#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Layer 2 > ACL, CPU Interface Filtering and Time Range: the generated views beside the
// mask and rule windows (masks vendorArc.12.9.2.N.1, rules .12.9.3.N.1, CPU masks and
// rules .12.9.4 and .12.9.5, time ranges .12.50.3.1.1). Rules are keyed by profile ID
// and access ID everywhere; the packet content mask follows the mask tables (profile ID
// first, row status last) and its rules carry the CTag and STag of the packet content
// rule window. One scalar group, vendorArc.12.9.1, holds the ACL and the CPU filtering
// counts; each of its two views shows its own half.
//
// vendorArc.12.9
//   OID          Object                            Type                                  Access
//   .1.1-.4      Max / Used Profile Number, Max / Used Rule Number   INTEGER             ro
//   .1.5         ACL Trap Log State                INTEGER {1 enabled, 2 disabled}       rw
//   .1.6         CPU Interface Filtering State     INTEGER {1 enabled, 2 disabled}       rw
//   .1.7-.10     CPU Max / Used Profile Number, CPU Max / Used Rule Number   INTEGER     ro
//   .2.5         ACL Mask Delete All State         INTEGER {1 none, 2 start}             rw
//   .2.10.1.1    packet content masks, index .1 Profile ID: .2 Mask Source MAC, .3 Mask
//                Destination MAC (MacAddress), .4 Mask CTag, .5 Mask STag (2 octets),
//                .6 Row Status                                                         rw
//   .2.10.2.1    mask offsets, index .1 Profile ID (readable), .2 Offset ID (1-11):
//                .3 Offset Base {1 l2, 2 l3, 3 l4}, .4 Offset (0-31), .5 Offset Mask
//                (2 octets), .6 Row Status                                             rw
//   .3.8.1       rule counters, index .1 Profile ID, .2 Access ID: .3 Matched Frames,
//                .4 Matched Octets (Counter32 ro), .5 Counter State {1 enabled, 2 disabled} rw
//   .3.10.2.1    rule offsets, index .1 Profile ID, .2 Access ID, .3 Offset ID: .4 Offset
//                Value (2 octets), .5 Row Status, .6 Offset Mask (2 octets)           rw
//   .4.4.1       CPU IPv6 masks, index .1 Profile ID (1-5): .2 Class, .3 Flow Label
//                {1 enable, 2 disable}, .4 IP Address Mask State {1 other,
//                2 dst-ipv6-addr, 3 src-ipv6-addr, 4 dst-src-ipv6-addr}, .5 Source IPv6
//                Mask, .6 Destination IPv6 Mask, .7 Row Status                         rw
//   .6.2, .6.3   Max / Used Meter Number           INTEGER                               ro
//   .6.4         Meter Counter Clear               INTEGER {1 none, 2 start}             rw
//   .6.1.1       flow meters, index .1 Profile ID, .2 Access ID: .3 Rate (Kbit/s), .4 Burst
//                Size (KByte), .5 Replace DSCP (0-63), .6 Rate Exceed Action {1 drop,
//                2 remark-dscp}, .7 Counter State {1 enabled, 2 disabled}, .8 Row Status rw
//
// vendorArc.12.50.3 (time ranges of rules)
//   .2.1, .3.1   ACL and CPU ACL rules, index .1 Profile ID, .2 Access ID: .3 Time Range
//                Name (DisplayString rw, a range of .1.1), .4 Rule State {1 active,
//                2 inactive} (ro)

extern const UISnmpVar AclInformationVars[];               // kind 0
extern const UISnmpVar AclMeterVars[];                     // kind 3, two index
extern const UISnmpVar AclMeteringInformationVars[];       // kind 0
extern const UISnmpVar AclCounterVars[];                   // kind 3, two index
extern const UISnmpVar AclMaskDeleteAllVars[];             // kind 0
extern const UISnmpVar PacketContentMaskVars[];            // kind 3, one index
extern const UISnmpVar PacketContentOffsetsVars[];         // kind 3, two index
extern const UISnmpVar AclPacketContentRuleOffsetsVars[];  // kind 3, three index
extern const UISnmpVar CpuFilteringControlVars[];          // kind 0
extern const UISnmpVar Ipv6MaskCpuInterfaceFilteringVars[]; // kind 3, one index
extern const UISnmpVar TimeRangeAclVars[];                 // kind 3, two index
extern const UISnmpVar TimeRangeCpuAclVars[];              // kind 3, two index
