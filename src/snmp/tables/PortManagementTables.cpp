/*
 * Builds the column lists behind the Layer 2 global settings, port, error-port, jumbo frame, port
 * security and trunk windows, and the value-to-name lists their enumerated columns use. Each list
 * pairs an OID, built by pasting a suffix onto one of four group prefixes, with a label, a syntax,
 * an access and an optional option list. The all-null entry closes each list, since the extern
 * declarations give no length. Options private to this group live in an unnamed namespace, while
 * the shared disabled/enabled lists come from the included options header.
 */
#include "PortManagementTables.h"

#include "SecurityMenuOptions.h"

// Each prefix ends without a dot, so every suffix below starts with one; for example, SWITCH ".5"
// pastes into the one literal ending in .11.113.1.4.2.1.2.5.
#define SWITCH TRX_VENDOR_ARC ".11.113.1.4.2.1.2"
#define PORTS TRX_VENDOR_ARC ".11.113.1.4.2.2"
#define TRUNK TRX_VENDOR_ARC ".11.113.1.4.2.4"
#define SECURITY TRX_VENDOR_ARC ".11.113.1.4.2.15"

namespace {

// The medium is part of the port tables' key, so a combo port reached through both sides gives two
// rows: port 25 appears once as 1 (copper) and once as 2 (fiber).
const KvOptionList MediumTypeOptions{{1, "copper"}, {2, "fiber"}};
const KvOptionList LinkStatusOptions{{1, "other"}, {2, "link-pass"}, {3, "link-fail"}};
// The read-only status list has no auto and puts half-10mbps at 2, while the writable list below
// puts auto at 2, half-10mbps at 3 and has no half-1gbps. The same number therefore reads
// differently in the two tables: 5 is full-100mbps here but half-100mbps in Speed Duplex.
const KvOptionList SpeedDuplexStatusOptions{{1, "other"},        {2, "half-10mbps"},  {3, "full-10mbps"},
                                            {4, "half-100mbps"}, {5, "full-100mbps"}, {6, "half-1gbps"},
                                            {7, "full-1gbps"}};
const KvOptionList SpeedDuplexOptions{{1, "other"},       {2, "auto"},         {3, "half-10mbps"}, {4, "full-10mbps"},
                                      {5, "half-100mbps"}, {6, "full-100mbps"}, {7, "full-1gbps"}};
const KvOptionList MdixOptions{{1, "auto"}, {2, "normal"}, {3, "cross"}};
// Connection Status and Reason belong together: a port the switch shut down reads err-disabled,
// with Reason giving the trigger, such as 3 for loopback-detection.
const KvOptionList ConnectionStatusOptions{{1, "other"}, {2, "err-disabled"}, {3, "normal"}};
const KvOptionList ErrorReasonOptions{
    {1, "none"}, {2, "storm-control"}, {3, "loopback-detection"}, {4, "bpdu-protection"}, {5, "link-flap"}};
// Numbered 1 to 6 in the order mac, then ip, each with source, destination and both; this is the
// trunk group's single Load Balancing Algorithm value.
const KvOptionList LoadBalancingOptions{{1, "mac-source"}, {2, "mac-destination"}, {3, "mac-source-dest"},
                                        {4, "ip-source"},  {5, "ip-destination"},  {6, "ip-source-dest"}};
const KvOptionList LacpActivityOptions{{1, "active"}, {2, "passive"}};
const KvOptionList LacpTimeoutOptions{{1, "short"}, {2, "long"}};
// Used only by Lock Address Mode, which decides when the addresses a secured port has learnt are
// dropped.
const KvOptionList LockAddressModeOptions{{1, "permanent"}, {2, "delete-on-timeout"}, {3, "delete-on-reset"}};

} // namespace

// Fourteen read-write scalars of the global group, .1 to .14 in order. Ranges such as 1-4094
// appear only in the label text; the entries themselves carry no bounds. The state columns use the
// disabled/enabled list, where 2 is disabled and 3 is enabled.
const UISnmpVar Layer2DeviceGlobalSettingsVars[] = {
    {SWITCH ".1", "GVRP State", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {SWITCH ".2", "Asymmetric VLAN State", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {SWITCH ".3", "Telnet State", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {SWITCH ".4", "Web State", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {SWITCH ".5", "Management VLAN ID (1-4094)", Syntax::Integer, Access::ReadWrite},
    {SWITCH ".6", "Link Change Trap State", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {SWITCH ".7", "Telnet TCP Port", Syntax::Integer, Access::ReadWrite},
    {SWITCH ".8", "Web TCP Port", Syntax::Integer, Access::ReadWrite},
    {SWITCH ".9", "CLI Paging State", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {SWITCH ".10", "Password Encryption State", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {SWITCH ".11", "MAC Notification State", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {SWITCH ".12", "MAC Notification History Size (1-500)", Syntax::Integer, Access::ReadWrite},
    {SWITCH ".13", "MAC Notification Interval (1-2147483647 sec)", Syntax::Integer, Access::ReadWrite},
    {SWITCH ".14", "Login Timeout (min)", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// Read-only port state keyed by port and medium, so both index entries come first. Flow Control
// Status and Address Learning use the list with other at 1, unlike the two-value list used by the
// global states.
const UISnmpVar PortInformationVars[] = {
    {PORTS ".1.1.1", "Port", Syntax::Integer, Access::Index},
    {PORTS ".1.1.2", "Medium Type", Syntax::Integer, Access::Index, &MediumTypeOptions},
    {PORTS ".1.1.3", "Link Status", Syntax::Integer, Access::Read, &LinkStatusOptions},
    {PORTS ".1.1.4", "Speed Duplex Status", Syntax::Integer, Access::Read, &SpeedDuplexStatusOptions},
    {PORTS ".1.1.5", "Flow Control Status", Syntax::Integer, Access::Read, &OtherDisabledEnabledOptions},
    {PORTS ".1.1.6", "Address Learning", Syntax::Integer, Access::Read, &OtherDisabledEnabledOptions},
    {nullptr, nullptr, 0, 0},
};

// The writable sibling of the table above under .2.1, with the same two-part key; Description is
// the only text column of the port tables.
const UISnmpVar PortControlVars[] = {
    {PORTS ".2.1.1", "Port", Syntax::Integer, Access::Index},
    {PORTS ".2.1.2", "Medium Type", Syntax::Integer, Access::Index, &MediumTypeOptions},
    {PORTS ".2.1.3", "Admin State", Syntax::Integer, Access::ReadWrite, &OtherDisabledEnabledOptions},
    {PORTS ".2.1.4", "Speed Duplex", Syntax::Integer, Access::ReadWrite, &SpeedDuplexOptions},
    {PORTS ".2.1.5", "Flow Control", Syntax::Integer, Access::ReadWrite, &OtherDisabledEnabledOptions},
    {PORTS ".2.1.6", "Address Learning", Syntax::Integer, Access::ReadWrite, &OtherDisabledEnabledOptions},
    {PORTS ".2.1.7", "MDIX", Syntax::Integer, Access::ReadWrite, &MdixOptions},
    {PORTS ".2.1.8", "Description", Syntax::DisplayString, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// One index, the port, with no medium. Recovery Time Left is a plain count of seconds without an
// option list.
const UISnmpVar ErrorPortVars[] = {
    {PORTS ".3.1.1", "Port", Syntax::Integer, Access::Index},
    {PORTS ".3.1.2", "Connection Status", Syntax::Integer, Access::Read, &ConnectionStatusOptions},
    {PORTS ".3.1.3", "Reason", Syntax::Integer, Access::Read, &ErrorReasonOptions},
    {PORTS ".3.1.4", "Recovery Time Left (sec)", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Scalars .4 and .5 of the ports group, beside the .1 to .3 tables. Only the state is writable;
// the frame size is read back.
const UISnmpVar JumboFrameSettingsVars[] = {
    {PORTS ".4", "Jumbo Frame State", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {PORTS ".5", "Max Frame Size (bytes)", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// A one-entry list for the single trap log scalar, .2 of the security group, kept apart from the
// per-port table under .1.1.
const UISnmpVar PortSecurityTrapLogStateVars[] = {
    {SECURITY ".2", "Port Security Trap Log State", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {nullptr, nullptr, 0, 0},
};

// Max Learning Address is a raw number, while the admin state uses the shared disabled/enabled
// list, so 3 turns port security on.
const UISnmpVar PortSecurityControlVars[] = {
    {SECURITY ".1.1.1", "Port", Syntax::Integer, Access::Index},
    {SECURITY ".1.1.2", "Admin State", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {SECURITY ".1.1.3", "Max Learning Address", Syntax::Integer, Access::ReadWrite},
    {SECURITY ".1.1.4", "Lock Address Mode", Syntax::Integer, Access::ReadWrite, &LockAddressModeOptions},
    {nullptr, nullptr, 0, 0},
};

// Takes the trunk group's scalars .1, .2, .4 and .7; .5 and .6 are the LACP port and trunk VLAN
// tables listed next.
const UISnmpVar TrunkInformationVars[] = {
    {TRUNK ".1", "Max Trunk Groups", Syntax::Integer, Access::Read},
    {TRUNK ".2", "Max Ports Per Trunk", Syntax::Integer, Access::Read},
    {TRUNK ".4", "Load Balancing Algorithm", Syntax::Integer, Access::ReadWrite, &LoadBalancingOptions},
    {TRUNK ".7", "LACP System Priority", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// Keyed by port, not by trunk; Activity and Timeout are two-value lists, and Port Priority is a
// raw number.
const UISnmpVar TrunkLacpPortVars[] = {
    {TRUNK ".5.1.1", "Port", Syntax::Integer, Access::Index},
    {TRUNK ".5.1.2", "Activity", Syntax::Integer, Access::ReadWrite, &LacpActivityOptions},
    {TRUNK ".5.1.3", "Timeout", Syntax::Integer, Access::ReadWrite, &LacpTimeoutOptions},
    {TRUNK ".5.1.4", "Port Priority", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// Keyed by trunk ID. Only the PVID is writable; the master port and the tagged and untagged VLAN
// lists, which are text such as 1,10-20, are read back.
const UISnmpVar TrunkVlanVars[] = {
    {TRUNK ".6.1.1", "Trunk ID", Syntax::Integer, Access::Index},
    {TRUNK ".6.1.2", "Master Port", Syntax::Integer, Access::Read},
    {TRUNK ".6.1.3", "PVID", Syntax::Integer, Access::ReadWrite},
    {TRUNK ".6.1.4", "Tagged VLANs", Syntax::DisplayString, Access::Read},
    {TRUNK ".6.1.5", "Untagged VLANs", Syntax::DisplayString, Access::Read},
    {nullptr, nullptr, 0, 0},
};
