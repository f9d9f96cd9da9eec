#pragma once

#include "snmp/UISnmpVar.h"

// The address, route and member windows: the neighbour table of the standard IP MIB, the
// IPv6 static routes, the member switches of the single-IP cluster and the per-station
// EAPOL frame counters.
//
//   1.3.6.1.2.1.4.35.1  ipNetToPhysicalEntry (kind 3; TARPConfigForm)
//     .1 Interface Index, .2 IP Type, .3 IP (OCTET STRING, length first): index
//     .4 MAC (rw)  .6 Type (rw)  .7 State (ro)  .8 Row Status (rw)
//   vendorArc.12.26.3.1.1  IPv6 static routes (kind 3; TIpv6StaticRouteForm)
//     .1 Destination (IPv6 address), .2 Prefix Length, .3 Interface Name (DisplayString),
//     .4 Next Hop (IPv6 address): index   .5 Metric (INTEGER, rw)   .7 Protocol
//     (DisplayString, ro)   .8 Status (RowStatus, rw)
//   vendorArc.12.8.1.3.1  member switches (kind 3; TMSInformationForm)
//     .1 ID (INTEGER 1-32, index)  .2 Device Name (DisplayString)  .3 MAC Address
//     .4 Firmware Version, .5 Capability, .6 Platform (DisplayString)  .7 Hold Time (INTEGER,
//     seconds): read-only   .8 Member Candidate ID (INTEGER, rw)   .9 Member Password
//     (DisplayString, rw)   .10 Member Row Status (RowStatus, rw)
//   vendorArc.12.3.6.2.1  EAPOL statistics per station (kind 2; TMacStatisticTableForm)
//     PAE MAC Address, PAE Port Number: index, no column of their own
//     .1-.10 frame counters (Counter32)  .11 last frame version (Unsigned32)
//     .12 last frame source (MAC address); all read-only

extern const UISnmpVar ArpVars[];
extern const UISnmpVar Ipv6StaticRouteVars[];
extern const UISnmpVar MemberSwitchVars[];
// The member switch dialog's single row: ID, candidate ID, password and row status, with
// the member switch ID as instance.
extern const UISnmpVar MemberSwitchEditVars[];
extern const UISnmpVar MacStatisticVars[];

namespace Arp {
enum : int { InterfaceIndex, IpType, Ip, Mac, Type, State, RowStatus };
}
namespace Ipv6StaticRoute {
enum : int { Destination, PrefixLength, InterfaceName, NextHop, Metric, Protocol, Status };
}
namespace MemberSwitch {
enum : int {
    Id, DeviceName, MacAddress, FirmwareVersion, Capability, Platform, HoldTime, CandidateId, Password, RowStatus
};
}
namespace MemberSwitchEdit {
enum : int { Id, CandidateId, Password, RowStatus };
}
