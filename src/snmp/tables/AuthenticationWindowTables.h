#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Security > AAC and Security > 802.1X > MAC_Based Authentication: the tables of the
// dedicated authentication windows. The AAC views of AacSshTables.h sit beside them and
// use the same protocol values.
//
// vendorArc.12.5.3.1  login method lists (TLoginMethodListForm), index .1
//   OID        Object                              Type                                  Access
//   .1         Method List Name                    DisplayString                         index
//   .2 .4 .6 .8  Method1-4 Type                    INTEGER {1 tacacs, 2 xtacacs,
//                                                  3 tacacs-plus, 4 RADIUS, 5 server-group,
//                                                  6 local, 8 none, 9 other}             rw
//   .3 .5 .7 .9  Method1-4 Server Group            DisplayString                         rw
//   .10        Row Status                          RowStatus (1, 4, 6)                   rw
// vendorArc.12.5.4.1  enable method lists (TEnableMethodForm): the same layout, the type
//   7 local-enable instead of 6 local, .10 Method List Row Status
// vendorArc.12.5.10.1  server hosts (TServerInformationForm), index .1 and .2
//   .1         IP Address                          IpAddress                             index
//   .2         Authtication Protocol               INTEGER {1 tacacs, 2 xtacacs,
//                                                  3 tacacs-plus, 4 RADIUS}              index
//   .3         Authtication Port                   INTEGER (1-65535)                     rw
//   .4         Authtication Key                    DisplayString (a secret)              rw
//   .5, .6     Timeout, Retry Count                INTEGER (1-255)                       rw
//   .7         Row Status                          RowStatus (1, 4, 6)                   rw
// vendorArc.12.5.12.1  server group membership (TfrmACCServerCtrl), index .1 .2 .3
//   .1         Group Name                          DisplayString                         index
//   .2         IP Address                          IpAddress                             index
//   .3         Auth Protocol                       INTEGER {1 tacacs .. 4 RADIUS}        index
//   .4         Row State                           INTEGER {1 add, 2 delete}: add puts
//                                                  the server into the group, delete
//                                                  takes it out                          rw
// vendorArc.12.3.6.3.1  MAC-based 802.1X diagnostics (TDiagnosticsInformationForm), one
//   row per host, indexed by PAE MAC Address and PAE Port Number (no column of their own):
//   .1-.18 the state machines' counters                Counter32                         ro

extern const UISnmpVar LoginMethodListVars[];        // kind 3, one index
extern const UISnmpVar EnableMethodListVars[];       // kind 3, one index
extern const UISnmpVar ServerInformationVars[];      // kind 3, two index
extern const UISnmpVar ServerGroupMemberVars[];      // kind 3, three index
extern const UISnmpVar MacAuthDiagnosticsVars[];     // kind 2, two index

// Positions of the variables the windows' rules name.
namespace MethodList {
// Method k (0-based) has its type at Type1 + 2k and its server group at Type1 + 2k + 1.
enum : int { Name, Type1, Server1, RowStatus = 9 };
constexpr int kMethods = 4;
}
namespace ServerInformation {
enum : int { Ip, Protocol, Port, Key, Timeout, RetryCount, RowStatus };
}
namespace ServerGroupMember {
enum : int { GroupName, Ip, Protocol, RowState };
}
