/*
 * Defines the entry lists for the IP interface, IPv6 and DHCP relay views, together with the
 * option lists only these views use. Scalar groups list their objects directly. Each table starts
 * with its index columns in index order, then its data columns. Each list ends with an all-null
 * entry, and the header's extern declarations give these const definitions external linkage.
 */
#include "Layer3Tables.h"

// Both states use DisabledEnabledOptions, whose codes are 2 disabled and 3 enabled, so 1 has no
// label.
const UISnmpVar AllIpInterfaceStateSettingsVars[] = {
    {TRX_VENDOR_ARC ".11.113.1.4.3.2.1.1", "All IPv4 Interface State", Syntax::Integer, Access::ReadWrite,
     &DisabledEnabledOptions},
    {TRX_VENDOR_ARC ".11.113.1.4.3.2.1.2", "All IPv6 Interface State", Syntax::Integer, Access::ReadWrite,
     &DisabledEnabledOptions},
    {nullptr, nullptr, 0, 0},
};

const KvOptionList IpAddressSourceOptions{{1, "manual"}, {2, "bootp"}, {3, "dhcp"}};
const KvOptionList InterfaceLinkOptions{{1, "link-up"}, {2, "link-down"}};

// Interface Name is the only index, so rows are found by name, such as System. DHCP Option12 Host
// Name may be empty, while the other strings need at least one character.
const UISnmpVar IpControlVars[] = {
    {TRX_VENDOR_ARC ".11.113.1.4.3.2.1.3.1.1", "Interface Name", Syntax::DisplayString, Access::Index},
    {TRX_VENDOR_ARC ".11.113.1.4.3.2.1.3.1.2", "IP Address", Syntax::IpAddress, Access::ReadWrite},
    {TRX_VENDOR_ARC ".11.113.1.4.3.2.1.3.1.3", "Subnet Mask", Syntax::IpAddress, Access::ReadWrite},
    {TRX_VENDOR_ARC ".11.113.1.4.3.2.1.3.1.4", "VLAN Name", Syntax::DisplayString, Access::ReadWrite},
    {TRX_VENDOR_ARC ".11.113.1.4.3.2.1.3.1.5", "Get IP From", Syntax::Integer, Access::ReadWrite, &IpAddressSourceOptions},
    {TRX_VENDOR_ARC ".11.113.1.4.3.2.1.3.1.6", "DHCP Option12 Host Name", Syntax::DisplayString, Access::ReadWrite},
    {TRX_VENDOR_ARC ".11.113.1.4.3.2.1.3.1.7", "DHCP Option12 State", Syntax::Integer, Access::ReadWrite,
     &DisabledEnabledOptions},
    {TRX_VENDOR_ARC ".11.113.1.4.3.2.1.3.1.8", "Interface Admin State", Syntax::Integer, Access::ReadWrite,
     &DisabledEnabledOptions},
    {TRX_VENDOR_ARC ".11.113.1.4.3.2.1.3.1.9", "Link Status", Syntax::Integer, Access::Read, &InterfaceLinkOptions},
    {nullptr, nullptr, 0, 0},
};

// NS Retransmit Time is a writable Gauge32 in milliseconds, and the Link-local Address is
// read-only.
const UISnmpVar Ipv6ControlVars[] = {
    {TRX_VENDOR_ARC ".11.113.1.4.3.2.1.4.1.1", "Interface Name", Syntax::DisplayString, Access::Index},
    {TRX_VENDOR_ARC ".11.113.1.4.3.2.1.4.1.2", "IPv6 State", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {TRX_VENDOR_ARC ".11.113.1.4.3.2.1.4.1.3", "Link-local Address", Syntax::Ipv6Address, Access::Read},
    {TRX_VENDOR_ARC ".11.113.1.4.3.2.1.4.1.4", "DHCPv6 Client State", Syntax::Integer, Access::ReadWrite,
     &DisabledEnabledOptions},
    {TRX_VENDOR_ARC ".11.113.1.4.3.2.1.4.1.5", "Stateless Autoconfiguration", Syntax::Integer, Access::ReadWrite,
     &DisabledEnabledOptions},
    {TRX_VENDOR_ARC ".11.113.1.4.3.2.1.4.1.6", "NS Retransmit Time (ms)", Syntax::Gauge32, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

const KvOptionList Ipv6AddressTypeOptions{{1, "manual"}, {2, "autoconfig"}, {3, "dhcpv6"}, {4, "link-local"}};

// Interface name, address and prefix length together form each row's key, so the same address with
// another prefix length is a separate row. Counting from zero, Row Status sits at position 3.
const UISnmpVar Ipv6AddressControlVars[] = {
    {TRX_VENDOR_ARC ".11.113.1.4.3.2.1.5.1.1", "Interface Name", Syntax::DisplayString, Access::Index},
    {TRX_VENDOR_ARC ".11.113.1.4.3.2.1.5.1.2", "IPv6 Address", Syntax::Ipv6Address, Access::Index},
    {TRX_VENDOR_ARC ".11.113.1.4.3.2.1.5.1.3", "Prefix Length", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".11.113.1.4.3.2.1.5.1.4", "Row Status", Syntax::Integer, Access::ReadWrite, &ShortRowStatusOptions},
    {TRX_VENDOR_ARC ".11.113.1.4.3.2.1.5.1.5", "Address Type", Syntax::Integer, Access::Read, &Ipv6AddressTypeOptions},
    {nullptr, nullptr, 0, 0},
};

// Option 82 Policy codes are 1 replace, 2 drop and 3 keep; unlike the relay's state columns, they
// start at 1.
const KvOptionList Option82PolicyOptions{{1, "replace"}, {2, "drop"}, {3, "keep"}};

// These entries check the hop and time limits against nothing; their ranges appear only in the
// labels.
const UISnmpVar DhcpRelayManagementVars[] = {
    {TRX_VENDOR_ARC ".12.42.3.2.1", "DHCP Relay State", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {TRX_VENDOR_ARC ".12.42.3.2.2", "Hops Count Limit (1-16)", Syntax::Integer, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.42.3.2.3", "Time Threshold (0-65535 s)", Syntax::Integer, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.42.3.2.4", "Option 82 State", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {TRX_VENDOR_ARC ".12.42.3.2.5", "Option 82 Check", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {TRX_VENDOR_ARC ".12.42.3.2.6", "Option 82 Policy", Syntax::Integer, Access::ReadWrite, &Option82PolicyOptions},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar DhcpLocalRelayStateVars[] = {
    {TRX_VENDOR_ARC ".11.113.1.4.2.24.1", "DHCP Local Relay State", Syntax::Integer, Access::ReadWrite,
     &DisabledEnabledOptions},
    {nullptr, nullptr, 0, 0},
};

// VLAN ID, 1-4094, is the single index.
const UISnmpVar DhcpLocalRelayVlanVars[] = {
    {TRX_VENDOR_ARC ".11.113.1.4.2.24.2.1.1", "VLAN ID", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".11.113.1.4.2.24.2.1.2", "State", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {nullptr, nullptr, 0, 0},
};
