#pragma once

#include "values/KvOptionList.h"

// Option lists that several tables of Layer 2's LLDP, CFM, OAM, 802.3ad, ERPS, snooping and
// multicast filter menus share. The RowStatus list is AgentManagementTables' RowStatusOptions.

// {1 enabled, 2 disabled}: the state objects of the switch's own MIB.
extern const KvOptionList Layer2EnabledOptions;
// SNMPv2-TC TruthValue {1 true, 2 false}.
extern const KvOptionList Layer2TruthOptions;

// LLDP-MIB textual conventions, also used by the CFM MIB's Sender ID fields.
extern const KvOptionList LldpChassisIdSubtypeOptions;
extern const KvOptionList LldpPortIdSubtypeOptions;
extern const KvOptionList LldpManAddrIfSubtypeOptions;
// IANA address family numbers of management addresses (the common ones).
extern const KvOptionList AddressFamilyOptions;
