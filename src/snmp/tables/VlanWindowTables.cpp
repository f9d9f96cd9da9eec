/*
 * Defines the Q-BRIDGE-MIB column tables and option lists for the 802.1Q windows. The header's
 * enums name positions in these arrays, so rows must stay in enum order. An all-null row ends each
 * array.
 */
#include "VlanWindowTables.h"

const KvOptionList VlanCurrentStatusOptions{{1, "other"}, {2, "permanent"}, {3, "dynamicGvrp"}};
const KvOptionList ConstraintTypeOptions{{1, "independent"}, {2, "shared"}};
const KvOptionList AcceptableFrameTypeOptions{{1, "admitAll"}, {2, "admitOnlyVlanTagged"}};

#define QBRIDGE "1.3.6.1.2.1.17.7.1."

// VLAN Index has an empty OID and takes its value, the VLAN ID, from the instance. Row Status uses
// the full RowStatusOptions list, not the short one of the VLAN menu tables.
const UISnmpVar VlanStaticVars[] = {
    {"", "VLAN Index", Syntax::Gauge32, Access::Index},
    {QBRIDGE "4.3.1.1", "Name", Syntax::DisplayString, Access::ReadWrite},
    {QBRIDGE "4.3.1.2", "Egress Ports", Syntax::Bits, Access::ReadWrite},
    {QBRIDGE "4.3.1.3", "Forbidden Egress Ports", Syntax::Bits, Access::ReadWrite},
    {QBRIDGE "4.3.1.4", "Untagged Ports", Syntax::Bits, Access::ReadWrite},
    {QBRIDGE "4.3.1.5", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// The same object is the second row of VlanCurrentScalarVars.
const UISnmpVar VlanStaticScalarVars[] = {
    {QBRIDGE "4.4", "Next Free Local VLAN Index", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Indexed by time mark, then VLAN index; every other column is read-only.
const UISnmpVar VlanCurrentVars[] = {
    {QBRIDGE "4.2.1.1", "Time Mark", Syntax::TimeTicks, Access::Index},
    {QBRIDGE "4.2.1.2", "Index", Syntax::Gauge32, Access::Index},
    {QBRIDGE "4.2.1.3", "FDB ID", Syntax::Gauge32, Access::Read},
    {QBRIDGE "4.2.1.4", "Current Egress Ports", Syntax::Bits, Access::Read},
    {QBRIDGE "4.2.1.5", "Current Untagged Ports", Syntax::Bits, Access::Read},
    {QBRIDGE "4.2.1.6", "Status", Syntax::Integer, Access::Read, &VlanCurrentStatusOptions},
    {QBRIDGE "4.2.1.7", "Creation Time", Syntax::TimeTicks, Access::Read},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar VlanCurrentScalarVars[] = {
    {QBRIDGE "4.1", "VLAN Number Deletes", Syntax::Counter32, Access::Read},
    {QBRIDGE "4.4", "Next Free Local VLAN Index", Syntax::Integer, Access::Read},
    {QBRIDGE "4.9", "Constraint Set Default", Syntax::Integer, Access::ReadWrite},
    {QBRIDGE "4.10", "Constraint Type Default", Syntax::Integer, Access::ReadWrite, &ConstraintTypeOptions},
    {nullptr, nullptr, 0, 0},
};

// Port, like VLAN Index above, has an empty OID and comes from the instance; the VLAN ID column
// holds the port's PVID.
const UISnmpVar PortVlanVars[] = {
    {"", "Port", Syntax::Integer, Access::Index},
    {QBRIDGE "4.5.1.1", "VLAN ID", Syntax::Gauge32, Access::ReadWrite},
    {QBRIDGE "4.5.1.2", "Acceptable Frame Types", Syntax::Integer, Access::ReadWrite, &AcceptableFrameTypeOptions},
    {QBRIDGE "4.5.1.3", "Ingress Filtering", Syntax::Integer, Access::ReadWrite, &TrueFalseOptions},
    {QBRIDGE "4.5.1.4", "GVRP Status", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {QBRIDGE "4.5.1.5", "GVRP Failed Registrations", Syntax::Counter32, Access::Read},
    {QBRIDGE "4.5.1.6", "GVRP Last PDU Origin", Syntax::MacAddress, Access::Read},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar VlanGeneralVars[] = {
    {QBRIDGE "1.1", "VLAN Version Number", Syntax::Integer, Access::Read},
    {QBRIDGE "1.2", "Max VLAN ID", Syntax::Integer, Access::Read},
    {QBRIDGE "1.3", "Max Supported VLANs", Syntax::Gauge32, Access::Read},
    {QBRIDGE "1.4", "Num VLANs", Syntax::Gauge32, Access::Read},
    {QBRIDGE "1.5", "GVRP Status", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {nullptr, nullptr, 0, 0},
};

#undef QBRIDGE
