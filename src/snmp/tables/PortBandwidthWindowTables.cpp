/*
 * Defines the column lists of three dedicated windows: each port's per-class transmit limit, the
 * read-only port capability bits and the protocol VLAN port groups. The all-null entry closes each
 * list, and the entry order is what the position enums in the header count.
 */
#include "PortBandwidthWindowTables.h"

#include "BasicMenuOptions.h"
#include "VlanMenuTables.h"

const UISnmpVar CoSBandwidthVars[] = {
    {TRX_VENDOR_ARC ".12.61.3.9.1.1", "CoS Bandwidth Port", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".12.61.3.9.1.2", "CoS Bandwidth CoS ID", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".12.61.3.9.1.4", "CoS Bandwidth Maximum Rate", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar PortCapabilitiesVars[] = {
    {"", "Port", Syntax::Integer, Access::Index},
    {"1.3.6.1.2.1.17.6.1.1.4.1.1", "Port Capabilities", Syntax::OctetString, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// The vendor priority column sits fourth, between Group VID and Row Status, to match
// ProtocolPort::GroupPriority, and it is read under the same port and group index as the standard
// columns.
const UISnmpVar ProtocolPortVars[] = {
    {"", "Base Port", Syntax::Integer, Access::Index},
    {"1.3.6.1.2.1.17.7.1.5.2.1.1", "Group ID", Syntax::Integer, Access::Index},
    {"1.3.6.1.2.1.17.7.1.5.2.1.2", "Group VID", Syntax::Integer, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.16.1.2.1.1", "Group Priority", Syntax::Integer, Access::ReadWrite, &GroupPriorityOptions},
    {"1.3.6.1.2.1.17.7.1.5.2.1.3", "Row Status", Syntax::Integer, Access::ReadWrite, &ShortRowStatusOptions},
    {nullptr, nullptr, 0, 0},
};
