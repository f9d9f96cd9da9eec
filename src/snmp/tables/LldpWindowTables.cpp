/*
 * Defines the dedicated LLDP windows' variable lists and the admin-status option list declared in
 * LldpWindowTables.h. The windows pick variables by position through the enums in that header, so
 * each array's entry order must stay in step with its enum. Every list ends with an all-null
 * entry. Index columns that belong to other tables are written with an empty OID. The IEEE 802.1
 * configuration lists are generated by one macro so that their three entries always share the same
 * shape.
 */
#include "LldpWindowTables.h"

#include "Layer2MenuOptions.h"
#include "LldpOids.h"

// Feeds the Administration Status column of LldpPortConfigVars, mapping the written integer 1-4 to
// its name.
const KvOptionList LldpAdminStatusOptions{{1, "txOnly"}, {2, "rxOnly"}, {3, "txAndRx"}, {4, "disabled"}};

// Entry order must match the LldpGlobal enum. For example, NotificationInterval is 4 and therefore
// selects the fifth entry, .1.5.
const UISnmpVar LldpGlobalSettingsVars[] = {
    {LLDP_MIB ".1.1", "Message TX Interval", Syntax::Integer, Access::ReadWrite},
    {LLDP_MIB ".1.2", "Message TX Hold Multiplier", Syntax::Integer, Access::ReadWrite},
    {LLDP_MIB ".1.3", "Re-Initialization Delay", Syntax::Integer, Access::ReadWrite},
    {LLDP_MIB ".1.4", "TX Delay", Syntax::Integer, Access::ReadWrite},
    {LLDP_MIB ".1.5", "Notification Interval", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// Same OID as LLDP_CONFIG_PORT but labelled "Port Number". Positions 0-3 match LldpPortConfig, and
// Notification Enable takes its names from Layer2TruthOptions.
const UISnmpVar LldpPortConfigVars[] = {
    {LLDP_MIB ".1.6.1.1", "Port Number", Syntax::Integer, Access::Index},
    {LLDP_MIB ".1.6.1.2", "Administration Status", Syntax::Integer, Access::ReadWrite, &LldpAdminStatusOptions},
    {LLDP_MIB ".1.6.1.3", "Notification Enable", Syntax::Integer, Access::ReadWrite, &Layer2TruthOptions},
    {LLDP_MIB ".1.6.1.4", "TLVs TX Enable", Syntax::Bits, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// Six scalars under .3, in the order of the LldpLocalSystem enum, from ChassisIdSubtype (0) to
// CapabilitiesEnabled (5).
const UISnmpVar LldpLocalSystemDataVars[] = {
    {LLDP_MIB ".3.1", "Local Chassis ID Subtype", Syntax::Integer, Access::Read, &LldpChassisIdSubtypeOptions},
    {LLDP_MIB ".3.2", "Local Chassis ID", Syntax::OctetString, Access::Read},
    {LLDP_MIB ".3.3", "Local System Name", Syntax::DisplayString, Access::Read},
    {LLDP_MIB ".3.4", "Local System Description", Syntax::DisplayString, Access::Read},
    {LLDP_MIB ".3.5", "Local System Capabilities Supported", Syntax::Bits, Access::Read},
    {LLDP_MIB ".3.6", "Local System Capabilities Enabled", Syntax::Bits, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// The three remote keys are spelled out with "Remote" labels instead of using LLDP_REMOTE_KEYS.
// They occupy positions 0-2, matching LldpRemote's TimeMark, LocalPort and Index.
const UISnmpVar LldpRemoteSystemVars[] = {
    {LLDP_MIB ".4.1.1.1", "Remote Time Mark", Syntax::TimeTicks, Access::Index},
    {LLDP_MIB ".4.1.1.2", "Remote Local Port Number", Syntax::Integer, Access::Index},
    {LLDP_MIB ".4.1.1.3", "Remote Index", Syntax::Integer, Access::Index},
    {LLDP_MIB ".4.1.1.4", "Remote Chassis ID Subtype", Syntax::Integer, Access::Read, &LldpChassisIdSubtypeOptions},
    {LLDP_MIB ".4.1.1.5", "Remote Chassis ID", Syntax::OctetString, Access::Read},
    {LLDP_MIB ".4.1.1.6", "Remote Port ID Subtype", Syntax::Integer, Access::Read, &LldpPortIdSubtypeOptions},
    {LLDP_MIB ".4.1.1.7", "Remote Port ID", Syntax::DisplayString, Access::Read},
    {LLDP_MIB ".4.1.1.8", "Remote Port Description", Syntax::DisplayString, Access::Read},
    {LLDP_MIB ".4.1.1.9", "Remote System Name", Syntax::DisplayString, Access::Read},
    {LLDP_MIB ".4.1.1.10", "Remote System Description", Syntax::DisplayString, Access::Read},
    {LLDP_MIB ".4.1.1.11", "Remote System Capabilities Supported", Syntax::Bits, Access::Read},
    {LLDP_MIB ".4.1.1.12", "Remote System Capabilities Enabled", Syntax::Bits, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// The IEEE 802.1 configuration tables are indexed by lldpLocPortNum and the local VLAN ID
// or protocol index, columns of other tables: their index entries have no OID.
#define LLDP_DOT1_CONFIG(table, second, flag)                                                                          \
    {"", "Port Number", Syntax::Integer, Access::Index}, {"", second, Syntax::Integer, Access::Index},                \
        {LLDP_DOT1 table ".1", flag, Syntax::Integer, Access::ReadWrite, &Layer2TruthOptions}

// For example, LLDP_DOT1_CONFIG(".1.2.1", "VLAN ID", "VLAN Name TX") yields two OID-less index
// entries and one read-write flag at LLDP_DOT1 ".1.2.1.1". This gives positions Port, Index and
// TxEnable of LldpDot1Config.
const UISnmpVar LldpConfigVlanNameVars[] = {
    LLDP_DOT1_CONFIG(".1.2.1", "VLAN ID", "VLAN Name TX"),
    {nullptr, nullptr, 0, 0},
};
// Protocol VLAN table: the second index is again a VLAN ID, and the flag column is .1.3.1.1.
const UISnmpVar LldpConfigProtocolVlanVars[] = {
    LLDP_DOT1_CONFIG(".1.3.1", "VLAN ID", "Protocol VLAN TX"),
    {nullptr, nullptr, 0, 0},
};
// Protocol table: the second index is a protocol index, and the flag column is .1.4.1.1.
const UISnmpVar LldpConfigProtocolVars[] = {
    LLDP_DOT1_CONFIG(".1.4.1", "Protocol Index", "Protocol TX"),
    {nullptr, nullptr, 0, 0},
};

// Only the port index has no OID here. The TLV selection column is a bit string, listed as bit
// names by its window.
const UISnmpVar LldpDot3PortConfigVars[] = {
    {"", "Port Number", Syntax::Integer, Access::Index},
    {LLDP_DOT3 ".1.1.1.1", "TLVs TX Enable", Syntax::Bits, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// One OID-less port index followed by two read-only columns, at positions Port, Status and PortId
// of LldpDot3LocalLinkAgg.
const UISnmpVar LldpDot3LocalLinkAggVars[] = {
    {"", "Local Port Number", Syntax::Integer, Access::Index},
    {LLDP_DOT3 ".2.3.1.1", "Link Aggregation Status", Syntax::Bits, Access::Read},
    {LLDP_DOT3 ".2.3.1.2", "Link Aggregation Port ID", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// The three remote keys are written with empty OIDs, unlike LLDP_REMOTE_KEYS, which carries the
// lldpRemTable column OIDs.
const UISnmpVar LldpDot3RemoteLinkAggVars[] = {
    {"", "Remote Time Mark", Syntax::TimeTicks, Access::Index},
    {"", "Remote Local Port Number", Syntax::Integer, Access::Index},
    {"", "Remote Index", Syntax::Integer, Access::Index},
    {LLDP_DOT3 ".3.3.1.1", "Status", Syntax::Bits, Access::Read},
    {LLDP_DOT3 ".3.3.1.2", "Port ID", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};
