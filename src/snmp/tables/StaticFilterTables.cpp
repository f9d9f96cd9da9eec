/*
 * Describes the static unicast and multicast filtering entries and the NLB unicast and multicast
 * FDB tables, as null-terminated UISnmpVar arrays. Their order matches the position enums in the
 * header.
 */
#include "StaticFilterTables.h"

// Only invalid (2) and permanent (3) are offered. Writing invalid to Status removes the entry.
const KvOptionList StaticEntryStatusOptions{{2, "invalid"}, {3, "permanent"}};

#define STATIC_UNICAST "1.3.6.1.2.1.17.7.1.3.1.1."
// The first index column has an empty OID, so its value comes from the instance and not from a
// column.
const UISnmpVar StaticUnicastVars[] = {
    {"", "VLAN ID", Syntax::UInteger32, Access::Index},
    {STATIC_UNICAST "1", "Unicast Address", Syntax::MacAddress, Access::Index},
    {STATIC_UNICAST "2", "Receive Port", Syntax::Integer, Access::Index},
    {STATIC_UNICAST "3", "Allowed To Go To", Syntax::Bits, Access::ReadWrite},
    {STATIC_UNICAST "4", "Status", Syntax::Integer, Access::ReadWrite, &StaticEntryStatusOptions},
    {nullptr, nullptr, 0, 0},
};
#undef STATIC_UNICAST

#define STATIC_MULTICAST "1.3.6.1.2.1.17.7.1.3.2.1."
// Column .4 is skipped, so Status sits at position 4 with OID .5. StaticMulticast::Status follows
// the array position, not the OID.
const UISnmpVar StaticMulticastVars[] = {
    {"", "VLAN Index", Syntax::UInteger32, Access::Index},
    {STATIC_MULTICAST "1", "Address", Syntax::MacAddress, Access::Index},
    {STATIC_MULTICAST "2", "Receive Port", Syntax::Integer, Access::Index},
    {STATIC_MULTICAST "3", "Static Egress Ports", Syntax::Bits, Access::ReadWrite},
    {STATIC_MULTICAST "5", "Status", Syntax::Integer, Access::ReadWrite, &StaticEntryStatusOptions},
    {nullptr, nullptr, 0, 0},
};
#undef STATIC_MULTICAST

#define NLB_UNICAST TRX_VENDOR_ARC ".12.77.3.1.1."
// Unlike the static entries, the NLB tables use a row status and give their index columns OIDs of
// their own.
const UISnmpVar NlbUnicastVars[] = {
    {NLB_UNICAST "1", "MAC Address", Syntax::MacAddress, Access::Index},
    {NLB_UNICAST "2", "Egress Ports", Syntax::Bits, Access::ReadWrite},
    {NLB_UNICAST "3", "Row Status", Syntax::Integer, Access::ReadWrite, &ShortRowStatusOptions},
    {nullptr, nullptr, 0, 0},
};
#undef NLB_UNICAST

#define NLB_MULTICAST TRX_VENDOR_ARC ".12.77.3.2.1."
const UISnmpVar NlbMulticastVars[] = {
    {NLB_MULTICAST "1", "VLAN Index", Syntax::UInteger32, Access::Index},
    {NLB_MULTICAST "2", "MAC Address", Syntax::MacAddress, Access::Index},
    {NLB_MULTICAST "3", "Egress Ports", Syntax::Bits, Access::ReadWrite},
    {NLB_MULTICAST "4", "Row Status", Syntax::Integer, Access::ReadWrite, &ShortRowStatusOptions},
    {nullptr, nullptr, 0, 0},
};
#undef NLB_MULTICAST
