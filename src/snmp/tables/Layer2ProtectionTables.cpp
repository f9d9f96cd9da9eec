/*
 * Builds the entry lists behind the packet storm, loopback detection, BPDU protection, BPDU tunnel
 * and PPPoE circuit ID views. Each subtree has one prefix macro, and string-literal concatenation
 * joins it to each entry's suffix. Each feature pairs scalar lists of global settings with a
 * per-port table whose first entry is the index. Every list ends with an all-null entry, because
 * the extern arrays carry no length.
 */
#include "Layer2ProtectionTables.h"

#include "SecurityMenuOptions.h"

// For example, STORM ".1.1" becomes TRX_VENDOR_ARC ".12.25" ".1.1", which the compiler joins into
// vendorArc.12.25.1.1.
#define STORM TRX_VENDOR_ARC ".12.25"
#define LOOP TRX_VENDOR_ARC ".11.113.1.4.2.21"
#define BPDU_PROTECTION TRX_VENDOR_ARC ".12.76"
#define BPDU_TUNNEL TRX_VENDOR_ARC ".12.60"
// PPPOE already ends in .1, so its suffixes start one level down: PPPOE ".2.1.1.3" is
// vendorArc.12.79.1.2.1.1.3.
#define PPPOE TRX_VENDOR_ARC ".12.79.1"

namespace {

// The unnamed namespace keeps these lists private to this file, and the header declares none of
// them.
const KvOptionList StormTrapLogOptions{{1, "none"}, {2, "storm-occurred"}, {3, "storm-cleared"}, {4, "both"}};
const KvOptionList StormActionOptions{{1, "drop"}, {2, "shutdown"}};
const KvOptionList StormStateOptions{{1, "normal"}, {2, "drop"}, {3, "shutdown"}};
const KvOptionList LoopModeOptions{{1, "port-based"}, {2, "vlan-based"}};
const KvOptionList LoopTrapOptions{{1, "none"}, {2, "loop-detected"}, {3, "loop-cleared"}, {4, "both"}};
// The meaning of a code differs per list: 4 is none for Loop Status but both for the trap lists.
const KvOptionList LoopStatusOptions{{1, "normal"}, {2, "loop"}, {3, "error"}, {4, "none"}};
const KvOptionList BpduTrapLogOptions{{1, "none"}, {2, "attack-detected"}, {3, "attack-cleared"}, {4, "both"}};
const KvOptionList BpduModeOptions{{1, "drop"}, {2, "block"}, {3, "shutdown"}};
const KvOptionList BpduStatusOptions{{1, "normal"}, {2, "under-attack"}};
const KvOptionList TunnelTypeOptions{{1, "none"}, {2, "tunnel"}, {3, "uplink"}};
const KvOptionList CircuitIdOptions{{1, "switch-ip"}, {2, "switch-mac"}, {3, "udf-string"}};

} // namespace

// The units and ranges appear only in the labels; no entry here carries a limit.
const UISnmpVar PacketStormControlVars[] = {
    {STORM ".1.1", "Trap Log State", Syntax::Integer, Access::ReadWrite, &StormTrapLogOptions},
    {STORM ".1.2", "Polling Interval (sec)", Syntax::Integer, Access::ReadWrite},
    {STORM ".1.3", "Shutdown Count Down (min)", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// Port is the single index and comes first. Current State is the one read-only column. Its list {1
// normal, 2 drop, 3 shutdown} gives drop a different code than Action's {1 drop, 2 shutdown}.
const UISnmpVar PacketStormControlTableVars[] = {
    {STORM ".3.1.1.1", "Port", Syntax::Integer, Access::Index},
    {STORM ".3.1.1.2", "Broadcast Status", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {STORM ".3.1.1.3", "Multicast Status", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {STORM ".3.1.1.4", "Unicast Status", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {STORM ".3.1.1.5", "Action", Syntax::Integer, Access::ReadWrite, &StormActionOptions},
    {STORM ".3.1.1.6", "Threshold (pps)", Syntax::Integer, Access::ReadWrite},
    {STORM ".3.1.1.7", "Count Down (min)", Syntax::Integer, Access::ReadWrite},
    {STORM ".3.1.1.8", "Time Interval (sec)", Syntax::Integer, Access::ReadWrite},
    {STORM ".3.1.1.9", "Current State", Syntax::Integer, Access::Read, &StormStateOptions},
    {nullptr, nullptr, 0, 0},
};

// Loop detection uses DisabledEnabledOptions, with 2 disabled and 3 enabled. The storm, BPDU and
// PPPoE states use EnabledDisabledOptions, with 1 enabled and 2 disabled. Swapping the two lists
// would label the wrong codes.
const UISnmpVar LoopDetectControlVars[] = {
    {LOOP ".1.1", "Loop Detect State", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {LOOP ".1.2", "Interval (1-32767 sec)", Syntax::Integer, Access::ReadWrite},
    {LOOP ".1.3", "Recover Time (0-1000000 sec, 0 never)", Syntax::Integer, Access::ReadWrite},
    {LOOP ".1.4", "Mode", Syntax::Integer, Access::ReadWrite, &LoopModeOptions},
    {LOOP ".1.5", "Trap Status", Syntax::Integer, Access::ReadWrite, &LoopTrapOptions},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar LoopDetectPortVars[] = {
    {LOOP ".2.1.1.1", "Port", Syntax::Integer, Access::Index},
    {LOOP ".2.1.1.2", "State", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {LOOP ".2.1.1.3", "Loop Status", Syntax::Integer, Access::Read, &LoopStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// A Recover Timer of 0 is within the label's range, but 1-59 are outside it.
const UISnmpVar BpduProtectionGlobalSettingsVars[] = {
    {BPDU_PROTECTION ".1.1", "BPDU Protection State", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {BPDU_PROTECTION ".1.2", "Recover Timer (0 or 60-1000000 sec)", Syntax::Integer, Access::ReadWrite},
    {BPDU_PROTECTION ".1.3", "Trap Log State", Syntax::Integer, Access::ReadWrite, &BpduTrapLogOptions},
    {nullptr, nullptr, 0, 0},
};

// Status {1 normal, 2 under-attack} is read-only; Mode is the writable choice of drop, block or
// shutdown.
const UISnmpVar BpduProtectionPortVars[] = {
    {BPDU_PROTECTION ".3.1.1.1", "Port", Syntax::Integer, Access::Index},
    {BPDU_PROTECTION ".3.1.1.2", "State", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {BPDU_PROTECTION ".3.1.1.3", "Mode", Syntax::Integer, Access::ReadWrite, &BpduModeOptions},
    {BPDU_PROTECTION ".3.1.1.4", "Status", Syntax::Integer, Access::Read, &BpduStatusOptions},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar BpduTunnelGlobalSettingsVars[] = {
    {BPDU_TUNNEL ".1.1", "BPDU Tunnel State", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {BPDU_TUNNEL ".1.2", "Tunnel Multicast Address", Syntax::MacAddress, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Each port field is a read-only Bits port bitmap. Tunneled BPDUs is a Counter32, which by SNMP
// rules only grows until it wraps.
const UISnmpVar BpduTunnelInformationVars[] = {
    {BPDU_TUNNEL ".2.1", "Tunnel Ports", Syntax::Bits, Access::Read},
    {BPDU_TUNNEL ".2.2", "Uplink Ports", Syntax::Bits, Access::Read},
    {BPDU_TUNNEL ".2.3", "STP Tunnel Ports", Syntax::Bits, Access::Read},
    {BPDU_TUNNEL ".2.4", "GVRP Tunnel Ports", Syntax::Bits, Access::Read},
    {BPDU_TUNNEL ".2.5", "Tunneled BPDUs", Syntax::Counter32, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Type takes {1 none, 2 tunnel, 3 uplink}; the two tunnel columns use the 1 enabled, 2 disabled
// codes.
const UISnmpVar BpduTunnelVars[] = {
    {BPDU_TUNNEL ".3.1.1.1", "Port", Syntax::Integer, Access::Index},
    {BPDU_TUNNEL ".3.1.1.2", "Type", Syntax::Integer, Access::ReadWrite, &TunnelTypeOptions},
    {BPDU_TUNNEL ".3.1.1.3", "STP Tunnel", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {BPDU_TUNNEL ".3.1.1.4", "GVRP Tunnel", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar PppoeGlobalStateVars[] = {
    {PPPOE ".1", "State", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {nullptr, nullptr, 0, 0},
};

// The index column is labelled Index rather than Port. Circuit ID takes 1 switch-ip, 2 switch-mac
// or 3 udf-string, and UDF String is a separate writable DisplayString.
const UISnmpVar PppoePortSettingsVars[] = {
    {PPPOE ".2.1.1.1", "Index", Syntax::Integer, Access::Index},
    {PPPOE ".2.1.1.2", "State", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {PPPOE ".2.1.1.3", "Circuit ID", Syntax::Integer, Access::ReadWrite, &CircuitIdOptions},
    {PPPOE ".2.1.1.4", "UDF String", Syntax::DisplayString, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};
