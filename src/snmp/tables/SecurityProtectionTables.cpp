/*
 * Lays out the IP-MAC binding, DoS prevention, MAC-based access and DHCP server screening objects
 * as UISnmpVar lists, one per scalar group or table, each closed by an all-null entry. Each OID is
 * one of four prefix macros joined to a suffix string. Value names used only by these lists stay
 * in an unnamed namespace. The shared state lists and the row status, none/start and other/start
 * lists come from the included headers. Every table list opens with its index entries.
 */
#include "SecurityProtectionTables.h"

#include "AgentManagementTables.h"
#include "SecurityMenuOptions.h"

// None of the four prefixes has a trailing dot, so every suffix below opens with one: IPMAC
// ".3.2.1.2" gives TRX_VENDOR_ARC ".12.23.3.2.1.2".
#define IPMAC TRX_VENDOR_ARC ".12.23"
#define DOS TRX_VENDOR_ARC ".12.59.1"
#define MBA TRX_VENDOR_ARC ".12.35"
#define SCREEN TRX_VENDOR_ARC ".12.37.1"

namespace {

const KvOptionList IpMacPortModeOptions{{1, "arp"}, {2, "acl"}};
const KvOptionList ActiveInactiveOptions{{1, "active"}, {2, "inactive"}};
// Names the nine attack types that index DosPreventionControlVars, so the Type index reads as a
// name rather than as 1 to 9.
const KvOptionList DosTypeOptions{{1, "land-attack"},          {2, "blat-attack"},         {3, "smurf-attack"},
                                  {4, "tcp-null-scan"},        {5, "tcp-xmasscan"},        {6, "tcp-synfin"},
                                  {7, "tcp-syn-srcport-less-1024"}, {8, "ping-death-attack"}, {9, "tcp-tiny-frag-attack"}};
const KvOptionList DosActionOptions{{1, "drop"}, {2, "mirror"}, {3, "bandwidth-control"}};
// The MBA window's values: state 1 disabled, 2 enabled.
const KvOptionList MbaStateOptions{{1, "disabled"}, {2, "enabled"}};
const KvOptionList MbaMethodOptions{{1, "local"}, {2, "radius"}};
// Only a read-only column uses this list, so these states are only ever shown.
const KvOptionList MbaHostStateOptions{{1, "authenticated"}, {2, "authenticating"}, {3, "blocked"}};
const KvOptionList MbaPortModeOptions{{1, "port-based"}, {2, "host-based"}};
// These are codes, not minutes: five minutes is set as 2, not 5.
const KvOptionList SuppressDurationOptions{{1, "1min"}, {2, "5min"}, {3, "30min"}};

} // namespace

// Three global switches, each counted 1 enabled, 2 disabled.
const UISnmpVar IpMacBindingControlVars[] = {
    {IPMAC ".1.1", "Trap Log State", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {IPMAC ".1.2", "ACL Mode State", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {IPMAC ".1.3", "DHCP Snooping State", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {nullptr, nullptr, 0, 0},
};

// One row per port. Every column but Mode uses the enabled/disabled list; Mode takes 1 arp or 2
// acl.
const UISnmpVar IpMacBindingPortVars[] = {
    {IPMAC ".3.2.1.1", "Port", Syntax::Integer, Access::Index},
    {IPMAC ".3.2.1.2", "State", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {IPMAC ".3.2.1.3", "Mode", Syntax::Integer, Access::ReadWrite, &IpMacPortModeOptions},
    {IPMAC ".3.2.1.4", "Allow Zero IP", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {IPMAC ".3.2.1.5", "Forward DHCP Packets", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {nullptr, nullptr, 0, 0},
};

// There is no Row Status column, and every column after the IP address index is read-only.
const UISnmpVar IpMacBindingDhcpSnoopVars[] = {
    {IPMAC ".4.3.1.1", "IP Address", Syntax::IpAddress, Access::Index},
    {IPMAC ".4.3.1.2", "MAC Address", Syntax::MacAddress, Access::Read},
    {IPMAC ".4.3.1.3", "Port", Syntax::Integer, Access::Read},
    {IPMAC ".4.3.1.4", "VLAN ID", Syntax::Integer, Access::Read},
    {IPMAC ".4.3.1.5", "Lease Time (sec)", Syntax::Gauge32, Access::Read},
    {IPMAC ".4.3.1.6", "Status", Syntax::Integer, Access::Read, &ActiveInactiveOptions},
    {nullptr, nullptr, 0, 0},
};

// Rows are keyed by VLAN ID and MAC address together, and Row Status is the only writable column.
const UISnmpVar IpMacBindingBlockedVars[] = {
    {IPMAC ".4.2.1.1", "VLAN ID", Syntax::Integer, Access::Index},
    {IPMAC ".4.2.1.2", "MAC Address", Syntax::MacAddress, Access::Index},
    {IPMAC ".4.2.1.3", "VLAN Name", Syntax::DisplayString, Access::Read},
    {IPMAC ".4.2.1.4", "Port", Syntax::Integer, Access::Read},
    {IPMAC ".4.2.1.5", "IP Address", Syntax::IpAddress, Access::Read},
    {IPMAC ".4.2.1.6", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// Clear All Counters takes the none/start list, unlike the trap switch beside it.
const UISnmpVar DosPreventionVars[] = {
    {DOS ".1", "Trap Log State", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {DOS ".2", "Clear All Counters", Syntax::Integer, Access::ReadWrite, &NoneStartOptions},
    {nullptr, nullptr, 0, 0},
};

// Type is both the index and an enumerated column, so index values 1 to 9 show through
// DosTypeOptions. Attack Frames is the only read-only column.
const UISnmpVar DosPreventionControlVars[] = {
    {DOS ".3.1.1", "Type", Syntax::Integer, Access::Index, &DosTypeOptions},
    {DOS ".3.1.2", "State", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {DOS ".3.1.3", "Action", Syntax::Integer, Access::ReadWrite, &DosActionOptions},
    {DOS ".3.1.4", "Mirror Port", Syntax::Integer, Access::ReadWrite},
    {DOS ".3.1.5", "Mirror Priority", Syntax::Integer, Access::ReadWrite},
    {DOS ".3.1.6", "Rate Limit (Kbit/s)", Syntax::Integer, Access::ReadWrite},
    {DOS ".3.1.7", "Attack Frames", Syntax::Counter32, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Entries are not in OID order: Max Users (.1.6) comes first, and .1.3 and .1.5 have no entry.
// Authenticated Hosts is the only read-only entry.
const UISnmpVar MbaInformationVars[] = {
    {MBA ".1.6", "Max Users (0-128)", Syntax::Integer, Access::ReadWrite},
    {MBA ".1.1", "State", Syntax::Integer, Access::ReadWrite, &MbaStateOptions},
    {MBA ".1.2", "Method", Syntax::Integer, Access::ReadWrite, &MbaMethodOptions},
    {MBA ".1.4", "VLAN Name", Syntax::DisplayString, Access::ReadWrite},
    {MBA ".1.9", "Authenticated Hosts", Syntax::Gauge32, Access::Read},
    {MBA ".1.7", "VLAN Name Delete State", Syntax::Integer, Access::ReadWrite, &NoneStartOptions},
    {MBA ".1.8", "Clear All Action", Syntax::Integer, Access::ReadWrite, &OtherStartOptions},
    {nullptr, nullptr, 0, 0},
};

// Two index columns, port then MAC address, and every other column is read-only.
const UISnmpVar MbaPortInformationVars[] = {
    {MBA ".2.1.1.1", "Port", Syntax::Integer, Access::Index},
    {MBA ".2.1.1.2", "MAC Address", Syntax::MacAddress, Access::Index},
    {MBA ".2.1.1.3", "State", Syntax::Integer, Access::Read, &MbaHostStateOptions},
    {MBA ".2.1.1.4", "VLAN ID", Syntax::Integer, Access::Read},
    {MBA ".2.1.1.5", "Aging Time Left (min)", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// State uses the MBA list, 1 disabled and 2 enabled, not a shared one. The authenticated host
// count is read-only; it sits between the writable timers and the user limit.
const UISnmpVar MbaPortVars[] = {
    {MBA ".3.1.1.1", "Port", Syntax::Integer, Access::Index},
    {MBA ".3.1.1.2", "State", Syntax::Integer, Access::ReadWrite, &MbaStateOptions},
    {MBA ".3.1.1.3", "Mode", Syntax::Integer, Access::ReadWrite, &MbaPortModeOptions},
    {MBA ".3.1.1.4", "Aging Time (0-1440 min)", Syntax::Integer, Access::ReadWrite},
    {MBA ".3.1.1.5", "Hold Time (0-300 sec)", Syntax::Integer, Access::ReadWrite},
    {MBA ".3.1.1.6", "Authenticated Hosts", Syntax::Gauge32, Access::Read},
    {MBA ".3.1.1.7", "Max Users (0-128)", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// Keyed by MAC address alone; each row carries a VLAN name and its Row Status.
const UISnmpVar MbaDatabaseVars[] = {
    {MBA ".4.1.1.1", "MAC Address", Syntax::MacAddress, Access::Index},
    {MBA ".4.1.1.2", "VLAN Name", Syntax::DisplayString, Access::ReadWrite},
    {MBA ".4.1.1.3", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// Holds scalars .3 and .4 only; .2 is the port table below.
const UISnmpVar DhcpServerScreeningGlobalSettingsVars[] = {
    {SCREEN ".3", "Trap Log State", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {SCREEN ".4", "Illegal Server Log Suppress Duration", Syntax::Integer, Access::ReadWrite, &SuppressDurationOptions},
    {nullptr, nullptr, 0, 0},
};

// A port index, a writable state and the read-only count of filtered offers.
const UISnmpVar DhcpServerScreeningPortSettingsVars[] = {
    {SCREEN ".2.1.1", "Port", Syntax::Integer, Access::Index},
    {SCREEN ".2.1.2", "State", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {SCREEN ".2.1.3", "Filtered Offers", Syntax::Counter32, Access::Read},
    {nullptr, nullptr, 0, 0},
};
