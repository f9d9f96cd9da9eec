/*
 * Defines the LLDP 802.1 extension views. Each list starts with the shared index entries from
 * LldpOids.h, then its own columns under LLDP_DOT1. Local tables mirror remote ones, at .2.n for
 * local and .3.n for remote. The remote lists begin with the three remote keys instead of the one
 * local port, so every remote view has two more index columns than its local twin.
 */
#include "LldpDot1Tables.h"

#include "Layer2MenuOptions.h"
#include "LldpOids.h"

// This is the only writable column in these views. It takes TruthValue codes, 1 true and 2 false.
const UISnmpVar LldpDot1PortVlanVars[] = {
    LLDP_CONFIG_PORT,
    {LLDP_DOT1 ".1.1.1.1", "Port VLAN TX Enable", Syntax::Integer, Access::ReadWrite, &Layer2TruthOptions},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar LldpDot1LocalPortVlanIdVars[] = {
    LLDP_LOCAL_PORT,
    {LLDP_DOT1 ".2.1.1.1", "Port VLAN ID", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// There are two indexes, the local port and then the VLAN ID. The remote twin puts the VLAN ID
// after the three remote keys, giving four.
const UISnmpVar LldpDot1LocalVlanNameVars[] = {
    LLDP_LOCAL_PORT,
    {LLDP_DOT1 ".2.3.1.1", "VLAN ID", Syntax::Integer, Access::Index},
    {LLDP_DOT1 ".2.3.1.2", "VLAN Name", Syntax::DisplayString, Access::Read},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar LldpDot1LocalProtocolVlanVars[] = {
    LLDP_LOCAL_PORT,
    {LLDP_DOT1 ".2.2.1.1", "Protocol VLAN ID", Syntax::Integer, Access::Index},
    {LLDP_DOT1 ".2.2.1.2", "Supported", Syntax::Integer, Access::Read, &Layer2TruthOptions},
    {LLDP_DOT1 ".2.2.1.3", "Enabled", Syntax::Integer, Access::Read, &Layer2TruthOptions},
    {nullptr, nullptr, 0, 0},
};

// A protocol identity is the first octets of the protocol's frames, shown in hex.
const UISnmpVar LldpDot1LocalProtocolVars[] = {
    LLDP_LOCAL_PORT,
    {LLDP_DOT1 ".2.4.1.1", "Protocol Index", Syntax::Integer, Access::Index},
    {LLDP_DOT1 ".2.4.1.2", "Protocol ID", Syntax::OctetString, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Three index entries from LLDP_REMOTE_KEYS come first, then one read-only column.
const UISnmpVar LldpDot1RemotePortVlanIdVars[] = {
    LLDP_REMOTE_KEYS,
    {LLDP_DOT1 ".3.1.1.1", "Port VLAN ID", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar LldpDot1RemoteVlanNameVars[] = {
    LLDP_REMOTE_KEYS,
    {LLDP_DOT1 ".3.3.1.1", "VLAN ID", Syntax::Integer, Access::Index},
    {LLDP_DOT1 ".3.3.1.2", "VLAN Name", Syntax::DisplayString, Access::Read},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar LldpDot1RemoteProtocolVlanVars[] = {
    LLDP_REMOTE_KEYS,
    {LLDP_DOT1 ".3.2.1.1", "Protocol VLAN ID", Syntax::Integer, Access::Index},
    {LLDP_DOT1 ".3.2.1.2", "Supported", Syntax::Integer, Access::Read, &Layer2TruthOptions},
    {LLDP_DOT1 ".3.2.1.3", "Enabled", Syntax::Integer, Access::Read, &Layer2TruthOptions},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar LldpDot1RemoteProtocolVars[] = {
    LLDP_REMOTE_KEYS,
    {LLDP_DOT1 ".3.4.1.1", "Protocol Index", Syntax::Integer, Access::Index},
    {LLDP_DOT1 ".3.4.1.2", "Protocol ID", Syntax::OctetString, Access::Read},
    {nullptr, nullptr, 0, 0},
};
