/*
 * Builds the column lists of the IP-MAC binding table and the port and network protection windows,
 * and the option lists that are private to them. The prefixes end in a dot, so each entry pastes a
 * bare digit onto one, and all seven are undefined after the last list. Scalar groups such as
 * bastion, MBA and guest VLAN are split into several small lists, so that separate views can each
 * read or write only their own columns. The all-null entry closes each list, and the entry order
 * is what the position enums in the header count.
 */
#include "ProtectionWindowTables.h"

#include "AclMaskTables.h"
#include "AgentManagementTables.h"
#include "BasicMenuOptions.h"
#include "SecurityMenuOptions.h"

#define IPMAC TRX_VENDOR_ARC ".12.23.4.1.1."
#define PORTSEC TRX_VENDOR_ARC ".11.113.1.4.2.15.3."
#define BASTION TRX_VENDOR_ARC ".12.19.2."
#define ARP TRX_VENDOR_ARC ".12.62.3.1.1."
#define PERMIT TRX_VENDOR_ARC ".12.37.1.1.1."
#define MBA TRX_VENDOR_ARC ".12.35.1."
#define GUEST TRX_VENDOR_ARC ".12.30.1."

namespace {

const KvOptionList InactiveActiveOptions{{1, "inactive"}, {2, "active"}};
const KvOptionList BindingModeOptions{{1, "arp"}, {2, "acl"}, {3, "dhcp-snooping"}, {4, "static"}};
const KvOptionList BastionModeOptions{{1, "strict"}, {2, "fuzzy"}};
const KvOptionList BastionStatusOptions{{1, "normal"}, {2, "exhausted"}};
const KvOptionList MbaStateOptions{{1, "disabled"}, {2, "enabled"}};
const KvOptionList MbaMethodOptions{{1, "local"}, {2, "radius"}};

} // namespace

// Entries follow the IpMacBinding enum, not the OID order: suffixes 1, 2, 7, 4, 6, 3 give Ip at 0,
// AclStatus at 2 and RowStatus at 5. Sorting them by OID would shift every position the window's
// rules use.
const UISnmpVar IpMacBindingVars[] = {
    {IPMAC "1", "IP Index", Syntax::IpAddress, Access::Index},
    {IPMAC "2", "MAC", Syntax::MacAddress, Access::ReadWrite},
    {IPMAC "7", "ACL Status", Syntax::Integer, Access::Read, &InactiveActiveOptions},
    {IPMAC "4", "Ports", Syntax::OctetString, Access::ReadWrite},
    {IPMAC "6", "Mode", Syntax::Integer, Access::ReadWrite, &BindingModeOptions},
    {IPMAC "3", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusGoDestroyOptions},
    {nullptr, nullptr, 0, 0},
};

// All four scalars are written together as one request. Port is numbered (unit - 1) x 64 + port,
// so port 5 on unit 2 is 69, and setting Activity to 2 (start) deletes the address the other three
// name.
const UISnmpVar PortSecurityDeleteVars[] = {
    {PORTSEC "1", "VLAN Name", Syntax::DisplayString, Access::ReadWrite},
    {PORTSEC "2", "Port", Syntax::Integer, Access::ReadWrite},
    {PORTSEC "3", "MAC Address", Syntax::MacAddress, Access::ReadWrite},
    {PORTSEC "4", "Activity", Syntax::Integer, Access::ReadWrite, &NoneStartOptions},
    {nullptr, nullptr, 0, 0},
};

// The two thresholds are percentages, with falling kept below rising; Current Status reads 2
// (exhausted) when the engine is under load, and Interval is read only.
const UISnmpVar BastionControlVars[] = {
    {BASTION "1", "Rising Threshold", Syntax::Integer, Access::ReadWrite},
    {BASTION "2", "Falling Threshold", Syntax::Integer, Access::ReadWrite},
    {BASTION "3", "Mode", Syntax::Integer, Access::ReadWrite, &BastionModeOptions},
    {BASTION "4", "Alarm Admin State", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {BASTION "5", "Current Status", Syntax::Integer, Access::Read, &BastionStatusOptions},
    {BASTION "6", "Interval", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Keyed by both gateway IP and gateway MAC, in the same GatewayPorts layout as the DHCP list
// below. The port set is written as a bitmap in which port 1 is the first byte's high bit.
const UISnmpVar ArpSpoofingPreventVars[] = {
    {ARP "1", "Gateway IP", Syntax::IpAddress, Access::Index},
    {ARP "2", "Gateway MAC", Syntax::MacAddress, Access::Index},
    {ARP "3", "Ports", Syntax::Bits, Access::ReadWrite},
    {ARP "4", "Status", Syntax::Integer, Access::ReadWrite, &RowStatusGoDestroyOptions},
    {nullptr, nullptr, 0, 0},
};

// Same four positions as the ARP table above, but its status column uses RowStatusOptions rather
// than RowStatusGoDestroyOptions.
const UISnmpVar DhcpOfferPermitVars[] = {
    {PERMIT "1", "Server IP", Syntax::IpAddress, Access::Index},
    {PERMIT "2", "Client MAC", Syntax::MacAddress, Access::Index},
    {PERMIT "3", "Ports", Syntax::Bits, Access::ReadWrite},
    {PERMIT "4", "Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// Takes MBA scalars .1, .2, .3 and .8, matching MbaSettings positions 0 to 3. The guest VLAN
// columns .4 and .5 and the delete action .7 are split into the lists below.
const UISnmpVar MbaSettingsVars[] = {
    {MBA "1", "State", Syntax::Integer, Access::ReadWrite, &MbaStateOptions},
    {MBA "2", "Method", Syntax::Integer, Access::ReadWrite, &MbaMethodOptions},
    {MBA "3", "PassWord", Syntax::DisplayString, Access::ReadWrite},
    {MBA "8", "Clear All Action", Syntax::Integer, Access::ReadWrite, &OtherStartOptions},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar MbaGuestVlanVars[] = {
    {MBA "4", "VLAN Name", Syntax::DisplayString, Access::ReadWrite},
    {MBA "5", "Member Ports", Syntax::Bits, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar MbaDeleteVars[] = {
    {MBA "7", "VLAN Name Delete State", Syntax::Integer, Access::ReadWrite, &NoneStartOptions},
    {nullptr, nullptr, 0, 0},
};

// Repeats .4 from the guest VLAN list on its own, so the current name can be read without the port
// bitmap.
const UISnmpVar MbaCurrentNameVars[] = {
    {MBA "4", "VLAN Name", Syntax::DisplayString, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar GuestVlanSettingsVars[] = {
    {GUEST "1", "VLAN Name", Syntax::DisplayString, Access::ReadWrite},
    {GUEST "2", "Port", Syntax::Bits, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// Same OID as the name in the guest VLAN settings, listed alone to read the current name.
const UISnmpVar GuestVlanCurrentNameVars[] = {
    {GUEST "1", "Guest VLAN Name", Syntax::DisplayString, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar GuestVlanDeleteVars[] = {
    {GUEST "3", "Guest VLAN Delete State", Syntax::Integer, Access::ReadWrite, &NoneStartOptions},
    {nullptr, nullptr, 0, 0},
};
#undef GUEST
#undef MBA
#undef PERMIT
#undef ARP
#undef BASTION
#undef PORTSEC
#undef IPMAC
