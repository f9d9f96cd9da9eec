/*
 * Describes the columns of four views over the address, route, member and EAPOL tables, one entry
 * per column with its OID, label, syntax, access and optional value list, and each array closed by
 * an all-null entry. An entry's position is what the enums in the header name, so an entry can't
 * be inserted or moved without changing its enum too. The two member switch arrays share their
 * writable entries through macros, so both views address the same objects.
 */
#include "AddressRouteMemberTables.h"

#include "BasicMenuOptions.h"

namespace {

// Values of the IP Type index part, kept local to this file. The list is sparse: 16 maps to dns,
// and nothing lies between 4 and 16.
const KvOptionList ArpIpTypeOptions{{0, "unknown"}, {1, "ipv4"}, {2, "ipv6"}, {3, "ipv4z"}, {4, "ipv6z"}, {16, "dns"}};
const KvOptionList ArpTypeOptions{{1, "other"}, {2, "invalid"}, {3, "dynamic"}, {4, "static"}, {5, "local"}};
const KvOptionList ArpStateOptions{{1, "reachable"}, {2, "stale"}, {3, "delay"}, {4, "probe"},
                                   {5, "invalid"},   {6, "unknown"}, {7, "incomplete"}};

} // namespace

#define ARP "1.3.6.1.2.1.4.35.1."
// Column .5 is not listed, so from the fourth entry on, position and column differ. Arp::Type is
// position 4 but column .6, and Arp::RowStatus is position 6 but column .8.
const UISnmpVar ArpVars[] = {
    {ARP "1", "Interface Index", Syntax::Integer, Access::Index},
    {ARP "2", "IP Type", Syntax::Integer, Access::Index, &ArpIpTypeOptions},
    {ARP "3", "IP", Syntax::OctetString, Access::Index},
    {ARP "4", "MAC", Syntax::MacAddress, Access::ReadWrite},
    {ARP "6", "Type", Syntax::Integer, Access::ReadWrite, &ArpTypeOptions},
    {ARP "7", "State", Syntax::Integer, Access::Read, &ArpStateOptions},
    {ARP "8", "Row Status", Syntax::Integer, Access::ReadWrite, &ShortRowStatusOptions},
    {nullptr, nullptr, 0, 0},
};
#undef ARP

#define ROUTE TRX_VENDOR_ARC ".12.26.3.1.1."
// Four index parts form the row instance. Column .6 is skipped, so Ipv6StaticRoute::Protocol at
// position 5 reads column .7.
const UISnmpVar Ipv6StaticRouteVars[] = {
    {ROUTE "1", "Destination", Syntax::Ipv6Address, Access::Index},
    {ROUTE "2", "Prefix Length", Syntax::Integer, Access::Index},
    {ROUTE "3", "Interface Name", Syntax::DisplayString, Access::Index},
    {ROUTE "4", "Next Hop", Syntax::Ipv6Address, Access::Index},
    {ROUTE "5", "Metric", Syntax::Integer, Access::ReadWrite},
    {ROUTE "7", "Protocol", Syntax::DisplayString, Access::Read},
    {ROUTE "8", "Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};
#undef ROUTE

#define MEMBER TRX_VENDOR_ARC ".12.8.1.3.1."
// The three writable member columns are defined once and placed in both member arrays, so the
// table view and the edit dialog write the same OIDs with the same syntax and value list.
#define MEMBER_CANDIDATE {MEMBER "8", "Member Candidate ID", Syntax::Integer, Access::ReadWrite}
#define MEMBER_PASSWORD {MEMBER "9", "Member Password", Syntax::DisplayString, Access::ReadWrite}
#define MEMBER_ROW_STATUS {MEMBER "10", "Member Row Status", Syntax::Integer, Access::ReadWrite, &ShortRowStatusOptions}
const UISnmpVar MemberSwitchVars[] = {
    {MEMBER "1", "ID", Syntax::Integer, Access::Index},
    {MEMBER "2", "Device Name", Syntax::DisplayString, Access::Read},
    {MEMBER "3", "MAC Address", Syntax::MacAddress, Access::Read},
    {MEMBER "4", "Firmware Version", Syntax::DisplayString, Access::Read},
    {MEMBER "5", "Capability", Syntax::DisplayString, Access::Read},
    {MEMBER "6", "Platform", Syntax::DisplayString, Access::Read},
    {MEMBER "7", "Hold Time", Syntax::Integer, Access::Read},
    MEMBER_CANDIDATE,
    MEMBER_PASSWORD,
    MEMBER_ROW_STATUS,
    {nullptr, nullptr, 0, 0},
};

// Here ID is read-only rather than an index. Positions follow MemberSwitchEdit, with CandidateId
// at 1 and RowStatus at 3.
const UISnmpVar MemberSwitchEditVars[] = {
    {MEMBER "1", "ID", Syntax::Integer, Access::Read},
    MEMBER_CANDIDATE,
    MEMBER_PASSWORD,
    MEMBER_ROW_STATUS,
    {nullptr, nullptr, 0, 0},
};
#undef MEMBER

#define EAPOL TRX_VENDOR_ARC ".12.3.6.2.1."
// The PAE MAC address and port number are index parts with no column of their own, so their
// entries carry no OID, and the counters start at position 2.
const UISnmpVar MacStatisticVars[] = {
    {"", "PAE MAC Address", Syntax::MacAddress, Access::Index},
    {"", "PAE Port Number", Syntax::Integer, Access::Index},
    {EAPOL "1", "Authtication EAPOL Frames RX", Syntax::Counter32, Access::Read},
    {EAPOL "2", "Authtication EAPOL Frames TX", Syntax::Counter32, Access::Read},
    {EAPOL "3", "Authtication EAPOL Start Frames RX", Syntax::Counter32, Access::Read},
    {EAPOL "4", "Authtication EAPOL Logoff Frames RX", Syntax::Counter32, Access::Read},
    {EAPOL "5", "Authtication EAPOL Responses ID Frames RX", Syntax::Counter32, Access::Read},
    {EAPOL "6", "Authtication EAPOL Responses Frames RX", Syntax::Counter32, Access::Read},
    {EAPOL "7", "Authtication EAPOL Request ID Frames TX", Syntax::Counter32, Access::Read},
    {EAPOL "8", "Authtication EAPOL Request Frames TX", Syntax::Counter32, Access::Read},
    {EAPOL "9", "Authtication Invalid EAPOL Frames RX", Syntax::Counter32, Access::Read},
    {EAPOL "10", "Authtication EAP Length Error Frames RX", Syntax::Counter32, Access::Read},
    {EAPOL "11", "Authtication Last EAPOL Frame Version", Syntax::UInteger32, Access::Read},
    {EAPOL "12", "Authtication Last EAPOL Frame Source", Syntax::MacAddress, Access::Read},
    {nullptr, nullptr, 0, 0},
};
#undef EAPOL
