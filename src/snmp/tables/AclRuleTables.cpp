/*
 * Defines the deny/permit/mirror option list and the four ACL rule tables for Ethernet, IP, IPv6
 * and packet content rules. Each is a null-terminated UISnmpVar array whose first two entries are
 * index columns: the mask or profile ID, then the access ID, so a row is addressed by both. Every
 * other column is read-write except IP Protocol. The enable and row-status option lists come from
 * AclMaskTables.h and an included header. The position enums in AclRuleTables.h name entries by
 * array position, which drifts from the column number wherever the suffixes skip.
 */
#include "AclRuleTables.h"

#include "AclMaskTables.h"
#include "AgentManagementTables.h"

// Shared by the Permit column of all four rule tables. The values start at 1 with deny, so 2 is
// permit and 3 is mirror, and no label is given for 0.
const KvOptionList AclPermitOptions{{1, "deny"}, {2, "permit"}, {3, "mirror"}};

// ETH_RULE "14" expands to TRX_VENDOR_ARC ".12.9.3.1.1.14", the port column. Each rule prefix ends
// in a dot, so the column suffix needs none.
#define ETH_RULE TRX_VENDOR_ARC ".12.9.3.1.1."
// Columns jump from .17 to .22, so MaskVlan, MaskSourceMac and MaskDestinationMac are positions 16
// to 18 of EthernetRule although their suffixes are 22 to 24. RowStatus is position 14, column
// .15. Rule VLAN is a DisplayString while Mask VLAN is an OctetString, and Rule Port is a Bits
// value.
const UISnmpVar EthernetRuleVars[] = {
    {ETH_RULE "1", "Mask ID", Syntax::Integer, Access::Index},
    {ETH_RULE "2", "Access ID", Syntax::Integer, Access::Index},
    {ETH_RULE "3", "Rule VLAN", Syntax::DisplayString, Access::ReadWrite},
    {ETH_RULE "4", "Rule Source MAC Address", Syntax::MacAddress, Access::ReadWrite},
    {ETH_RULE "5", "Rule Destination MAC Address", Syntax::MacAddress, Access::ReadWrite},
    {ETH_RULE "6", "Rule 802.1p", Syntax::Integer, Access::ReadWrite},
    {ETH_RULE "7", "Rule Ethernet Type", Syntax::OctetString, Access::ReadWrite},
    {ETH_RULE "8", "Rule Enable Priority", Syntax::Integer, Access::ReadWrite, &AclEnabledDisabledOptions},
    {ETH_RULE "9", "Rule Priority", Syntax::Integer, Access::ReadWrite},
    {ETH_RULE "10", "Rule Replace Priority", Syntax::Integer, Access::ReadWrite, &AclEnabledDisabledOptions},
    {ETH_RULE "11", "Rule Enable Replace Dscp", Syntax::Integer, Access::ReadWrite, &AclEnabledDisabledOptions},
    {ETH_RULE "12", "Rule Replace Dscp", Syntax::Integer, Access::ReadWrite},
    {ETH_RULE "13", "Permit Rule", Syntax::Integer, Access::ReadWrite, &AclPermitOptions},
    {ETH_RULE "14", "Rule Port", Syntax::Bits, Access::ReadWrite},
    {ETH_RULE "15", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusGoDestroyOptions},
    {ETH_RULE "17", "Rule RX Rate", Syntax::Integer, Access::ReadWrite},
    {ETH_RULE "22", "Mask VLAN", Syntax::OctetString, Access::ReadWrite},
    {ETH_RULE "23", "Mask Source MAC", Syntax::MacAddress, Access::ReadWrite},
    {ETH_RULE "24", "Mask Destination MAC", Syntax::MacAddress, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};
#undef ETH_RULE

#define IP_RULE TRX_VENDOR_ARC ".12.9.3.2.1."
// Protocol is the only read-only column in the rule tables, yet it keeps the protocol option list
// so its number shows as a label. Column .14 is absent, so from Enable Priority onward each
// position trails the column number. For example, IpRule::Permit is position 18 and resolves to
// column .20, and RowStatus at position 20 resolves to column .22.
const UISnmpVar IpRuleVars[] = {
    {IP_RULE "1", "Profile ID", Syntax::Integer, Access::Index},
    {IP_RULE "2", "Access ID", Syntax::Integer, Access::Index},
    {IP_RULE "3", "Rule VLAN", Syntax::DisplayString, Access::ReadWrite},
    {IP_RULE "4", "Source IP Address", Syntax::IpAddress, Access::ReadWrite},
    {IP_RULE "5", "Destination IP Address", Syntax::IpAddress, Access::ReadWrite},
    {IP_RULE "6", "DSCP", Syntax::Integer, Access::ReadWrite},
    {IP_RULE "7", "Protocol", Syntax::Integer, Access::Read, &AclIpProtocolOptions},
    {IP_RULE "8", "Type", Syntax::Integer, Access::ReadWrite},
    {IP_RULE "9", "Code", Syntax::Integer, Access::ReadWrite},
    {IP_RULE "10", "Source Port", Syntax::Integer, Access::ReadWrite},
    {IP_RULE "11", "Destination Port", Syntax::Integer, Access::ReadWrite},
    {IP_RULE "12", "Flag Bits", Syntax::Integer, Access::ReadWrite},
    {IP_RULE "13", "Protocol ID", Syntax::Integer, Access::ReadWrite},
    {IP_RULE "15", "Enable Priority", Syntax::Integer, Access::ReadWrite, &AclEnabledDisabledOptions},
    {IP_RULE "16", "Priority", Syntax::Integer, Access::ReadWrite},
    {IP_RULE "17", "Replace Priority", Syntax::Integer, Access::ReadWrite, &AclEnabledDisabledOptions},
    {IP_RULE "18", "Enable Replace DSCP", Syntax::Integer, Access::ReadWrite, &AclEnabledDisabledOptions},
    {IP_RULE "19", "Replace DSCP", Syntax::Integer, Access::ReadWrite},
    {IP_RULE "20", "Permit", Syntax::Integer, Access::ReadWrite, &AclPermitOptions},
    {IP_RULE "21", "Port", Syntax::Bits, Access::ReadWrite},
    {IP_RULE "22", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusGoDestroyOptions},
    {IP_RULE "24", "RX Rate", Syntax::Integer, Access::ReadWrite},
    {IP_RULE "30", "Mask VLAN", Syntax::OctetString, Access::ReadWrite},
    {IP_RULE "31", "Mask Source IP", Syntax::IpAddress, Access::ReadWrite},
    {IP_RULE "32", "Mask Destination IP", Syntax::IpAddress, Access::ReadWrite},
    {IP_RULE "33", "Mask Source Port", Syntax::OctetString, Access::ReadWrite},
    {IP_RULE "34", "Mask Destination Port", Syntax::OctetString, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};
#undef IP_RULE

#define IPV6_RULE TRX_VENDOR_ARC ".12.9.3.4.1."
// Row Status is column .12 at position 10 and uses RowStatusOptions, unlike the Ethernet and IP
// rules; the DSCP replacement, protocol and port columns follow it. Flow label here is an
// OctetString value, while the IPv6 mask table holds it as an enable/disable integer. With gaps at
// .6, .13-.14, .17-.19 and .24, Ipv6Rule::MaskSourcePort is position 17 and column .25.
const UISnmpVar Ipv6RuleVars[] = {
    {IPV6_RULE "1", "Profile ID", Syntax::Integer, Access::Index},
    {IPV6_RULE "2", "Access ID", Syntax::Integer, Access::Index},
    {IPV6_RULE "3", "Class", Syntax::Integer, Access::ReadWrite},
    {IPV6_RULE "4", "Flow label", Syntax::OctetString, Access::ReadWrite},
    {IPV6_RULE "5", "Source IPv6 Address", Syntax::Ipv6Address, Access::ReadWrite},
    {IPV6_RULE "7", "Enable Priority", Syntax::Integer, Access::ReadWrite, &AclEnabledDisabledOptions},
    {IPV6_RULE "8", "Priority", Syntax::Integer, Access::ReadWrite},
    {IPV6_RULE "9", "Replace Priority", Syntax::Integer, Access::ReadWrite, &AclEnabledDisabledOptions},
    {IPV6_RULE "10", "Permit", Syntax::Integer, Access::ReadWrite, &AclPermitOptions},
    {IPV6_RULE "11", "Port", Syntax::Bits, Access::ReadWrite},
    {IPV6_RULE "12", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {IPV6_RULE "15", "Enable Replace DSCP", Syntax::Integer, Access::ReadWrite, &AclEnabledDisabledOptions},
    {IPV6_RULE "16", "Replace DSCP", Syntax::Integer, Access::ReadWrite},
    {IPV6_RULE "20", "Protocol", Syntax::Integer, Access::ReadWrite, &AclIpv6ProtocolOptions},
    {IPV6_RULE "21", "Source Port", Syntax::Integer, Access::ReadWrite},
    {IPV6_RULE "22", "Destination Port", Syntax::Integer, Access::ReadWrite},
    {IPV6_RULE "23", "Mask Sourec IPv6 Address", Syntax::Ipv6Address, Access::ReadWrite},
    {IPV6_RULE "25", "Mask Source Port", Syntax::OctetString, Access::ReadWrite},
    {IPV6_RULE "26", "Mask Destination Port", Syntax::OctetString, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};
#undef IPV6_RULE

// This prefix has one more level than the other rule prefixes, so CONTENT_RULE "3" gives
// TRX_VENDOR_ARC ".12.9.3.10.1.1.3".
#define CONTENT_RULE TRX_VENDOR_ARC ".12.9.3.10.1.1."
// Columns .14 to .20 are absent, so Row Status (column .21) is PacketContentRule::RowStatus at
// position 13, and the four mask columns .22 to .25 take positions 14 to 17. CTag and STag are raw
// OctetString values, with their own mask columns as the last two entries.
const UISnmpVar PacketContentRuleVars[] = {
    {CONTENT_RULE "1", "Profile ID", Syntax::Integer, Access::Index},
    {CONTENT_RULE "2", "Access ID", Syntax::Integer, Access::Index},
    {CONTENT_RULE "3", "Source MAC", Syntax::MacAddress, Access::ReadWrite},
    {CONTENT_RULE "4", "Destination MAC", Syntax::MacAddress, Access::ReadWrite},
    {CONTENT_RULE "5", "CTag", Syntax::OctetString, Access::ReadWrite},
    {CONTENT_RULE "6", "STag", Syntax::OctetString, Access::ReadWrite},
    {CONTENT_RULE "7", "Enable Priority", Syntax::Integer, Access::ReadWrite, &AclEnabledDisabledOptions},
    {CONTENT_RULE "8", "Priority", Syntax::Integer, Access::ReadWrite},
    {CONTENT_RULE "9", "Replace Priority", Syntax::Integer, Access::ReadWrite, &AclEnabledDisabledOptions},
    {CONTENT_RULE "10", "Enable Replace DSCP", Syntax::Integer, Access::ReadWrite, &AclEnabledDisabledOptions},
    {CONTENT_RULE "11", "Replace DSCP", Syntax::Integer, Access::ReadWrite},
    {CONTENT_RULE "12", "Permit", Syntax::Integer, Access::ReadWrite, &AclPermitOptions},
    {CONTENT_RULE "13", "Port", Syntax::Bits, Access::ReadWrite},
    {CONTENT_RULE "21", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {CONTENT_RULE "22", "Mask Source MAC", Syntax::MacAddress, Access::ReadWrite},
    {CONTENT_RULE "23", "Mask Destination MAC", Syntax::MacAddress, Access::ReadWrite},
    {CONTENT_RULE "24", "Mask CTag", Syntax::OctetString, Access::ReadWrite},
    {CONTENT_RULE "25", "Mask STag", Syntax::OctetString, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};
#undef CONTENT_RULE
