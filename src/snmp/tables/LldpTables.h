#pragma once

#include "snmp/UISnmpVar.h"

// Layer 2 > LLDP: the generated views over the IEEE 802.1AB LLDP-MIB
// (lldpObjects = 1.0.8802.1.1.2.1): configuration (.1), statistics (.2), local system
// data (.3) and remote systems data (.4). The remote tables are indexed by the remote
// entry's time mark, local port and remote index (columns of lldpRemTable, .4.1.1), the
// local ones by the local port number (lldpLocPortNum, .3.7.1.1).

// Configuration Management Address Table: kind 3, two index columns (the local management
// address's subtype and address); field 2 is the port list it is advertised on.
extern const UISnmpVar LldpConfigManagementAddressVars[];
// Statistics Information: the statistics scalars, shown as a one-row list.
extern const UISnmpVar LldpStatisticsVars[];
// TX and RX Port Table: kind 2, one index column (the port).
extern const UISnmpVar LldpTxPortVars[];
extern const UISnmpVar LldpRxPortVars[];
// Local port table (kind 2, 1 index) and local management addresses (kind 2, 2 index).
extern const UISnmpVar LldpLocalPortVars[];
extern const UISnmpVar LldpLocalManagementAddressVars[];
// Remote management addresses (kind 2, 5 index) and unknown TLVs (kind 2, 4 index).
extern const UISnmpVar LldpRemoteManagementAddressVars[];
extern const UISnmpVar LldpRemoteUnknownTlvVars[];
