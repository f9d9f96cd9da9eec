#pragma once

#include "BasicMenuOptions.h"
#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// VLAN > 802.1Q > Static Filtering and Layer 2 > NLB: static forwarding entries keyed by
// VLAN and MAC address. Port lists are port bitmaps (first octet's high bit is port 1).
//
//   Q-BRIDGE-MIB 1.3.6.1.2.1.17.7.1.3.1.1  dot1qStaticUnicastEntry, index FDB ID (no column),
//                .1 Address, .2 Receive Port: .3 Allowed To Go To, .4 Status
//                                                           TUnicastFilterInformationForm
//   Q-BRIDGE-MIB 1.3.6.1.2.1.17.7.1.3.2.1  dot1qStaticMulticastEntry, index VLAN (no
//                column), .1 Address, .2 Receive Port: .3 Static Egress Ports, (.4
//                Forbidden Egress Ports, not used), .5 Status
//                                                           TMulticastFilterInformationForm
//   The Status of both has no RowStatus: other(1), invalid(2) removes the entry,
//   permanent(3), deleteOnReset(4), deleteOnTimeout(5); writing a column of an absent
//   entry creates it.
//
//   vendorArc.12.77.3.1.1  NLB unicast FDB, index .1 MAC Address: .2 Egress Ports (rc),
//                          .3 Row Status                         TNLBUnicastFDBForm
//   vendorArc.12.77.3.2.1  NLB multicast FDB, index .1 VLAN Index (Unsigned32), .2 MAC
//                          Address: .3 Egress Ports (rc), .4 Row Status
//                                                                TNLBMulticastFDBForm

// {2 invalid, 3 permanent}: what the windows write into a static entry's Status.
extern const KvOptionList StaticEntryStatusOptions;

// Kind 3, three index columns.
extern const UISnmpVar StaticUnicastVars[];
namespace StaticUnicast {
enum : int { VlanId, Address, ReceivePort, AllowedToGoTo, Status };
}

// Kind 3, three index columns.
extern const UISnmpVar StaticMulticastVars[];
namespace StaticMulticast {
enum : int { VlanIndex, Address, ReceivePort, StaticEgressPorts, Status };
}

// Kind 3, one index column.
extern const UISnmpVar NlbUnicastVars[];
namespace NlbUnicast {
enum : int { MacAddress, EgressPorts, RowStatus };
}

// Kind 3, two index columns.
extern const UISnmpVar NlbMulticastVars[];
namespace NlbMulticast {
enum : int { VlanIndex, MacAddress, EgressPorts, RowStatus };
}
