/*
 * Defines the Bridge views' variable arrays: the BRIDGE-MIB base group and port table under
 * 1.3.6.1.2.1.17, and the vendor's MST region, instance, per-port and per-port-per-instance tables
 * under vendorArc.12.15.2. In each table the index columns come first and carry Access::Index, and
 * a row is keyed by their values in array order. Enumerated columns point at option lists defined
 * here or in BasicMenuOptions, and every array ends with an all-null row.
 */
#include "BridgeTables.h"

const KvOptionList BridgeTypeOptions{
    {1, "unknown"}, {2, "transparent-only"}, {3, "sourceroute-only"}, {4, "srt"}};

// The base group holds only three scalars; the aging time of the transparent bridge group
// (1.3.6.1.2.1.17.4) is what the view edits.
const UISnmpVar Dot1dInformationVars[] = {
    {"1.3.6.1.2.1.17.1.1", "Bridge Address", Syntax::MacAddress, Access::Read},
    {"1.3.6.1.2.1.17.1.2", "Number Of Ports", Syntax::Integer, Access::Read},
    {"1.3.6.1.2.1.17.1.3", "Bridge Type", Syntax::Integer, Access::Read, &BridgeTypeOptions},
    {"1.3.6.1.2.1.17.4.1", "Learned Entry Discards", Syntax::Counter32, Access::Read},
    {"1.3.6.1.2.1.17.4.2", "Aging Time (10-65535 s)", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// Every column except the port index is read-only, which makes the view kind 2; Circuit is an
// object identifier, not a string.
const UISnmpVar Dot1dPortVars[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port", Syntax::Integer, Access::Index},
    {"1.3.6.1.2.1.17.1.4.1.2", "IfIndex", Syntax::Integer, Access::Read},
    {"1.3.6.1.2.1.17.1.4.1.3", "Circuit", Syntax::ObjectId, Access::Read},
    {"1.3.6.1.2.1.17.1.4.1.4", "Delay Exceeded Discards", Syntax::Counter32, Access::Read},
    {"1.3.6.1.2.1.17.1.4.1.5", "MTU Exceeded Discards", Syntax::Counter32, Access::Read},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar ConfigurationIdentificationVars[] = {
    {TRX_VENDOR_ARC ".12.15.2.1", "Configuration Name", Syntax::DisplayString, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.15.2.2", "Revision Level", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

const KvOptionList MstiTypeOptions{{1, "cist"}, {2, "msti"}};

// The seven VID List columns split 1..4094 into blocks of 585 (the last holds 584), so VID 1200
// falls in 1171-1755, column .5 at position 4, written inside a list such as "1200,1210-1220".
// Column .k sits at position k-1 throughout, which puts Row Status at position 23. Bridge Priority
// must be a multiple of 4096, for example 32768 = 8 × 4096.
const UISnmpVar MstpInstanceControlVars[] = {
    {TRX_VENDOR_ARC ".12.15.2.3.1.1", "MSTI ID", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".12.15.2.3.1.2", "Instance Type", Syntax::Integer, Access::Read, &MstiTypeOptions},
    {TRX_VENDOR_ARC ".12.15.2.3.1.3", "VID List (1-585)", Syntax::DisplayString, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.15.2.3.1.4", "VID List (586-1170)", Syntax::DisplayString, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.15.2.3.1.5", "VID List (1171-1755)", Syntax::DisplayString, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.15.2.3.1.6", "VID List (1756-2340)", Syntax::DisplayString, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.15.2.3.1.7", "VID List (2341-2925)", Syntax::DisplayString, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.15.2.3.1.8", "VID List (2926-3510)", Syntax::DisplayString, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.15.2.3.1.9", "VID List (3511-4094)", Syntax::DisplayString, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.15.2.3.1.10", "Instance State", Syntax::Integer, Access::Read, &EnabledDisabledOptions},
    {TRX_VENDOR_ARC ".12.15.2.3.1.11", "Mapped VLAN Count", Syntax::Integer, Access::Read},
    {TRX_VENDOR_ARC ".12.15.2.3.1.12", "Bridge Priority", Syntax::Integer, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.15.2.3.1.13", "Designated Root Bridge", Syntax::OctetString, Access::Read},
    {TRX_VENDOR_ARC ".12.15.2.3.1.14", "External Root Cost", Syntax::Integer, Access::Read},
    {TRX_VENDOR_ARC ".12.15.2.3.1.15", "Regional Root Bridge", Syntax::OctetString, Access::Read},
    {TRX_VENDOR_ARC ".12.15.2.3.1.16", "Internal Root Cost", Syntax::Integer, Access::Read},
    {TRX_VENDOR_ARC ".12.15.2.3.1.17", "Designated Bridge", Syntax::OctetString, Access::Read},
    {TRX_VENDOR_ARC ".12.15.2.3.1.18", "Root Port", Syntax::Integer, Access::Read},
    {TRX_VENDOR_ARC ".12.15.2.3.1.19", "Max Age (s)", Syntax::Integer, Access::Read},
    {TRX_VENDOR_ARC ".12.15.2.3.1.20", "Forward Delay (s)", Syntax::Integer, Access::Read},
    {TRX_VENDOR_ARC ".12.15.2.3.1.21", "Remaining Hops", Syntax::Integer, Access::Read},
    {TRX_VENDOR_ARC ".12.15.2.3.1.22", "Time Since Topology Change", Syntax::TimeTicks, Access::Read},
    {TRX_VENDOR_ARC ".12.15.2.3.1.23", "Topology Changes", Syntax::Counter32, Access::Read},
    {TRX_VENDOR_ARC ".12.15.2.3.1.24", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// Adds 3 auto to the truth values for the Edge and P2P columns; Restricted Role and Restricted TCN
// keep the two-valued TrueFalseOptions.
const KvOptionList TrueFalseAutoOptions{{1, "true"}, {2, "false"}, {3, "auto"}};

// State takes DisabledEnabledOptions (2, 3), while the instance table's Instance State takes
// EnabledDisabledOptions (1, 2), so the same word maps to a different number depending on the
// column. External Cost 0 asks for an automatic cost, and Migrate reads back no after yes is
// written.
const UISnmpVar PortStateInformationVars[] = {
    {TRX_VENDOR_ARC ".12.15.2.4.1.1", "Port", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".12.15.2.4.1.2", "State", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {TRX_VENDOR_ARC ".12.15.2.4.1.3", "External Cost (0 = auto)", Syntax::Integer, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.15.2.4.1.4", "Hello Time (s)", Syntax::Integer, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.15.2.4.1.5", "Migrate", Syntax::Integer, Access::ReadWrite, &YesNoOptions},
    {TRX_VENDOR_ARC ".12.15.2.4.1.6", "Edge", Syntax::Integer, Access::ReadWrite, &TrueFalseAutoOptions},
    {TRX_VENDOR_ARC ".12.15.2.4.1.7", "P2P", Syntax::Integer, Access::ReadWrite, &TrueFalseAutoOptions},
    {TRX_VENDOR_ARC ".12.15.2.4.1.8", "Restricted Role", Syntax::Integer, Access::ReadWrite, &TrueFalseOptions},
    {TRX_VENDOR_ARC ".12.15.2.4.1.9", "Restricted TCN", Syntax::Integer, Access::ReadWrite, &TrueFalseOptions},
    {nullptr, nullptr, 0, 0},
};

// Both lists name read-only results of the per-port, per-instance table below and are not written.
const KvOptionList StpPortStatusOptions{{1, "disabled"}, {2, "discarding"}, {3, "learning"}, {4, "forwarding"}};
const KvOptionList StpPortRoleOptions{{1, "disabled"},  {2, "root"},   {3, "designated"},
                                      {4, "alternate"}, {5, "backup"}, {6, "master"}};

// Rows are keyed by port and then MSTI ID, so port 5 in instance 2 is the row with keys (5, 2).
// Priority moves in steps of 16, giving sixteen values from 0 to 240, and a path cost of 0 means
// automatic.
const UISnmpVar PortMstpInformationVars[] = {
    {TRX_VENDOR_ARC ".12.15.2.5.1.1", "Port", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".12.15.2.5.1.2", "MSTI ID", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".12.15.2.5.1.3", "Designated Bridge", Syntax::OctetString, Access::Read},
    {TRX_VENDOR_ARC ".12.15.2.5.1.4", "Internal Path Cost (0 = auto)", Syntax::Integer, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.15.2.5.1.5", "Priority", Syntax::Integer, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.15.2.5.1.6", "Status", Syntax::Integer, Access::Read, &StpPortStatusOptions},
    {TRX_VENDOR_ARC ".12.15.2.5.1.7", "Role", Syntax::Integer, Access::Read, &StpPortRoleOptions},
    {nullptr, nullptr, 0, 0},
};
