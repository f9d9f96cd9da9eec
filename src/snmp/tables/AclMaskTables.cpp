/*
 * Defines the ACL option lists that the mask and rule tables share, and the three access-profile
 * tables for Ethernet, IP and IPv6 masks. Each table is a const array of UISnmpVar entries. An
 * entry holds a full OID, a label, a syntax and an access mode, and an enumerated column also
 * holds a pointer to a KvOptionList that pairs each allowed integer with its label. Each OID is
 * built at compile time by pasting a table prefix macro in front of the column suffix. The
 * header's position enums index the array order, not the column number.
 */
#include "AclMaskTables.h"

#include "AgentManagementTables.h"

// The two lists carry the same numbers and differ only in label text (enabled/disabled versus
// enable/disable), so swapping one for the other changes only what is shown.
const KvOptionList AclEnabledDisabledOptions{{1, "enabled"}, {2, "disabled"}};
const KvOptionList AclEnableDisableOptions{{1, "enable"}, {2, "disable"}};
// Offers only 1, 4 and 6: a row can be shown active, created and activated in one set with
// createAndGo, or destroyed. The other row-status numbers have no entry here.
const KvOptionList RowStatusGoDestroyOptions{{1, "active"}, {4, "createAndGo"}, {6, "destroy"}};
const KvOptionList AclPortMaskOptions{{1, "other"}, {2, "dst-addr"}, {3, "src-addr"}, {4, "dst-src-addr"}};
const KvOptionList AclIpProtocolOptions{{1, "none"}, {2, "icmp"}, {3, "igmp"}, {4, "tcp"}, {5, "udp"}, {6, "protocolId"}};
const KvOptionList AclIpv6ProtocolOptions{{1, "none"}, {2, "tcp"}, {3, "udp"}};

const KvOptionList MacMaskStateOptions{{1, "other"}, {2, "dst-mac-addr"}, {3, "src-mac-addr"}, {4, "dst-src-mac-addr"}};
const KvOptionList IpMaskStateOptions{{1, "other"}, {2, "dst-ip-addr"}, {3, "src-ip-addr"}, {4, "dst-src-ip-addr"}};
const KvOptionList IcmpOptionOptions{{1, "none"}, {2, "type"}, {3, "code"}, {4, "type-code"}};

namespace {

// The unnamed namespace gives this list internal linkage. AclTables.cpp defines a four-state list
// with the same name in its own unnamed namespace, and the two never clash. This one offers only 1
// other and 3 src-ipv6-addr, matching the single source mask column of the IPv6 mask table.
const KvOptionList Ipv6MaskStateOptions{{1, "other"}, {3, "src-ipv6-addr"}};

} // namespace

// String-literal pasting gives full OIDs: ETH_MASK "4" becomes TRX_VENDOR_ARC ".12.9.2.1.1.4".
// TRX_VENDOR_ARC comes from an included header, and each prefix is undefined after its array.
#define ETH_MASK TRX_VENDOR_ARC ".12.9.2.1.1."
// Column .12 sits before .8 so that the header's EthernetMask::VlanMask is position 7 and
// RowStatus is position 8. Inserting or moving an entry shifts every enum value after it. The null
// entry marks where the array stops, since the extern declaration carries no length.
const UISnmpVar EthernetMaskVars[] = {
    {ETH_MASK "1", "Ethernet Mask ID ", Syntax::Integer, Access::Index},
    {ETH_MASK "2", "Use VLAN", Syntax::Integer, Access::ReadWrite, &AclEnabledDisabledOptions},
    {ETH_MASK "3", "MAC Address Mask State", Syntax::Integer, Access::ReadWrite, &MacMaskStateOptions},
    {ETH_MASK "4", "MAC Address Mask Sourcc", Syntax::MacAddress, Access::ReadWrite},
    {ETH_MASK "5", "MAC Address Mask Destination", Syntax::MacAddress, Access::ReadWrite},
    {ETH_MASK "6", "Use 802.1p", Syntax::Integer, Access::ReadWrite, &AclEnabledDisabledOptions},
    {ETH_MASK "7", "Use Ethernet Type", Syntax::Integer, Access::ReadWrite, &AclEnabledDisabledOptions},
    {ETH_MASK "12", "VLAN Mask", Syntax::OctetString, Access::ReadWrite},
    {ETH_MASK "8", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusGoDestroyOptions},
    {nullptr, nullptr, 0, 0},
};
#undef ETH_MASK

#define IP_MASK TRX_VENDOR_ARC ".12.9.2.2.1."
// VLAN Mask (.24) and Row Status (.19) follow column .17, so they land at IpMask::VlanMask 17 and
// IpMask::RowStatus 18. The protocol, ICMP, IGMP and port options point at the shared lists; the
// address and port masks carry no option list.
const UISnmpVar IpMaskVars[] = {
    {IP_MASK "1", "Profile ID", Syntax::Integer, Access::Index},
    {IP_MASK "2", "Use VLAN", Syntax::Integer, Access::ReadWrite, &AclEnabledDisabledOptions},
    {IP_MASK "3", "Address Mask State", Syntax::Integer, Access::ReadWrite, &IpMaskStateOptions},
    {IP_MASK "4", "Source IP Address Mask", Syntax::IpAddress, Access::ReadWrite},
    {IP_MASK "5", "Destination IP Address Mask", Syntax::IpAddress, Access::ReadWrite},
    {IP_MASK "6", "Use DSCP", Syntax::Integer, Access::ReadWrite, &AclEnabledDisabledOptions},
    {IP_MASK "7", "Use Protocol Type", Syntax::Integer, Access::ReadWrite, &AclIpProtocolOptions},
    {IP_MASK "8", "ICMP Option", Syntax::Integer, Access::ReadWrite, &IcmpOptionOptions},
    {IP_MASK "9", "IGMP Option", Syntax::Integer, Access::ReadWrite, &AclEnableDisableOptions},
    {IP_MASK "10", "TCP Option", Syntax::Integer, Access::ReadWrite, &AclPortMaskOptions},
    {IP_MASK "11", "UDP Option", Syntax::Integer, Access::ReadWrite, &AclPortMaskOptions},
    {IP_MASK "12", "TCP or UDP Source Port Mask", Syntax::OctetString, Access::ReadWrite},
    {IP_MASK "13", "TCP or UDP Destination Port Mask", Syntax::OctetString, Access::ReadWrite},
    {IP_MASK "14", "TCP Flag Bit", Syntax::Integer, Access::ReadWrite, &AclEnableDisableOptions},
    {IP_MASK "15", "TCP Flag Bit Mask", Syntax::Integer, Access::ReadWrite},
    {IP_MASK "16", "Protocol ID Option", Syntax::Integer, Access::ReadWrite, &AclEnableDisableOptions},
    {IP_MASK "17", "Protocol ID", Syntax::Integer, Access::ReadWrite},
    {IP_MASK "24", "VLAN Mask", Syntax::OctetString, Access::ReadWrite},
    {IP_MASK "19", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusGoDestroyOptions},
    {nullptr, nullptr, 0, 0},
};
#undef IP_MASK

#define IPV6_MASK TRX_VENDOR_ARC ".12.9.2.4.1."
// Row Status (.7) sits at position 5, before the protocol and port columns .11 to .15, matching
// Ipv6Mask::RowStatus. It uses RowStatusOptions from an included header rather than the go/destroy
// list of the Ethernet and IP masks.
const UISnmpVar Ipv6MaskVars[] = {
    {IPV6_MASK "1", "Profile ID", Syntax::Integer, Access::Index},
    {IPV6_MASK "2", "Class", Syntax::Integer, Access::ReadWrite, &AclEnableDisableOptions},
    {IPV6_MASK "3", "Flow label", Syntax::Integer, Access::ReadWrite, &AclEnableDisableOptions},
    {IPV6_MASK "4", "IP Address Mask State", Syntax::Integer, Access::ReadWrite, &Ipv6MaskStateOptions},
    {IPV6_MASK "5", "Source IPv6 Mask", Syntax::Ipv6Address, Access::ReadWrite},
    {IPV6_MASK "7", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {IPV6_MASK "11", "Use Proto Type", Syntax::Integer, Access::ReadWrite, &AclIpv6ProtocolOptions},
    {IPV6_MASK "12", "TCP Option", Syntax::Integer, Access::ReadWrite, &AclPortMaskOptions},
    {IPV6_MASK "13", "UDP Option", Syntax::Integer, Access::ReadWrite, &AclPortMaskOptions},
    {IPV6_MASK "14", "TCP or UDP Source Port Mask", Syntax::OctetString, Access::ReadWrite},
    {IPV6_MASK "15", "TCP or UDP Destination Port Mask", Syntax::OctetString, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};
#undef IPV6_MASK
