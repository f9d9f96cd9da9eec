/*
 * Defines the LLDP 802.3 extension views for local and remote ports. Two column macros expand to
 * the auto-negotiation and MDI power columns. They take the table's arc, so the local (.2.n.1) and
 * remote (.3.n.1) views get the same labels and option lists. Each list puts the LLDP index
 * entries first, and all columns are read-only.
 */
#include "LldpDot3Tables.h"

#include "Layer2MenuOptions.h"
#include "LldpOids.h"

const KvOptionList LldpPowerPortClassOptions{{1, "pClassPSE"}, {2, "pClassPD"}};
// The values of pethPsePortPowerPairs and pethPsePortPowerClassifications (POWER-ETHERNET-MIB).
const KvOptionList LldpPowerPairsOptions{{1, "signal"}, {2, "spare"}};
// Each code is one above the class number: 3 is class2 and 5 is class4.
const KvOptionList LldpPowerClassOptions{{1, "class0"}, {2, "class1"}, {3, "class2"}, {4, "class3"}, {5, "class4"}};

// The auto-negotiation capability is an ifMauAutoNegCapAdvertisedBits bitmap of two octets;
// the MAU type is the last arc of its dot3MauType OID (30 = 1000BASE-T full duplex).
#define LLDP_DOT3_PORT_COLUMNS(table)                                                                                  \
    {LLDP_DOT3 table ".1", "Auto-Negotiation Supported", Syntax::Integer, Access::Read, &Layer2TruthOptions},         \
        {LLDP_DOT3 table ".2", "Auto-Negotiation Enabled", Syntax::Integer, Access::Read, &Layer2TruthOptions},       \
        {LLDP_DOT3 table ".3", "Advertised Capability", Syntax::OctetString, Access::Read},                           \
        {LLDP_DOT3 table ".4", "Operational MAU Type", Syntax::Integer, Access::Read}
// Each macro expands to comma-separated entries with no trailing comma, so each use needs its own
// comma. For example, LLDP_DOT3_POWER_COLUMNS(".2.2.1") gives OIDs LLDP_DOT3 .2.2.1.1 through
// .2.2.1.6.
#define LLDP_DOT3_POWER_COLUMNS(table)                                                                                 \
    {LLDP_DOT3 table ".1", "Port Class", Syntax::Integer, Access::Read, &LldpPowerPortClassOptions},                  \
        {LLDP_DOT3 table ".2", "MDI Power Supported", Syntax::Integer, Access::Read, &Layer2TruthOptions},            \
        {LLDP_DOT3 table ".3", "MDI Power Enabled", Syntax::Integer, Access::Read, &Layer2TruthOptions},              \
        {LLDP_DOT3 table ".4", "Pair Controllable", Syntax::Integer, Access::Read, &Layer2TruthOptions},                   \
        {LLDP_DOT3 table ".5", "Power Pairs", Syntax::Integer, Access::Read, &LldpPowerPairsOptions},                 \
        {LLDP_DOT3 table ".6", "Power Class", Syntax::Integer, Access::Read, &LldpPowerClassOptions}

// LLDP_DOT3_PORT_COLUMNS(".2.1.1") yields .2.1.1.1 to .2.1.1.4 after the single local-port index.
const UISnmpVar LldpDot3LocalPortVars[] = {
    LLDP_LOCAL_PORT,
    LLDP_DOT3_PORT_COLUMNS(".2.1.1"),
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar LldpDot3LocalPowerVars[] = {
    LLDP_LOCAL_PORT,
    LLDP_DOT3_POWER_COLUMNS(".2.2.1"),
    {nullptr, nullptr, 0, 0},
};

// Max Frame Size is not part of a macro, so its local and remote labels must be kept equal by
// hand.
const UISnmpVar LldpDot3LocalMaxFrameSizeVars[] = {
    LLDP_LOCAL_PORT,
    {LLDP_DOT3 ".2.4.1.1", "Max Frame Size", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// The same four columns as the local view sit under .3.1.1, behind the three remote keys.
const UISnmpVar LldpDot3RemotePortVars[] = {
    LLDP_REMOTE_KEYS,
    LLDP_DOT3_PORT_COLUMNS(".3.1.1"),
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar LldpDot3RemotePowerVars[] = {
    LLDP_REMOTE_KEYS,
    LLDP_DOT3_POWER_COLUMNS(".3.2.1"),
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar LldpDot3RemoteMaxFrameSizeVars[] = {
    LLDP_REMOTE_KEYS,
    {LLDP_DOT3 ".3.4.1.1", "Max Frame Size", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};
