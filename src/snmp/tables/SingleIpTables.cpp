/*
 * Defines the Single IP objects: scalar groups for this switch's identity and its settings, plus
 * read-only tables of candidate switches, groups and neighbours. Each is a UISnmpVar list closed
 * by an all-null entry. The two role lists share their codes, so a role code means the same in a
 * readout as in the setting.
 */
#include "SingleIpTables.h"

// Used by Current Role and by the neighbour table's Role, both read-only.
const KvOptionList SingleIpRoleOptions{{1, "candidate"}, {2, "member"}, {3, "commander"}};
// A switch becomes a member only when a commander takes it in.
const KvOptionList SingleIpConfiguredRoleOptions{{1, "candidate"}, {3, "commander"}};

// All eight entries are read-only.
const UISnmpVar SingleIpInformationVars[] = {
    {TRX_VENDOR_ARC ".12.8.1.1.1", "Device Name", Syntax::DisplayString, Access::Read},
    {TRX_VENDOR_ARC ".12.8.1.1.2", "Current Role", Syntax::Integer, Access::Read, &SingleIpRoleOptions},
    {TRX_VENDOR_ARC ".12.8.1.1.3", "Firmware Version", Syntax::DisplayString, Access::Read},
    {TRX_VENDOR_ARC ".12.8.1.1.4", "Capability", Syntax::DisplayString, Access::Read},
    {TRX_VENDOR_ARC ".12.8.1.1.5", "Platform", Syntax::DisplayString, Access::Read},
    {TRX_VENDOR_ARC ".12.8.1.1.6", "MAC Address", Syntax::MacAddress, Access::Read},
    {TRX_VENDOR_ARC ".12.8.1.1.7", "Commander MAC Address", Syntax::MacAddress, Access::Read},
    {TRX_VENDOR_ARC ".12.8.1.1.8", "Member Count", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// The only writable group here. Single IP State takes 2 disabled, 3 enabled, and Role offers only
// codes 1 and 3. The ranges in the Hold Time and Interval labels are text only, since the entries
// carry no bounds.
const UISnmpVar SingleIpControlVars[] = {
    {TRX_VENDOR_ARC ".12.8.1.2.1", "Single IP State", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {TRX_VENDOR_ARC ".12.8.1.2.2", "Role", Syntax::Integer, Access::ReadWrite, &SingleIpConfiguredRoleOptions},
    {TRX_VENDOR_ARC ".12.8.1.2.3", "Hold Time (100-255 s)", Syntax::Integer, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.8.1.2.4", "Interval (30-90 s)", Syntax::Integer, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.8.1.2.5", "Group Name", Syntax::DisplayString, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// One index column, ID. The list shares name, MAC address, firmware, capability and platform with
// the information group and adds a hold time.
const UISnmpVar SingleIpCandidateSwitchVars[] = {
    {TRX_VENDOR_ARC ".12.8.1.4.1.1", "ID", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".12.8.1.4.1.2", "Device Name", Syntax::DisplayString, Access::Read},
    {TRX_VENDOR_ARC ".12.8.1.4.1.3", "MAC Address", Syntax::MacAddress, Access::Read},
    {TRX_VENDOR_ARC ".12.8.1.4.1.4", "Firmware Version", Syntax::DisplayString, Access::Read},
    {TRX_VENDOR_ARC ".12.8.1.4.1.5", "Capability", Syntax::DisplayString, Access::Read},
    {TRX_VENDOR_ARC ".12.8.1.4.1.6", "Platform", Syntax::DisplayString, Access::Read},
    {TRX_VENDOR_ARC ".12.8.1.4.1.7", "Hold Time (s)", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// The index is a plain integer, and each row names a group's commander by MAC address and device
// name.
const UISnmpVar SingleIpGroupVars[] = {
    {TRX_VENDOR_ARC ".12.8.1.5.1.1", "Index", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".12.8.1.5.1.2", "Group Name", Syntax::DisplayString, Access::Read},
    {TRX_VENDOR_ARC ".12.8.1.5.1.3", "Commander MAC Address", Syntax::MacAddress, Access::Read},
    {TRX_VENDOR_ARC ".12.8.1.5.1.4", "Commander Device Name", Syntax::DisplayString, Access::Read},
    {TRX_VENDOR_ARC ".12.8.1.5.1.5", "Member Count", Syntax::Integer, Access::Read},
    {TRX_VENDOR_ARC ".12.8.1.5.1.6", "Platform", Syntax::DisplayString, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Two index columns, port then MAC address, so one port can list several neighbours. Role reuses
// SingleIpRoleOptions, member included.
const UISnmpVar SingleIpNeighborVars[] = {
    {TRX_VENDOR_ARC ".12.8.1.6.1.1", "Port", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".12.8.1.6.1.2", "MAC Address", Syntax::MacAddress, Access::Index},
    {TRX_VENDOR_ARC ".12.8.1.6.1.3", "Device Name", Syntax::DisplayString, Access::Read},
    {TRX_VENDOR_ARC ".12.8.1.6.1.4", "Role", Syntax::Integer, Access::Read, &SingleIpRoleOptions},
    {TRX_VENDOR_ARC ".12.8.1.6.1.5", "Group Name", Syntax::DisplayString, Access::Read},
    {TRX_VENDOR_ARC ".12.8.1.6.1.6", "Hold Time (s)", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};
