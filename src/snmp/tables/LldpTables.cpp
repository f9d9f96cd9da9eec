/*
 * Defines the LLDP-MIB variable lists declared in LldpTables.h. Each entry gives an OID, a label,
 * a syntax, an access and sometimes an option list for the displayed value, and each list ends
 * with an all-null entry because the extern declarations carry no size. OIDs are built by pasting
 * string literals onto LLDP_MIB. LldpOids.h supplies the shared index columns: LLDP_LOCAL_PORT for
 * the local port table and LLDP_REMOTE_KEYS for the two remote tables. In every list the index
 * entries come before the read or read-write columns.
 */
#include "LldpTables.h"

#include "Layer2MenuOptions.h"
#include "LldpOids.h"

// The subtype is typed as a number: the view constrains it to 0-512 like the device's
// own address family numbers, which a drop-down list would not allow.
const UISnmpVar LldpConfigManagementAddressVars[] = {
    {LLDP_MIB ".3.8.1.1", "Address Subtype", Syntax::Integer, Access::Index},
    {LLDP_MIB ".3.8.1.2", "Management Address", Syntax::OctetString, Access::Index},
    {LLDP_MIB ".1.7.1.1", "Ports TX Enable", Syntax::HexString, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// The remote-table counters are ZeroBasedCounter32, a Gauge32 on the wire.
const UISnmpVar LldpStatisticsVars[] = {
    {LLDP_MIB ".2.1", "Remote Tables Last Change Time", Syntax::TimeTicks, Access::Read},
    {LLDP_MIB ".2.2", "Remote Tables Inserts", Syntax::Gauge32, Access::Read},
    {LLDP_MIB ".2.3", "Remote Tables Deletes", Syntax::Gauge32, Access::Read},
    {LLDP_MIB ".2.4", "Remote Tables Drops", Syntax::Gauge32, Access::Read},
    {LLDP_MIB ".2.5", "Remote Tables Ageouts", Syntax::Gauge32, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// The port index is this table's own column .2.6.1.1, not LLDP_LOCAL_PORT. The list holds a single
// data column after it.
const UISnmpVar LldpTxPortVars[] = {
    {LLDP_MIB ".2.6.1.1", "Port", Syntax::Integer, Access::Index},
    {LLDP_MIB ".2.6.1.2", "Frames Total", Syntax::Counter32, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Ageouts Total is typed Gauge32, while the other five data columns are Counter32. Changing its
// syntax alters how the value is decoded.
const UISnmpVar LldpRxPortVars[] = {
    {LLDP_MIB ".2.7.1.1", "Port", Syntax::Integer, Access::Index},
    {LLDP_MIB ".2.7.1.2", "Frames Discarded Total", Syntax::Counter32, Access::Read},
    {LLDP_MIB ".2.7.1.3", "Frames Errors", Syntax::Counter32, Access::Read},
    {LLDP_MIB ".2.7.1.4", "Frames Total", Syntax::Counter32, Access::Read},
    {LLDP_MIB ".2.7.1.5", "TLVs Discarded Total", Syntax::Counter32, Access::Read},
    {LLDP_MIB ".2.7.1.6", "TLVs Unrecognized Total", Syntax::Counter32, Access::Read},
    {LLDP_MIB ".2.7.1.7", "Ageouts Total", Syntax::Gauge32, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// The device names its ports by interface name ("1/5"): the port ID reads as text.
const UISnmpVar LldpLocalPortVars[] = {
    LLDP_LOCAL_PORT,
    {LLDP_MIB ".3.7.1.2", "Port ID Subtype", Syntax::Integer, Access::Read, &LldpPortIdSubtypeOptions},
    {LLDP_MIB ".3.7.1.3", "Port ID", Syntax::DisplayString, Access::Read},
    {LLDP_MIB ".3.7.1.4", "Port Description", Syntax::DisplayString, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Rows are keyed by the address subtype and the address itself, the same two columns the
// configuration table borrows. Here the subtype is shown through AddressFamilyOptions rather than
// as a bare number.
const UISnmpVar LldpLocalManagementAddressVars[] = {
    {LLDP_MIB ".3.8.1.1", "Address Subtype", Syntax::Integer, Access::Index, &AddressFamilyOptions},
    {LLDP_MIB ".3.8.1.2", "Management Address", Syntax::OctetString, Access::Index},
    {LLDP_MIB ".3.8.1.3", "Address Length", Syntax::Integer, Access::Read},
    {LLDP_MIB ".3.8.1.4", "Interface Subtype", Syntax::Integer, Access::Read, &LldpManAddrIfSubtypeOptions},
    {LLDP_MIB ".3.8.1.5", "Interface ID", Syntax::Integer, Access::Read},
    {LLDP_MIB ".3.8.1.6", "OID", Syntax::ObjectId, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// LLDP_REMOTE_KEYS expands to three index entries. They stay first, in the macro's order, ahead of
// this table's own subtype and address indexes.
const UISnmpVar LldpRemoteManagementAddressVars[] = {
    LLDP_REMOTE_KEYS,
    {LLDP_MIB ".4.2.1.1", "Address Subtype", Syntax::Integer, Access::Index, &AddressFamilyOptions},
    {LLDP_MIB ".4.2.1.2", "Management Address", Syntax::OctetString, Access::Index},
    {LLDP_MIB ".4.2.1.3", "Interface Subtype", Syntax::Integer, Access::Read, &LldpManAddrIfSubtypeOptions},
    {LLDP_MIB ".4.2.1.4", "Interface ID", Syntax::Integer, Access::Read},
    {LLDP_MIB ".4.2.1.5", "OID", Syntax::ObjectId, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// The remote key columns are followed by the TLV type as the last index. Only the TLV information
// octets are read as data.
const UISnmpVar LldpRemoteUnknownTlvVars[] = {
    LLDP_REMOTE_KEYS,
    {LLDP_MIB ".4.3.1.1", "TLV Type", Syntax::Integer, Access::Index},
    {LLDP_MIB ".4.3.1.2", "TLV Information", Syntax::OctetString, Access::Read},
    {nullptr, nullptr, 0, 0},
};
