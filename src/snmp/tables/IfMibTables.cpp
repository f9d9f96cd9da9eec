/*
 * Defines the IfX table plus the enabled and truth label lists its few enumerated columns use. Its
 * index column is borrowed from the interfaces table, while every other column comes from ifXTable
 * (1.3.6.1.2.1.31.1.1.1).
 */
#include "IfMibTables.h"

// Only Link Up Down Trap State points here, the one enumerated writable column.
const KvOptionList IfXEnabledOptions{{1, "enabled"}, {2, "disabled"}};
// Used by the read-only Promiscuous Mode and Connector Present columns.
const KvOptionList IfXTruthOptions{{1, "true"}, {2, "false"}};

// Columns .2 to .5 are 32-bit counters and .6 to .13 are 64-bit. Besides the trap switch, Alias is
// the only writable column.
const UISnmpVar IfXTableVars[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Index", Syntax::Integer, Access::Index},
    {"1.3.6.1.2.1.31.1.1.1.1", "Name", Syntax::DisplayString, Access::Read},
    {"1.3.6.1.2.1.31.1.1.1.2", "Multicast Packets Received", Syntax::Counter32, Access::Read},
    {"1.3.6.1.2.1.31.1.1.1.3", "Broadcast Packets Received", Syntax::Counter32, Access::Read},
    {"1.3.6.1.2.1.31.1.1.1.4", "Multicast Packets Sended", Syntax::Counter32, Access::Read},
    {"1.3.6.1.2.1.31.1.1.1.5", "Broadcast Packets Sended", Syntax::Counter32, Access::Read},
    {"1.3.6.1.2.1.31.1.1.1.6", "Octets Received", Syntax::Counter64, Access::Read},
    {"1.3.6.1.2.1.31.1.1.1.7", "Unicast Packets Received", Syntax::Counter64, Access::Read},
    {"1.3.6.1.2.1.31.1.1.1.8", "Multicast Packets Received", Syntax::Counter64, Access::Read},
    {"1.3.6.1.2.1.31.1.1.1.9", "Broadcast Packets Received", Syntax::Counter64, Access::Read},
    {"1.3.6.1.2.1.31.1.1.1.10", "Octets Sended", Syntax::Counter64, Access::Read},
    {"1.3.6.1.2.1.31.1.1.1.11", "Unicast Packets Sended", Syntax::Counter64, Access::Read},
    {"1.3.6.1.2.1.31.1.1.1.12", "Multicast Packets Sended", Syntax::Counter64, Access::Read},
    {"1.3.6.1.2.1.31.1.1.1.13", "Broadcast Packets Sended", Syntax::Counter64, Access::Read},
    {"1.3.6.1.2.1.31.1.1.1.14", "Link Up Down Trap State", Syntax::Integer, Access::ReadWrite, &IfXEnabledOptions},
    {"1.3.6.1.2.1.31.1.1.1.15", "High Speed", Syntax::Gauge32, Access::Read},
    {"1.3.6.1.2.1.31.1.1.1.16", "Promiscuous Mode", Syntax::Integer, Access::Read, &IfXTruthOptions},
    {"1.3.6.1.2.1.31.1.1.1.17", "Connector Present", Syntax::Integer, Access::Read, &IfXTruthOptions},
    {"1.3.6.1.2.1.31.1.1.1.18", "Alias", Syntax::DisplayString, Access::ReadWrite},
    {"1.3.6.1.2.1.31.1.1.1.19", "Discontinuity Time Count", Syntax::TimeTicks, Access::Read},
    {nullptr, nullptr, 0, 0},
};
