/*
 * Describes the link aggregation views over two vendor tables, one entry per column with its OID,
 * label, syntax, access and optional value list, and each array closed by an all-null entry.
 * AggregatorVars and AggregatorPortListVars both read the aggregator entry and share its index
 * column .1, so a row in one names the same aggregator in the other. AggregatorPortVars reads the
 * per-port entry.
 */
#include "AggregatorTables.h"

// Column prefixes: each entry appends its column number, so AGGREGATOR ".12" names Member Ports.
#define AGGREGATOR TRX_VENDOR_ARC ".12.4.1.1.1.1"
#define AGGREGATION_PORT TRX_VENDOR_ARC ".12.4.1.2.1.1"

// Declared in the header. These are the value lists for the read-only Aggregate Or Individual
// column and the writable per-port LACP Mode.
const KvOptionList AggregateOrIndividualOptions{{1, "aggregate"}, {2, "individual"}};
const KvOptionList LacpModeOptions{{1, "active"}, {2, "passive"}};

// Columns .1-.11 of the aggregator entry in OID order. Only system priority, admin key and
// collector max delay are writable.
const UISnmpVar AggregatorVars[] = {
    {AGGREGATOR ".1", "Aggregator ID", Syntax::Integer, Access::Index},
    {AGGREGATOR ".2", "MAC Address", Syntax::MacAddress, Access::Read},
    {AGGREGATOR ".3", "Actor System Priority", Syntax::Integer, Access::ReadWrite},
    {AGGREGATOR ".4", "Actor System ID", Syntax::MacAddress, Access::Read},
    {AGGREGATOR ".5", "Aggregate Or Individual", Syntax::Integer, Access::Read, &AggregateOrIndividualOptions},
    {AGGREGATOR ".6", "Actor Admin Key", Syntax::Integer, Access::ReadWrite},
    {AGGREGATOR ".7", "Actor Oper Key", Syntax::Integer, Access::Read},
    {AGGREGATOR ".8", "Partner System ID", Syntax::MacAddress, Access::Read},
    {AGGREGATOR ".9", "Partner System Priority", Syntax::Integer, Access::Read},
    {AGGREGATOR ".10", "Partner Oper Key", Syntax::Integer, Access::Read},
    {AGGREGATOR ".11", "Collector Max Delay", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// Member and active ports are read-only port bitmaps shown in hex, so this view only reports which
// ports belong to an aggregator and which of them are collecting and distributing.
const UISnmpVar AggregatorPortListVars[] = {
    {AGGREGATOR ".1", "Aggregator ID", Syntax::Integer, Access::Index},
    {AGGREGATOR ".12", "Member Ports", Syntax::HexString, Access::Read},
    {AGGREGATOR ".13", "Active Ports", Syntax::HexString, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// LACP states are the eight flag bits of the LACPDU (activity, timeout, aggregation,
// synchronization, collecting, distributing, defaulted, expired), shown in hex.
const UISnmpVar AggregatorPortVars[] = {
    {AGGREGATION_PORT ".1", "Port", Syntax::Integer, Access::Index},
    {AGGREGATION_PORT ".2", "Actor Port Priority", Syntax::Integer, Access::ReadWrite},
    {AGGREGATION_PORT ".3", "Actor Admin Key", Syntax::Integer, Access::ReadWrite},
    {AGGREGATION_PORT ".4", "Actor Oper Key", Syntax::Integer, Access::Read},
    {AGGREGATION_PORT ".5", "Actor Admin State", Syntax::OctetString, Access::Read},
    {AGGREGATION_PORT ".6", "Actor Oper State", Syntax::OctetString, Access::Read},
    {AGGREGATION_PORT ".7", "Partner Oper System Priority", Syntax::Integer, Access::Read},
    {AGGREGATION_PORT ".8", "Partner Oper System ID", Syntax::MacAddress, Access::Read},
    {AGGREGATION_PORT ".9", "Partner Oper Key", Syntax::Integer, Access::Read},
    {AGGREGATION_PORT ".10", "Partner Oper Port", Syntax::Integer, Access::Read},
    {AGGREGATION_PORT ".11", "Partner Oper Port Priority", Syntax::Integer, Access::Read},
    {AGGREGATION_PORT ".12", "Partner Oper State", Syntax::OctetString, Access::Read},
    {AGGREGATION_PORT ".13", "Selected Aggregator ID", Syntax::Integer, Access::Read},
    {AGGREGATION_PORT ".14", "Attached Aggregator ID", Syntax::Integer, Access::Read},
    {AGGREGATION_PORT ".15", "LACP Mode", Syntax::Integer, Access::ReadWrite, &LacpModeOptions},
    {nullptr, nullptr, 0, 0},
};
