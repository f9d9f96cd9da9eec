/*
 * Defines the CFM views' variable arrays: the device's own CFM switches under CFM_SWITCH, and the
 * maintenance domain, association, MEP and stack tables under CFM_MIB. The MD table keys the MA
 * tables, which in turn key the MEP table, and the MEP key is reused by the linktrace reply and
 * remote MEP tables, so the shared index entries are written once as macros. Each array leads with
 * its index columns, then holds the writable settings, the status column and the read-only
 * results, with every enumeration pointing at a list defined here or in the included option
 * headers.
 */
#include "CfmTables.h"

#include "AgentManagementTables.h"
#include "Layer2MenuOptions.h"

// Every standard table below hangs off this root; both macros expand to string literals that
// concatenate with each column's suffix.
#define CFM_MIB "1.3.111.2.802.1.1.8.1"
// The vendor group holding the global switches and the per-port table; its columns use
// Layer2EnabledOptions from Layer2MenuOptions.h.
#define CFM_SWITCH TRX_VENDOR_ARC ".11.113.1.4.2.1.2.29"

// The keys that the MA, MEP and database tables borrow from the MD and MA tables.
#define CFM_MD_INDEX {CFM_MIB ".5.2.1.1", "MD Index", Syntax::Gauge32, Access::Index}
// Like CFM_MD_INDEX, this keeps the MA table's own index OID and label, so a table that borrows it
// names its MA key by the MA table's column rather than one of its own.
#define CFM_MA_INDEX {CFM_MIB ".6.1.1.1", "MA Index", Syntax::Gauge32, Access::Index}
// Expands to three entries, not one, so it fills positions 0 to 2 of the array it opens. The MEP
// ID entry is the MEP table's column .7.1.1.1. In CfmMepVars, column .k therefore sits at position
// k+1 up to .34; Row Status .45 is placed at position 36, and .35 to .44 follow at k+2, so
// positions there cannot be computed from a single offset.
#define CFM_MEP_KEYS CFM_MD_INDEX, CFM_MA_INDEX, {CFM_MIB ".7.1.1.1", "MEP ID", Syntax::Gauge32, Access::Index}

// Serves both as an index of the stack table and as a writable MEP column, so up and down appear
// by name in both places.
const KvOptionList CfmDirectionOptions{{1, "down"}, {2, "up"}};
const KvOptionList CfmMdFormatOptions{{1, "none"}, {2, "dnsLikeName"}, {3, "macAddressAndUint"}, {4, "charString"}};
// The values jump from 4 to 32 for iccFormat, so the list is not a run of consecutive numbers.
const KvOptionList CfmMaFormatOptions{
    {1, "primaryVid"}, {2, "charString"}, {3, "unsignedInt16"}, {4, "rfc2865VpnId"}, {32, "iccFormat"}};
// Zero is a real value here, intervalInvalid, and the others run 1 to 7 from 300 Hz up to ten
// minutes.
const KvOptionList CfmCcmIntervalOptions{{0, "intervalInvalid"}, {1, "interval300Hz"}, {2, "interval10ms"},
                                         {3, "interval100ms"},   {4, "interval1s"},    {5, "interval10s"},
                                         {6, "interval1min"},    {7, "interval10min"}};
// A domain has nothing to defer to: its lists stop before defMHFdefer and sendIdDefer.
const KvOptionList CfmMdMhfCreationOptions{{1, "defMHFnone"}, {2, "defMHFdefault"}, {3, "defMHFexplicit"}};
// The MA component table can defer to its domain, so this list adds 4 defMHFdefer to the three
// domain values.
const KvOptionList CfmMhfCreationOptions{
    {1, "defMHFnone"}, {2, "defMHFdefault"}, {3, "defMHFexplicit"}, {4, "defMHFdefer"}};
const KvOptionList CfmMdIdPermissionOptions{
    {1, "sendIdNone"}, {2, "sendIdChassis"}, {3, "sendIdManage"}, {4, "sendIdChassisManage"}};
// The component's Sender ID list adds 5 sendIdDefer for the same reason.
const KvOptionList CfmIdPermissionOptions{
    {1, "sendIdNone"}, {2, "sendIdChassis"}, {3, "sendIdManage"}, {4, "sendIdChassisManage"}, {5, "sendIdDefer"}};
// The FNG Alarm Time and FNG Reset Time columns next to this state count hundredths of a second,
// so 250 means 2.5 s.
const KvOptionList CfmFngStateOptions{
    {1, "fngReset"}, {2, "fngDefect"}, {3, "fngReportDefect"}, {4, "fngDefectReported"}, {5, "fngDefectClearing"}};
// Named by the writable Lowest Priority Defect column, which starts at 1; the read-only Highest
// Priority Defect list below starts at 0 for none.
const KvOptionList CfmLowestAlarmOptions{{1, "allDef"}, {2, "macRemErrXcon"}, {3, "remErrXcon"},
                                         {4, "errXcon"}, {5, "xcon"},         {6, "noXcon"}};
const KvOptionList CfmHighestDefectOptions{{0, "none"},         {1, "defRDICCM"},   {2, "defMACstatus"},
                                           {3, "defRemoteCCM"}, {4, "defErrorCCM"}, {5, "defXconCCM"}};
// Used by linktrace replies, whose rows take five keys: the three MEP keys, then the linktrace's
// sequence number and the reply's receive order. Replies to one linktrace therefore share a
// sequence number and are told apart by receive order.
const KvOptionList CfmRelayActionOptions{{1, "rlyHit"}, {2, "rlyFdb"}, {3, "rlyMpdb"}};
// Both the ingress and egress lists start at 0 for a reply that carried no such TLV.
const KvOptionList CfmIngressActionOptions{
    {0, "ingNoTlv"}, {1, "ingOk"}, {2, "ingDown"}, {3, "ingBlocked"}, {4, "ingVid"}};
const KvOptionList CfmEgressActionOptions{{0, "egrNoTlv"}, {1, "egrOK"}, {2, "egrDown"}, {3, "egrBlocked"}, {4, "egrVid"}};
const KvOptionList CfmRemoteMepStateOptions{{1, "rMepIdle"}, {2, "rMepStart"}, {3, "rMepFailed"}, {4, "rMepOk"}};
// 0 marks a remote MEP whose CCMs carried no port status TLV, as the interface list's 0 does for
// the interface status TLV.
const KvOptionList CfmPortStatusOptions{{0, "psNoPortStateTLV"}, {1, "psBlocked"}, {2, "psUp"}};
const KvOptionList CfmInterfaceStatusOptions{{0, "isNoInterfaceStatusTLV"}, {1, "isUp"},      {2, "isDown"},
                                             {3, "isTesting"},              {4, "isUnknown"}, {5, "isDormant"},
                                             {6, "isNotPresent"},           {7, "isLowerLayerDown"}};

// Holds columns .1, .3 and .4 only, because .2 is the per-port table that CfmPortVars reads under
// CFM_SWITCH .2.1.
const UISnmpVar CfmGlobalStateVars[] = {
    {CFM_SWITCH ".1", "CFM State", Syntax::Integer, Access::ReadWrite, &Layer2EnabledOptions},
    {CFM_SWITCH ".3", "All MPs Reply LTRs", Syntax::Integer, Access::ReadWrite, &Layer2EnabledOptions},
    {CFM_SWITCH ".4", "Fault Alarm Trap State", Syntax::Integer, Access::ReadWrite, &Layer2EnabledOptions},
    {nullptr, nullptr, 0, 0},
};

// Keyed by port; State is its only setting and uses the same Layer2EnabledOptions encoding as the
// global CFM State.
const UISnmpVar CfmPortVars[] = {
    {CFM_SWITCH ".2.1.1", "Port", Syntax::Integer, Access::Index},
    {CFM_SWITCH ".2.1.2", "State", Syntax::Integer, Access::ReadWrite, &Layer2EnabledOptions},
    {nullptr, nullptr, 0, 0},
};

// Rows are keyed by four values: interface, VLAN, MD level and direction, with the direction key
// shown by its up/down name. The MD index, MA index and MEP ID it reads name the rows of the MD,
// MA and MEP tables for that point.
const UISnmpVar CfmStackVars[] = {
    {CFM_MIB ".1.1.1.1", "Interface", Syntax::Integer, Access::Index},
    {CFM_MIB ".1.1.1.2", "VLAN ID", Syntax::Integer, Access::Index},
    {CFM_MIB ".1.1.1.3", "MD Level", Syntax::Integer, Access::Index},
    {CFM_MIB ".1.1.1.4", "Direction", Syntax::Integer, Access::Index, &CfmDirectionOptions},
    {CFM_MIB ".1.1.1.5", "MD Index", Syntax::Gauge32, Access::Read},
    {CFM_MIB ".1.1.1.6", "MA Index", Syntax::Gauge32, Access::Read},
    {CFM_MIB ".1.1.1.7", "MEP ID", Syntax::Gauge32, Access::Read},
    {CFM_MIB ".1.1.1.8", "MAC Address", Syntax::MacAddress, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Array order is not column order: Row Status (.8) sits at position 6, before MA Next Index (.7)
// at position 7. MHF Creation and Sender ID Permission use the domain lists, which lack the defer
// values.
const UISnmpVar CfmMdVars[] = {
    CFM_MD_INDEX,
    {CFM_MIB ".5.2.1.2", "Name Format", Syntax::Integer, Access::ReadWrite, &CfmMdFormatOptions},
    {CFM_MIB ".5.2.1.3", "MD Name", Syntax::DisplayString, Access::ReadWrite},
    {CFM_MIB ".5.2.1.4", "MD Level", Syntax::Integer, Access::ReadWrite},
    {CFM_MIB ".5.2.1.5", "MHF Creation", Syntax::Integer, Access::ReadWrite, &CfmMdMhfCreationOptions},
    {CFM_MIB ".5.2.1.6", "Sender ID Permission", Syntax::Integer, Access::ReadWrite, &CfmMdIdPermissionOptions},
    {CFM_MIB ".5.2.1.8", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {CFM_MIB ".5.2.1.7", "MA Next Index", Syntax::Gauge32, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Keyed by MD index and then MA index; column .k sits at position k, so Row Status .5 is at
// position 5.
const UISnmpVar CfmMaNetVars[] = {
    CFM_MD_INDEX,
    CFM_MA_INDEX,
    {CFM_MIB ".6.1.1.2", "Net Format", Syntax::Integer, Access::ReadWrite, &CfmMaFormatOptions},
    {CFM_MIB ".6.1.1.3", "Net Name", Syntax::DisplayString, Access::ReadWrite},
    {CFM_MIB ".6.1.1.4", "Net CCM Interval", Syntax::Integer, Access::ReadWrite, &CfmCcmIntervalOptions},
    {CFM_MIB ".6.1.1.5", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// Takes three keys with the component ID first, then MD and MA index, so Row Status .6 lands at
// position 7.
const UISnmpVar CfmMaComponentVars[] = {
    {CFM_MIB ".6.2.1.1", "Component ID", Syntax::Gauge32, Access::Index},
    CFM_MD_INDEX,
    CFM_MA_INDEX,
    {CFM_MIB ".6.2.1.2", "Primary VLAN ID", Syntax::Integer, Access::ReadWrite},
    {CFM_MIB ".6.2.1.3", "MIP Creation", Syntax::Integer, Access::ReadWrite, &CfmMhfCreationOptions},
    {CFM_MIB ".6.2.1.4", "Sender ID TLV", Syntax::Integer, Access::ReadWrite, &CfmIdPermissionOptions},
    {CFM_MIB ".6.2.1.5", "Number Of VIDs(Only Support one VLAN)", Syntax::Gauge32, Access::ReadWrite},
    {CFM_MIB ".6.2.1.6", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// The MEP ID key here is this table's own column .6.3.1.1, not the MEP table's column from
// CFM_MEP_KEYS; a row holds only its keys and its status.
const UISnmpVar CfmMaMepListVars[] = {
    CFM_MD_INDEX,
    CFM_MA_INDEX,
    {CFM_MIB ".6.3.1.1", "MEP ID", Syntax::Gauge32, Access::Index},
    {CFM_MIB ".6.3.1.2", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// Times are TimeIntervals (hundredths of a second); the LBM and LTM columns start a
// loopback or linktrace from the MEP.
const UISnmpVar CfmMepVars[] = {
    CFM_MEP_KEYS,
    {CFM_MIB ".7.1.1.2", "Interface", Syntax::Integer, Access::ReadWrite},
    {CFM_MIB ".7.1.1.3", "Direction", Syntax::Integer, Access::ReadWrite, &CfmDirectionOptions},
    {CFM_MIB ".7.1.1.4", "Primary VLAN ID", Syntax::Gauge32, Access::ReadWrite},
    {CFM_MIB ".7.1.1.5", "Active", Syntax::Integer, Access::ReadWrite, &Layer2TruthOptions},
    {CFM_MIB ".7.1.1.6", "FNG State", Syntax::Integer, Access::Read, &CfmFngStateOptions},
    {CFM_MIB ".7.1.1.7", "CCI Enabled", Syntax::Integer, Access::ReadWrite, &Layer2TruthOptions},
    {CFM_MIB ".7.1.1.8", "CCM LTM Priority", Syntax::Gauge32, Access::ReadWrite},
    {CFM_MIB ".7.1.1.9", "MAC Address", Syntax::MacAddress, Access::Read},
    {CFM_MIB ".7.1.1.10", "Lowest Priority Defect", Syntax::Integer, Access::ReadWrite, &CfmLowestAlarmOptions},
    {CFM_MIB ".7.1.1.11", "FNG Alarm Time", Syntax::Integer, Access::ReadWrite},
    {CFM_MIB ".7.1.1.12", "FNG Reset Time", Syntax::Integer, Access::ReadWrite},
    {CFM_MIB ".7.1.1.13", "Highest Priority Defect", Syntax::Integer, Access::Read, &CfmHighestDefectOptions},
    {CFM_MIB ".7.1.1.14", "Defects", Syntax::OctetString, Access::Read},
    {CFM_MIB ".7.1.1.15", "Error CCM Last Failure", Syntax::OctetString, Access::Read},
    {CFM_MIB ".7.1.1.16", "Xcon CCM Last Failure", Syntax::OctetString, Access::Read},
    {CFM_MIB ".7.1.1.17", "CCM Sequence Errors", Syntax::Counter32, Access::Read},
    {CFM_MIB ".7.1.1.18", "CCI Sent CCMs", Syntax::Counter32, Access::Read},
    {CFM_MIB ".7.1.1.19", "Next LBM Transaction ID", Syntax::Gauge32, Access::Read},
    {CFM_MIB ".7.1.1.20", "LBR In", Syntax::Counter32, Access::Read},
    {CFM_MIB ".7.1.1.21", "LBR In Out Of Order", Syntax::Counter32, Access::Read},
    {CFM_MIB ".7.1.1.22", "LBR Bad MSDU", Syntax::Counter32, Access::Read},
    {CFM_MIB ".7.1.1.23", "LTM Next Sequence Number", Syntax::Gauge32, Access::Read},
    {CFM_MIB ".7.1.1.24", "Unexpected LTR In", Syntax::Counter32, Access::Read},
    {CFM_MIB ".7.1.1.25", "LBR Out", Syntax::Counter32, Access::Read},
    {CFM_MIB ".7.1.1.26", "Transmit LBM Status", Syntax::Integer, Access::ReadWrite, &Layer2TruthOptions},
    {CFM_MIB ".7.1.1.27", "Transmit LBM Destination MAC", Syntax::MacAddress, Access::ReadWrite},
    {CFM_MIB ".7.1.1.28", "Transmit LBM Destination MEP ID", Syntax::Gauge32, Access::ReadWrite},
    {CFM_MIB ".7.1.1.29", "Transmit LBM Destination Is MEP ID", Syntax::Integer, Access::ReadWrite, &Layer2TruthOptions},
    {CFM_MIB ".7.1.1.30", "Transmit LBM Messages", Syntax::Integer, Access::ReadWrite},
    {CFM_MIB ".7.1.1.31", "Transmit LBM Data TLV", Syntax::OctetString, Access::ReadWrite},
    {CFM_MIB ".7.1.1.32", "Transmit LBM VLAN Priority", Syntax::Integer, Access::ReadWrite},
    {CFM_MIB ".7.1.1.33", "Transmit LBM VLAN Drop Enable", Syntax::Integer, Access::ReadWrite, &Layer2TruthOptions},
    {CFM_MIB ".7.1.1.34", "Transmit LBM Result OK", Syntax::Integer, Access::Read, &Layer2TruthOptions},
    {CFM_MIB ".7.1.1.45", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {CFM_MIB ".7.1.1.35", "Transmit LBM Sequence Number", Syntax::Gauge32, Access::Read},
    {CFM_MIB ".7.1.1.36", "Transmit LTM Status", Syntax::Integer, Access::ReadWrite, &Layer2TruthOptions},
    {CFM_MIB ".7.1.1.37", "Transmit LTM Flags", Syntax::OctetString, Access::ReadWrite},
    {CFM_MIB ".7.1.1.38", "Transmit LTM Target MAC", Syntax::MacAddress, Access::ReadWrite},
    {CFM_MIB ".7.1.1.39", "Transmit LTM Target MEP ID", Syntax::Gauge32, Access::ReadWrite},
    {CFM_MIB ".7.1.1.40", "Transmit LTM Target Is MEP ID", Syntax::Integer, Access::ReadWrite, &Layer2TruthOptions},
    {CFM_MIB ".7.1.1.41", "Transmit LTM TTL", Syntax::Gauge32, Access::ReadWrite},
    {CFM_MIB ".7.1.1.42", "Transmit LTM Result", Syntax::Integer, Access::Read, &Layer2TruthOptions},
    {CFM_MIB ".7.1.1.43", "Transmit LTM Sequence Number", Syntax::Gauge32, Access::Read},
    {CFM_MIB ".7.1.1.44", "Transmit LTM Egress Identifier", Syntax::OctetString, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// Sender IDs: the chassis ID is shown in hex (a MAC address for subtype macAddress), the
// management address is a TAddress of the domain's form; port IDs are interface names.
const UISnmpVar CfmLinktraceRepliesVars[] = {
    CFM_MEP_KEYS,
    {CFM_MIB ".7.2.1.1", "Sequence Number", Syntax::Gauge32, Access::Index},
    {CFM_MIB ".7.2.1.2", "Receive Order", Syntax::Gauge32, Access::Index},
    {CFM_MIB ".7.2.1.3", "TTL", Syntax::Gauge32, Access::Read},
    {CFM_MIB ".7.2.1.4", "Forwarded", Syntax::Integer, Access::Read, &Layer2TruthOptions},
    {CFM_MIB ".7.2.1.5", "Terminal MEP", Syntax::Integer, Access::Read, &Layer2TruthOptions},
    {CFM_MIB ".7.2.1.6", "Last Egress Identifier", Syntax::OctetString, Access::Read},
    {CFM_MIB ".7.2.1.7", "Next Egress Identifier", Syntax::OctetString, Access::Read},
    {CFM_MIB ".7.2.1.8", "Relay Action", Syntax::Integer, Access::Read, &CfmRelayActionOptions},
    {CFM_MIB ".7.2.1.9", "Chassis ID Subtype", Syntax::Integer, Access::Read, &LldpChassisIdSubtypeOptions},
    {CFM_MIB ".7.2.1.10", "Chassis ID", Syntax::OctetString, Access::Read},
    {CFM_MIB ".7.2.1.11", "Management Address Domain", Syntax::ObjectId, Access::Read},
    {CFM_MIB ".7.2.1.12", "Management Address", Syntax::OctetString, Access::Read},
    {CFM_MIB ".7.2.1.13", "Ingress Action", Syntax::Integer, Access::Read, &CfmIngressActionOptions},
    {CFM_MIB ".7.2.1.14", "Ingress MAC", Syntax::MacAddress, Access::Read},
    {CFM_MIB ".7.2.1.15", "Ingress Port ID Subtype", Syntax::Integer, Access::Read, &LldpPortIdSubtypeOptions},
    {CFM_MIB ".7.2.1.16", "Ingress Port ID", Syntax::DisplayString, Access::Read},
    {CFM_MIB ".7.2.1.17", "Egress Action", Syntax::Integer, Access::Read, &CfmEgressActionOptions},
    {CFM_MIB ".7.2.1.18", "Egress MAC", Syntax::MacAddress, Access::Read},
    {CFM_MIB ".7.2.1.19", "Egress Port ID Subtype", Syntax::Integer, Access::Read, &LldpPortIdSubtypeOptions},
    {CFM_MIB ".7.2.1.20", "Egress Port ID", Syntax::DisplayString, Access::Read},
    {CFM_MIB ".7.2.1.21", "Organization Specific TLV", Syntax::OctetString, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Takes four keys, the three MEP keys and the remote MEP ID, so each row is one remote MEP as seen
// by one local MEP; Failed Or OK Time is TimeTicks.
const UISnmpVar CfmMepDataVars[] = {
    CFM_MEP_KEYS,
    {CFM_MIB ".7.3.1.1", "Remote MEP ID", Syntax::Gauge32, Access::Index},
    {CFM_MIB ".7.3.1.2", "Remote MEP State", Syntax::Integer, Access::Read, &CfmRemoteMepStateOptions},
    {CFM_MIB ".7.3.1.3", "Failed Or OK Time", Syntax::TimeTicks, Access::Read},
    {CFM_MIB ".7.3.1.4", "MAC Address", Syntax::MacAddress, Access::Read},
    {CFM_MIB ".7.3.1.5", "RDI", Syntax::Integer, Access::Read, &Layer2TruthOptions},
    {CFM_MIB ".7.3.1.6", "Port Status TLV", Syntax::Integer, Access::Read, &CfmPortStatusOptions},
    {CFM_MIB ".7.3.1.7", "Interface Status TLV", Syntax::Integer, Access::Read, &CfmInterfaceStatusOptions},
    {CFM_MIB ".7.3.1.8", "Chassis ID Subtype", Syntax::Integer, Access::Read, &LldpChassisIdSubtypeOptions},
    {CFM_MIB ".7.3.1.9", "Chassis ID", Syntax::OctetString, Access::Read},
    {CFM_MIB ".7.3.1.10", "Management Address Domain", Syntax::ObjectId, Access::Read},
    {CFM_MIB ".7.3.1.11", "Management Address", Syntax::OctetString, Access::Read},
    {CFM_MIB ".7.3.1.12", "Remote MEP Active", Syntax::Integer, Access::Read, &Layer2TruthOptions},
    {nullptr, nullptr, 0, 0},
};
