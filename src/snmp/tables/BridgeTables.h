#pragma once

#include "BasicMenuOptions.h"
#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Bridge: 802.1D (BRIDGE-MIB, 1.3.6.1.2.1.17) and the multiple spanning tree groups of the
// vendor's common MIB. The protocol's state, version and timers are the scalars of
// vendorArc.12.15.1 (the spanning tree windows); these groups do not repeat them.
//
//   vendorArc.12.15.2           MST region (scalars; .3-.5 are the tables below)
//     .1  Configuration Name          DisplayString (0..32)   rw
//     .2  Revision Level              INTEGER 0..65535        rw
//   vendorArc.12.15.2.3.1       MST instances, index MSTI ID; rows created by the user
//     .1  MSTI ID                     INTEGER 0..15 (0 the CIST)  index
//     .2  Instance Type               {1 cist, 2 msti}            ro
//     .3-.9  VID List (1-585) ... VID List (3511-4094)
//                                     DisplayString (0..128): the instance's VLANs in
//                                     that block of VIDs, as a list "10-20,30"   rc
//     .10 Instance State              {1 enabled, 2 disabled}     ro
//     .11 Mapped VLAN Count           INTEGER                     ro
//     .12 Bridge Priority             INTEGER 0..61440, steps of 4096  rc
//     .13 Designated Root Bridge      OCTET STRING (8), hex       ro
//     .14 External Root Cost          INTEGER                     ro
//     .15 Regional Root Bridge        OCTET STRING (8), hex       ro
//     .16 Internal Root Cost          INTEGER                     ro
//     .17 Designated Bridge           OCTET STRING (8), hex       ro
//     .18 Root Port                   INTEGER (0 none)            ro
//     .19 Max Age (s)                 INTEGER                     ro
//     .20 Forward Delay (s)           INTEGER                     ro
//     .21 Remaining Hops              INTEGER                     ro
//     .22 Time Since Topology Change  TimeTicks                   ro
//     .23 Topology Changes            Counter32                   ro
//     .24 Row Status                  RowStatus                   rc
//   vendorArc.12.15.2.4.1       spanning tree settings per port (CIST), index Port
//     .1  Port                        INTEGER 1..28               index
//     .2  State                       {2 disabled, 3 enabled}     rw
//     .3  External Cost (0 = auto)    INTEGER 0..200000000        rw
//     .4  Hello Time (s)              INTEGER 1..2                rw
//     .5  Migrate                     {1 yes, 2 no}               rw (reads no)
//     .6  Edge                        {1 true, 2 false, 3 auto}   rw
//     .7  P2P                         {1 true, 2 false, 3 auto}   rw
//     .8  Restricted Role             {1 true, 2 false}           rw
//     .9  Restricted TCN              {1 true, 2 false}           rw
//   vendorArc.12.15.2.5.1       per port and instance, index Port, MSTI ID
//     .1  Port                        INTEGER 1..28               index
//     .2  MSTI ID                     INTEGER 0..15               index
//     .3  Designated Bridge           OCTET STRING (8), hex       ro
//     .4  Internal Path Cost (0 = auto) INTEGER 0..200000000      rw
//     .5  Priority                    INTEGER 0..240, steps of 16 rw
//     .6  Status                      {1 disabled, 2 discarding, 3 learning, 4 forwarding}  ro
//     .7  Role                        {1 disabled, 2 root, 3 designated, 4 alternate,
//                                      5 backup, 6 master}         ro

// 802.1D Information: kind 0, the base group and the transparent bridge's aging.
extern const UISnmpVar Dot1dInformationVars[];
extern const KvOptionList BridgeTypeOptions;
// 802.1D Port Table: kind 2, one index column.
extern const UISnmpVar Dot1dPortVars[];

// Configuration Identification: kind 0.
extern const UISnmpVar ConfigurationIdentificationVars[];
// MSTP Instance Control: kind 3, one index column, the status column at position 23.
extern const UISnmpVar MstpInstanceControlVars[];
extern const KvOptionList MstiTypeOptions;
// Port State Information: kind 3, one index column (the port).
extern const UISnmpVar PortStateInformationVars[];
extern const KvOptionList TrueFalseAutoOptions;
// Port MSTP Information: kind 3, two index columns (port, instance).
extern const UISnmpVar PortMstpInformationVars[];
extern const KvOptionList StpPortStatusOptions;
extern const KvOptionList StpPortRoleOptions;
