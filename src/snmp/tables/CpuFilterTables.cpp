/*
 * Defines the column lists of the CPU interface filtering windows: three mask tables and four rule
 * tables. Each is a const array of UISnmpVar entries, each holding an OID, a label, a syntax and
 * an access, plus an option list where the value is an enumeration. Each table builds its column
 * OIDs from a local macro that pastes a column number onto a vendorArc path; the macro is
 * undefined right after its array. Index columns come first and row status near the end. An
 * array's order must match the position enum declared for it in the header, and an all-null entry
 * closes each array.
 */
#include "CpuFilterTables.h"

#include "AclMaskTables.h"
#include "BasicMenuOptions.h"

// Shared by the Permit column of all four rule tables below; 1 means deny and 2 permit, and the
// mask tables carry no such column.
const KvOptionList CpuPermitOptions{{1, "deny"}, {2, "permit"}};

// Adjacent string literals join at compile time, so CPU_ETH_MASK "4" becomes TRX_VENDOR_ARC
// ".12.9.4.1.1.4", the Source MAC Address Mask column. The prefix must end in a dot for this to
// work.
#define CPU_ETH_MASK TRX_VENDOR_ARC ".12.9.4.1.1."
// Position matters: CpuEthernetMask::SourceMask is 3, the fourth entry, so inserting or reordering
// entries shifts every enum value after it. The closing all-null entry stands in for a length the
// extern declaration does not carry.
const UISnmpVar CpuEthernetMaskVars[] = {
    {CPU_ETH_MASK "1", "Profile ID", Syntax::Integer, Access::Index},
    {CPU_ETH_MASK "2", "Use VLAN", Syntax::Integer, Access::ReadWrite, &AclEnabledDisabledOptions},
    {CPU_ETH_MASK "3", "MAC Address Mask State", Syntax::Integer, Access::ReadWrite, &MacMaskStateOptions},
    {CPU_ETH_MASK "4", "Source MAC Address Mask", Syntax::MacAddress, Access::ReadWrite},
    {CPU_ETH_MASK "5", "Destination MAC Address Mask", Syntax::MacAddress, Access::ReadWrite},
    {CPU_ETH_MASK "6", "Use 802.1p", Syntax::Integer, Access::ReadWrite, &AclEnabledDisabledOptions},
    {CPU_ETH_MASK "7", "Use Ethernet Type", Syntax::Integer, Access::ReadWrite, &AclEnabledDisabledOptions},
    {CPU_ETH_MASK "8", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusGoDestroyOptions},
    {nullptr, nullptr, 0, 0},
};
#undef CPU_ETH_MASK

// Same pattern as the Ethernet mask prefix, one branch over at .4.2.1.
#define CPU_IP_MASK TRX_VENDOR_ARC ".12.9.4.2.1."
// Nineteen columns matching the CpuIpMask enum. The flag columns draw on several option lists
// (AclEnabledDisabledOptions, AclEnableDisableOptions, AclPortMaskOptions, IcmpOptionOptions), so
// each must keep its own list. The port, protocol ID and user masks are entered as DisplayString.
const UISnmpVar CpuIpMaskVars[] = {
    {CPU_IP_MASK "1", "Profile ID", Syntax::Integer, Access::Index},
    {CPU_IP_MASK "2", "Use VLAN", Syntax::Integer, Access::ReadWrite, &AclEnabledDisabledOptions},
    {CPU_IP_MASK "3", "IP Address Mask State", Syntax::Integer, Access::ReadWrite, &IpMaskStateOptions},
    {CPU_IP_MASK "4", "IP Address Mask Source", Syntax::IpAddress, Access::ReadWrite},
    {CPU_IP_MASK "5", "IP Address Mask Destination", Syntax::IpAddress, Access::ReadWrite},
    {CPU_IP_MASK "6", "Use DSCP", Syntax::Integer, Access::ReadWrite, &AclEnabledDisabledOptions},
    {CPU_IP_MASK "7", "Use Protocol Type", Syntax::Integer, Access::ReadWrite, &AclIpProtocolOptions},
    {CPU_IP_MASK "8", "ICMP Option", Syntax::Integer, Access::ReadWrite, &IcmpOptionOptions},
    {CPU_IP_MASK "9", "IGMP Option", Syntax::Integer, Access::ReadWrite, &AclEnableDisableOptions},
    {CPU_IP_MASK "10", "TCP Option", Syntax::Integer, Access::ReadWrite, &AclPortMaskOptions},
    {CPU_IP_MASK "11", "UDP Option", Syntax::Integer, Access::ReadWrite, &AclPortMaskOptions},
    {CPU_IP_MASK "12", "TCP or UDP Source Port Mask", Syntax::DisplayString, Access::ReadWrite},
    {CPU_IP_MASK "13", "TCP or UDP Destination Port Mask", Syntax::DisplayString, Access::ReadWrite},
    {CPU_IP_MASK "14", "TCP Flag Bit", Syntax::Integer, Access::ReadWrite, &AclEnableDisableOptions},
    {CPU_IP_MASK "15", "TCP Flag Bit Mask", Syntax::Integer, Access::ReadWrite},
    {CPU_IP_MASK "16", "Protocol ID Option", Syntax::Integer, Access::ReadWrite, &AclEnableDisableOptions},
    {CPU_IP_MASK "17", "Protocol ID Mask", Syntax::DisplayString, Access::ReadWrite},
    {CPU_IP_MASK "18", "User Mask", Syntax::DisplayString, Access::ReadWrite},
    {CPU_IP_MASK "19", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusGoDestroyOptions},
    {nullptr, nullptr, 0, 0},
};
#undef CPU_IP_MASK

// Prefix of the packet content mask table, at .4.3.1.
#define CPU_CONTENT_MASK TRX_VENDOR_ARC ".12.9.4.3.1."
// Five offset columns, each an OctetString covering one window of frame bytes. They line up with
// Offset0 to Offset64 in the CpuPacketContentMask enum.
const UISnmpVar CpuPacketContentMaskVars[] = {
    {CPU_CONTENT_MASK "1", "Profile ID", Syntax::Integer, Access::Index},
    {CPU_CONTENT_MASK "2", "Packet Content Offset Mask (1-15)", Syntax::OctetString, Access::ReadWrite},
    {CPU_CONTENT_MASK "3", "Packet Content Offset Mask (16-31)", Syntax::OctetString, Access::ReadWrite},
    {CPU_CONTENT_MASK "4", "Packet Content Offset Mask (32-47)", Syntax::OctetString, Access::ReadWrite},
    {CPU_CONTENT_MASK "5", "Packet Content Offset Mask (48-63)", Syntax::OctetString, Access::ReadWrite},
    {CPU_CONTENT_MASK "6", "Packet Content Offset Mask (64-79)", Syntax::OctetString, Access::ReadWrite},
    {CPU_CONTENT_MASK "7", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusGoDestroyOptions},
    {nullptr, nullptr, 0, 0},
};
#undef CPU_CONTENT_MASK

// Rule tables live under .12.9.5, beside the masks under .12.9.4.
#define CPU_ETH_RULE TRX_VENDOR_ARC ".12.9.5.1.1."
// Rows are keyed by two index columns, profile ID then access ID. Port is a Bits bitmap and comes
// after Row Status, position 9 in CpuEthernetRule.
const UISnmpVar CpuEthernetRuleVars[] = {
    {CPU_ETH_RULE "1", "Profile ID", Syntax::Integer, Access::Index},
    {CPU_ETH_RULE "2", "Access ID", Syntax::Integer, Access::Index},
    {CPU_ETH_RULE "3", "VLAN", Syntax::DisplayString, Access::ReadWrite},
    {CPU_ETH_RULE "4", "Rule Source MAC Address", Syntax::MacAddress, Access::ReadWrite},
    {CPU_ETH_RULE "5", "Rule Destination MAC Address", Syntax::MacAddress, Access::ReadWrite},
    {CPU_ETH_RULE "6", "802.1p", Syntax::Integer, Access::ReadWrite},
    {CPU_ETH_RULE "7", "Ethernet Type", Syntax::OctetString, Access::ReadWrite},
    {CPU_ETH_RULE "8", "Permit", Syntax::Integer, Access::ReadWrite, &CpuPermitOptions},
    {CPU_ETH_RULE "9", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusGoDestroyOptions},
    {CPU_ETH_RULE "10", "Port", Syntax::Bits, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};
#undef CPU_ETH_RULE

// Prefix of the IP rule table, at .5.2.1.
#define CPU_IP_RULE TRX_VENDOR_ARC ".12.9.5.2.1."
// Protocol is the one non-index column here marked Access::Read, so it is displayed but not
// offered for setting. It still decodes through AclIpProtocolOptions.
const UISnmpVar CpuIpRuleVars[] = {
    {CPU_IP_RULE "1", "Profile ID", Syntax::Integer, Access::Index},
    {CPU_IP_RULE "2", "Access ID", Syntax::Integer, Access::Index},
    {CPU_IP_RULE "3", "VLAN", Syntax::DisplayString, Access::ReadWrite},
    {CPU_IP_RULE "4", "Source IP Address", Syntax::IpAddress, Access::ReadWrite},
    {CPU_IP_RULE "5", "Destination IP Address", Syntax::IpAddress, Access::ReadWrite},
    {CPU_IP_RULE "6", "DSCP", Syntax::Integer, Access::ReadWrite},
    {CPU_IP_RULE "7", "Protocol", Syntax::Integer, Access::Read, &AclIpProtocolOptions},
    {CPU_IP_RULE "8", "Type", Syntax::Integer, Access::ReadWrite},
    {CPU_IP_RULE "9", "Code", Syntax::Integer, Access::ReadWrite},
    {CPU_IP_RULE "10", "Source Port", Syntax::Integer, Access::ReadWrite},
    {CPU_IP_RULE "11", "Destination Port", Syntax::Integer, Access::ReadWrite},
    {CPU_IP_RULE "12", "Flag Bits", Syntax::Integer, Access::ReadWrite},
    {CPU_IP_RULE "13", "Protocol ID", Syntax::Integer, Access::ReadWrite},
    {CPU_IP_RULE "14", "User Mask", Syntax::OctetString, Access::ReadWrite},
    {CPU_IP_RULE "15", "Permit", Syntax::Integer, Access::ReadWrite, &CpuPermitOptions},
    {CPU_IP_RULE "16", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusGoDestroyOptions},
    {CPU_IP_RULE "17", "Port", Syntax::Bits, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};
#undef CPU_IP_RULE

// Prefix of the packet content rule table, at .5.3.1.
#define CPU_CONTENT_RULE TRX_VENDOR_ARC ".12.9.5.3.1."
// Five payload columns, each an OctetString, sit between the two indexes and Permit, matching
// CpuPacketContentRule.
const UISnmpVar CpuPacketContentRuleVars[] = {
    {CPU_CONTENT_RULE "1", "Profile ID", Syntax::Integer, Access::Index},
    {CPU_CONTENT_RULE "2", "Access ID", Syntax::Integer, Access::Index},
    {CPU_CONTENT_RULE "3", "Payload Offset (1-15)", Syntax::OctetString, Access::ReadWrite},
    {CPU_CONTENT_RULE "4", "Payload Offset (16-31)", Syntax::OctetString, Access::ReadWrite},
    {CPU_CONTENT_RULE "5", "Payload Offset (32-47)", Syntax::OctetString, Access::ReadWrite},
    {CPU_CONTENT_RULE "6", "Payload Offset (48-63)", Syntax::OctetString, Access::ReadWrite},
    {CPU_CONTENT_RULE "7", "Payload Offset (64-79)", Syntax::OctetString, Access::ReadWrite},
    {CPU_CONTENT_RULE "8", "Permit", Syntax::Integer, Access::ReadWrite, &CpuPermitOptions},
    {CPU_CONTENT_RULE "9", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusGoDestroyOptions},
    {CPU_CONTENT_RULE "10", "Port", Syntax::Bits, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};
#undef CPU_CONTENT_RULE

// Prefix of the IPv6 rule table, at .5.4.1.
#define CPU_IPV6_RULE TRX_VENDOR_ARC ".12.9.5.4.1."
// Unlike the other six tables, Row Status here uses RowStatusOptions rather than
// RowStatusGoDestroyOptions, so it offers that list's full set of values.
const UISnmpVar CpuIpv6RuleVars[] = {
    {CPU_IPV6_RULE "1", "Profile ID", Syntax::Integer, Access::Index},
    {CPU_IPV6_RULE "2", "Access ID", Syntax::Integer, Access::Index},
    {CPU_IPV6_RULE "3", "Class", Syntax::Integer, Access::ReadWrite},
    {CPU_IPV6_RULE "4", "Flowlabel", Syntax::OctetString, Access::ReadWrite},
    {CPU_IPV6_RULE "5", "Source IPv6 Address", Syntax::Ipv6Address, Access::ReadWrite},
    {CPU_IPV6_RULE "6", "Destination IPv6 Address", Syntax::Ipv6Address, Access::ReadWrite},
    {CPU_IPV6_RULE "7", "Permit", Syntax::Integer, Access::ReadWrite, &CpuPermitOptions},
    {CPU_IPV6_RULE "8", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {CPU_IPV6_RULE "9", "Port", Syntax::Bits, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};
#undef CPU_IPV6_RULE
