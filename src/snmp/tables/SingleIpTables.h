#pragma once

#include "BasicMenuOptions.h"
#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Single IP: one commander switch manages a group of member switches through its own IP
// address. The member switches (.12.8.1.3.1) are a window's; the candidate and neighbour
// tables describe switches the same way (ID, device name, MAC address ...).
//
//   vendorArc.12.8.1.1          this switch (scalars)
//     .1  Device Name             DisplayString                              ro
//     .2  Current Role            {1 candidate, 2 member, 3 commander}       ro
//     .3  Firmware Version        DisplayString                              ro
//     .4  Capability              DisplayString                              ro
//     .5  Platform                DisplayString                              ro
//     .6  MAC Address             MacAddress                                 ro
//     .7  Commander MAC Address   MacAddress (0 without a commander)         ro
//     .8  Member Count            INTEGER 0..32                              ro
//   vendorArc.12.8.1.2          settings (scalars)
//     .1  Single IP State         {2 disabled, 3 enabled}                    rw
//     .2  Role                    {1 candidate, 3 commander}                 rw
//     .3  Hold Time (100-255 s)   INTEGER 100..255                           rw
//     .4  Interval (30-90 s)      INTEGER 30..90                             rw
//     .5  Group Name              DisplayString (0..64)                      rw
//   vendorArc.12.8.1.4.1        candidate switches, index ID
//     .1  ID                      INTEGER 1..100          index
//     .2  Device Name             DisplayString           ro
//     .3  MAC Address             MacAddress              ro
//     .4  Firmware Version        DisplayString           ro
//     .5  Capability              DisplayString           ro
//     .6  Platform                DisplayString           ro
//     .7  Hold Time (s)           INTEGER                 ro
//   vendorArc.12.8.1.5.1        single IP groups seen from here, index Index
//     .1  Index                   INTEGER 1..32           index
//     .2  Group Name              DisplayString           ro
//     .3  Commander MAC Address   MacAddress              ro
//     .4  Commander Device Name   DisplayString           ro
//     .5  Member Count            INTEGER 0..32           ro
//     .6  Platform                DisplayString           ro
//   vendorArc.12.8.1.6.1        neighbouring switches, index Port, MAC Address
//     .1  Port                    INTEGER 1..28           index
//     .2  MAC Address             MacAddress              index
//     .3  Device Name             DisplayString           ro
//     .4  Role                    {1 candidate, 2 member, 3 commander}   ro
//     .5  Group Name              DisplayString           ro
//     .6  Hold Time (s)           INTEGER                 ro

// Kind 0.
extern const UISnmpVar SingleIpInformationVars[];
extern const UISnmpVar SingleIpControlVars[];
extern const KvOptionList SingleIpRoleOptions;
extern const KvOptionList SingleIpConfiguredRoleOptions;

// Kind 2: one index column (candidates, groups), two (neighbours).
extern const UISnmpVar SingleIpCandidateSwitchVars[];
extern const UISnmpVar SingleIpGroupVars[];
extern const UISnmpVar SingleIpNeighborVars[];
