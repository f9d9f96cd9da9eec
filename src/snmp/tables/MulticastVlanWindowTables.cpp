/*
 * Defines the two multicast VLAN window lists, one per table. The column OIDs are built by
 * appending a bare column number to a local prefix macro that is removed right after its array.
 * Their order matches the IsmVlan and IsmVlanGroup enums. Each list ends with an all-null entry.
 */
#include "MulticastVlanWindowTables.h"

// The trailing dot lets each entry append only its column number. For example, ISM_VLAN "3" gives
// TRX_VENDOR_ARC ".11.113.1.4.2.7.8.1.3".
#define ISM_VLAN TRX_VENDOR_ARC ".11.113.1.4.2.7.8.1."
// Port lists are bit strings. State and Replace Priority use EnabledDisabledOptions, and Row
// Status at position 7 uses RowStatusOptions.
const UISnmpVar IsmVlanVars[] = {
    {ISM_VLAN "1", "VLAN ID", Syntax::Integer, Access::Index},
    {ISM_VLAN "2", "VLAN Name", Syntax::DisplayString, Access::ReadWrite},
    {ISM_VLAN "3", "Source Port", Syntax::Bits, Access::ReadWrite},
    {ISM_VLAN "4", "Member Port", Syntax::Bits, Access::ReadWrite},
    {ISM_VLAN "5", "Tag Member Port", Syntax::Bits, Access::ReadWrite},
    {ISM_VLAN "6", "State", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {ISM_VLAN "7", "Replace Source IP", Syntax::IpAddress, Access::ReadWrite},
    {ISM_VLAN "8", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {ISM_VLAN "9", "Untag Source Port", Syntax::Bits, Access::ReadWrite},
    {ISM_VLAN "10", "Remap Priority", Syntax::Integer, Access::ReadWrite},
    {ISM_VLAN "11", "Replace Priority", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {nullptr, nullptr, 0, 0},
};
#undef ISM_VLAN

// A separate prefix for the address-range table, undefined again after the array, like ISM_VLAN.
#define ISM_GROUP TRX_VENDOR_ARC ".11.113.1.4.2.7.9.1."
// The access flags are combined with a bitwise OR, so To IP is both an index and a read column,
// while From IP is index only.
const UISnmpVar IsmVlanGroupVars[] = {
    {ISM_GROUP "1", "VLAN ID", Syntax::Integer, Access::Index},
    {ISM_GROUP "2", "From IP", Syntax::IpAddress, Access::Index},
    {ISM_GROUP "3", "To IP", Syntax::IpAddress, Access::Index | Access::Read},
    {ISM_GROUP "4", "Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};
#undef ISM_GROUP
