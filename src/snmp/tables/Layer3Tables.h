#pragma once

#include "BasicMenuOptions.h"
#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Layer 3 > IP Managment and > DHCP Relay. An IP interface is named by its interface name
// (at most 24 characters, "System" for the one every switch has); IPv6 addresses are 16
// octets, shown and entered as 32 hexadecimal digits.
//
// Groups designed here:
//
//   vendorArc.11.113.1.4.3.2.1  all IP interfaces at once (scalars; .3-.5 are tables)
//     .1  All IPv4 Interface State        {2 disabled, 3 enabled}   rw
//     .2  All IPv6 Interface State        {2 disabled, 3 enabled}   rw
//   vendorArc.11.113.1.4.3.2.1.3.1  IPv4 interfaces, index Interface Name
//     .1  Interface Name                  DisplayString (1..24)     index
//     .2  IP Address                      IpAddress                 rw
//     .3  Subnet Mask                     IpAddress                 rw
//     .4  VLAN Name                       DisplayString (1..32)     rw
//     .5  Get IP From                     {1 manual, 2 bootp, 3 dhcp}  rw
//     .6  DHCP Option12 Host Name         DisplayString (0..63), may be empty  rw
//     .7  DHCP Option12 State             {2 disabled, 3 enabled}   rw
//     .8  Interface Admin State           {2 disabled, 3 enabled}   rw
//     .9  Link Status                     {1 link-up, 2 link-down}  ro
//   vendorArc.11.113.1.4.3.2.1.4.1  IPv6 settings per interface, index Interface Name
//     .1  Interface Name                  DisplayString (1..24)     index
//     .2  IPv6 State                      {2 disabled, 3 enabled}   rw
//     .3  Link-local Address              IPv6 address              ro
//     .4  DHCPv6 Client State             {2 disabled, 3 enabled}   rw
//     .5  Stateless Autoconfiguration     {2 disabled, 3 enabled}   rw
//     .6  NS Retransmit Time (ms)         Gauge32                   rw
//   vendorArc.11.113.1.4.3.2.1.5.1  IPv6 addresses, index Interface Name, IPv6 Address,
//                                   Prefix Length; rows created by the user
//     .1  Interface Name                  DisplayString (1..24)     index
//     .2  IPv6 Address                    IPv6 address              index
//     .3  Prefix Length                   INTEGER 1..128            index
//     .4  Row Status                      RowStatus                 rc
//     .5  Address Type                    {1 manual, 2 autoconfig, 3 dhcpv6, 4 link-local}  ro
//   vendorArc.12.42.3.2         DHCP relay (scalars; .12.42.3.1.1 holds the servers)
//     .1  DHCP Relay State                {2 disabled, 3 enabled}   rw
//     .2  Hops Count Limit (1-16)         INTEGER 1..16             rw
//     .3  Time Threshold (0-65535 s)      INTEGER 0..65535          rw
//     .4  Option 82 State                 {2 disabled, 3 enabled}   rw
//     .5  Option 82 Check                 {2 disabled, 3 enabled}   rw
//     .6  Option 82 Policy                {1 replace, 2 drop, 3 keep}  rw
//   vendorArc.11.113.1.4.2.24   DHCP local relay (scalars; .2 is the table below)
//     .1  DHCP Local Relay State          {2 disabled, 3 enabled}   rw
//   vendorArc.11.113.1.4.2.24.2.1  DHCP local relay per VLAN, index VLAN ID
//     .1  VLAN ID                         INTEGER 1..4094           index
//     .2  State                           {2 disabled, 3 enabled}   rw

// All IP Interface State Settings, DHCP Relay Management, DHCP Local Relay State: kind 0.
extern const UISnmpVar AllIpInterfaceStateSettingsVars[];
extern const UISnmpVar DhcpRelayManagementVars[];
extern const UISnmpVar DhcpLocalRelayStateVars[];
extern const KvOptionList Option82PolicyOptions;

// IP Control Table, IPv6 Control Table, DHCP Local Relay VLAN Table: kind 3, one index
// column, rows edited but not created.
extern const UISnmpVar IpControlVars[];
extern const UISnmpVar Ipv6ControlVars[];
extern const UISnmpVar DhcpLocalRelayVlanVars[];
extern const KvOptionList IpAddressSourceOptions;
extern const KvOptionList InterfaceLinkOptions;

// IPv6 Address Control Table: kind 3, three index columns, the status column at position 3.
extern const UISnmpVar Ipv6AddressControlVars[];
extern const KvOptionList Ipv6AddressTypeOptions;
