#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Security > IP-MAC Binding > Binding Table and the port and network protection windows:
// port security delete, bastion engine, ARP spoofing prevention, DHCP server screening,
// MBA and guest VLAN. Port bitmaps put port 1 in the first byte's high bit.
//
// vendorArc.12.23.4.1.1  IP-MAC bindings (TIPMACBindingForm), index .1
//   OID        Object                              Type                                  Access
//   .1         IP Index                            IpAddress                             index
//   .2         MAC                                 MacAddress                            rw
//   .3         Row Status                          RowStatus (1, 4, 6)                   rw
//   .4         Ports                               OCTET STRING (port bitmap)            rw
//   .6         Mode                                INTEGER {1 arp, 2 acl, 3 dhcp-snooping,
//                                                  4 static}                             rw
//   .7         ACL Status                          INTEGER {1 inactive, 2 active}        ro
// vendorArc.11.113.1.4.2.15.3  port security delete (TPrtSecDelCtrlForm)
//   .1 VLAN Name (DisplayString SIZE 0..32), .2 Port (INTEGER 0-768, (unit - 1) x 64 + port),
//   .3 MAC Address (MacAddress), .4 Activity {1 none, 2 start}: start deletes the address rw
// vendorArc.12.19.2  bastion engine (TBastionCtrlForm)
//   .1, .2     Rising, Falling Threshold           INTEGER (20-100 %), falling below rising rw
//   .3         Mode                                INTEGER {1 strict, 2 fuzzy}           rw
//   .4         Alarm Admin State                   INTEGER {2 disabled, 3 enabled}       rw
//   .5         Current Status                      INTEGER {1 normal, 2 exhausted}       ro
//   .6         Interval                            INTEGER (sec)                         ro
// vendorArc.12.62.3.1.1  ARP spoofing prevention (TARPSpoofingPreventMgmtForm) and
// vendorArc.12.37.1.1.1  DHCP offer permits (TFilterDHCPPermitForm), index .1 .2
//   .1         Gateway IP / Server IP              IpAddress                             index
//   .2         Gateway MAC / Client MAC            MacAddress                            index
//   .3         Ports                               BITS (port bitmap)                    rw
//   .4         Status                              RowStatus                             rw
// vendorArc.12.35.1  MBA settings (TMBAControlForm; .6 and .9 are the MBA Information view's)
//   .1 State {1 disabled, 2 enabled}, .2 Method {1 local, 2 radius}, .3 PassWord
//   (DisplayString SIZE 0..16, a secret), .4 VLAN Name (the guest VLAN), .5 Member Ports
//   (BITS), .7 VLAN Name Delete State {1 none, 2 start}, .8 Clear All Action {1 other,
//   2 start}                                                                            rw
// vendorArc.12.30.1  802.1X guest VLAN (TGuestVlanForm)
//   .1 VLAN Name (DisplayString), .2 Port (BITS), .3 Guest VLAN Delete State {1 none,
//   2 start}                                                                            rw

extern const UISnmpVar IpMacBindingVars[];          // kind 3, one index
extern const UISnmpVar PortSecurityDeleteVars[];    // kind 0
extern const UISnmpVar BastionControlVars[];        // kind 0
extern const UISnmpVar ArpSpoofingPreventVars[];    // kind 3, two index
extern const UISnmpVar DhcpOfferPermitVars[];       // kind 3, two index
extern const UISnmpVar MbaSettingsVars[];           // kind 0
extern const UISnmpVar MbaGuestVlanVars[];          // kind 0
extern const UISnmpVar MbaDeleteVars[];             // kind 0
extern const UISnmpVar MbaCurrentNameVars[];        // kind 0
extern const UISnmpVar GuestVlanSettingsVars[];     // kind 0
extern const UISnmpVar GuestVlanCurrentNameVars[];  // kind 0
extern const UISnmpVar GuestVlanDeleteVars[];       // kind 0

// Positions of the variables the windows' rules name.
namespace IpMacBinding {
enum : int { Ip, Mac, AclStatus, Ports, Mode, RowStatus };
}
namespace PortSecurityDelete {
enum : int { VlanName, Port, MacAddress, Activity };
}
namespace BastionControl {
enum : int { RisingThreshold, FallingThreshold, Mode, AlarmState, CurrentStatus, Interval };
}
// The ARP spoofing and DHCP permit tables.
namespace GatewayPorts {
enum : int { Ip, Mac, Ports, Status };
}
namespace MbaSettings {
enum : int { State, Method, Password, ClearAllAction };
}
// The guest VLAN lists of both windows: the name, then the ports.
namespace GuestVlanList {
enum : int { Name, Ports };
}
