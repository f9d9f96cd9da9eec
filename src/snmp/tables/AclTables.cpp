/*
 * Defines the remaining ACL tables. Scalar groups cover profile and rule usage, CPU interface
 * filtering, mask delete-all and metering. Indexed tables cover packet content masks and offsets,
 * rule offsets, counters, IPv6 CPU filtering masks, meters and time-range bindings. Scalar groups
 * have no Index entry, while each indexed table lists its one to three index columns first. Option
 * lists private to these tables sit in an unnamed namespace; EnabledDisabledOptions,
 * NoneStartOptions and RowStatusOptions come from the included headers.
 */
#include "AclTables.h"

#include "AgentManagementTables.h"
#include "SecurityMenuOptions.h"

// ACL has no trailing dot, so every suffix starts with one: ACL ".2.10.1.1.1" becomes
// TRX_VENDOR_ARC ".12.9.2.10.1.1.1". TIME_RANGE points at a separate subtree, .12.50.3.
#define ACL TRX_VENDOR_ARC ".12.9"
#define TIME_RANGE TRX_VENDOR_ARC ".12.50.3"

namespace {

const KvOptionList EnableDisableOptions{{1, "enable"}, {2, "disable"}};
const KvOptionList OffsetBaseOptions{{1, "l2"}, {2, "l3"}, {3, "l4"}};
// Holds four states, including the destination ones, for the CPU filtering mask, which has both
// source and destination IPv6 masks. The unnamed namespace keeps it apart from the two-state list
// of the same name in AclMaskTables.cpp.
const KvOptionList Ipv6MaskStateOptions{
    {1, "other"}, {2, "dst-ipv6-addr"}, {3, "src-ipv6-addr"}, {4, "dst-src-ipv6-addr"}};
const KvOptionList RateExceedActionOptions{{1, "drop"}, {2, "remark-dscp"}};
// Used only by the Rule State columns, which both time-range tables mark read-only.
const KvOptionList RuleStateOptions{{1, "active"}, {2, "inactive"}};

} // namespace

// Max and used counts are read-only pairs, so the free count is their difference: max 256 with 128
// used leaves 128. Only the trap log state can be written.
const UISnmpVar AclInformationVars[] = {
    {ACL ".1.1", "Max Profile Number", Syntax::Integer, Access::Read},
    {ACL ".1.2", "Used Profile Number", Syntax::Integer, Access::Read},
    {ACL ".1.3", "Max Rule Number", Syntax::Integer, Access::Read},
    {ACL ".1.4", "Used Rule Number", Syntax::Integer, Access::Read},
    {ACL ".1.5", "ACL Trap Log State", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {nullptr, nullptr, 0, 0},
};

// Same max/used layout as AclInformationVars, but for CPU interface filtering, in columns .1.6 to
// .1.10 of the same .1 group. The state is the only writable column.
const UISnmpVar CpuFilteringControlVars[] = {
    {ACL ".1.6", "CPU Interface Filtering State", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {ACL ".1.7", "CPU Max Profile Number", Syntax::Integer, Access::Read},
    {ACL ".1.8", "CPU Used Profile Number", Syntax::Integer, Access::Read},
    {ACL ".1.9", "CPU Max Rule Number", Syntax::Integer, Access::Read},
    {ACL ".1.10", "CPU Used Rule Number", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// A lone scalar with no index; its values and labels come from NoneStartOptions in an included
// header.
const UISnmpVar AclMaskDeleteAllVars[] = {
    {ACL ".2.5", "ACL Mask Delete All State", Syntax::Integer, Access::ReadWrite, &NoneStartOptions},
    {nullptr, nullptr, 0, 0},
};

// Indexed by profile ID alone; the four mask columns pair with the source MAC, destination MAC,
// CTag and STag columns of PacketContentRuleVars.
const UISnmpVar PacketContentMaskVars[] = {
    {ACL ".2.10.1.1.1", "Profile ID", Syntax::Integer, Access::Index},
    {ACL ".2.10.1.1.2", "Mask Source MAC", Syntax::MacAddress, Access::ReadWrite},
    {ACL ".2.10.1.1.3", "Mask Destination MAC", Syntax::MacAddress, Access::ReadWrite},
    {ACL ".2.10.1.1.4", "Mask CTag", Syntax::OctetString, Access::ReadWrite},
    {ACL ".2.10.1.1.5", "Mask STag", Syntax::OctetString, Access::ReadWrite},
    {ACL ".2.10.1.1.6", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// Indexed by profile and offset ID. The label limits Offset to 0-31, measured from the base that
// Offset Base picks (1 l2, 2 l3 or 3 l4).
const UISnmpVar PacketContentOffsetsVars[] = {
    {ACL ".2.10.2.1.1", "Profile ID", Syntax::Integer, Access::Index},
    {ACL ".2.10.2.1.2", "Offset ID", Syntax::Integer, Access::Index},
    {ACL ".2.10.2.1.3", "Offset Base", Syntax::Integer, Access::ReadWrite, &OffsetBaseOptions},
    {ACL ".2.10.2.1.4", "Offset (0-31)", Syntax::Integer, Access::ReadWrite},
    {ACL ".2.10.2.1.5", "Offset Mask", Syntax::OctetString, Access::ReadWrite},
    {ACL ".2.10.2.1.6", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// Three index columns (profile, access and offset ID) tie each offset value to one rule and one of
// its profile's offsets. Row Status (.5) precedes Offset Mask (.6) in the array, in column order.
const UISnmpVar AclPacketContentRuleOffsetsVars[] = {
    {ACL ".3.10.2.1.1", "Profile ID", Syntax::Integer, Access::Index},
    {ACL ".3.10.2.1.2", "Access ID", Syntax::Integer, Access::Index},
    {ACL ".3.10.2.1.3", "Offset ID", Syntax::Integer, Access::Index},
    {ACL ".3.10.2.1.4", "Offset Value", Syntax::OctetString, Access::ReadWrite},
    {ACL ".3.10.2.1.5", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {ACL ".3.10.2.1.6", "Offset Mask", Syntax::OctetString, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// Matched frames and octets are read-only Counter32 values, which wrap after 2^32 - 1. Only
// Counter State can be set.
const UISnmpVar AclCounterVars[] = {
    {ACL ".3.8.1.1", "Profile ID", Syntax::Integer, Access::Index},
    {ACL ".3.8.1.2", "Access ID", Syntax::Integer, Access::Index},
    {ACL ".3.8.1.3", "Matched Frames", Syntax::Counter32, Access::Read},
    {ACL ".3.8.1.4", "Matched Octets", Syntax::Counter32, Access::Read},
    {ACL ".3.8.1.5", "Counter State", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {nullptr, nullptr, 0, 0},
};

// Unlike Ipv6MaskVars, this table has a Destination IPv6 Mask column (.6) and uses the four-state
// list above, so dst and dst-src states can be chosen.
const UISnmpVar Ipv6MaskCpuInterfaceFilteringVars[] = {
    {ACL ".4.4.1.1", "Profile ID", Syntax::Integer, Access::Index},
    {ACL ".4.4.1.2", "Class", Syntax::Integer, Access::ReadWrite, &EnableDisableOptions},
    {ACL ".4.4.1.3", "Flow Label", Syntax::Integer, Access::ReadWrite, &EnableDisableOptions},
    {ACL ".4.4.1.4", "IP Address Mask State", Syntax::Integer, Access::ReadWrite, &Ipv6MaskStateOptions},
    {ACL ".4.4.1.5", "Source IPv6 Mask", Syntax::Ipv6Address, Access::ReadWrite},
    {ACL ".4.4.1.6", "Destination IPv6 Mask", Syntax::Ipv6Address, Access::ReadWrite},
    {ACL ".4.4.1.7", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// Meter Counter Clear shares NoneStartOptions with the mask delete-all scalar; the two counts
// beside it are read-only.
const UISnmpVar AclMeteringInformationVars[] = {
    {ACL ".6.2", "Max Meter Number", Syntax::Integer, Access::Read},
    {ACL ".6.3", "Used Meter Number", Syntax::Integer, Access::Read},
    {ACL ".6.4", "Meter Counter Clear", Syntax::Integer, Access::ReadWrite, &NoneStartOptions},
    {nullptr, nullptr, 0, 0},
};

// The labels give units and ranges: rate in Kbit/s, burst in KByte and a replacement DSCP of 0-63.
// Rate Exceed Action picks 1 drop or 2 remark-dscp.
const UISnmpVar AclMeterVars[] = {
    {ACL ".6.1.1.1", "Profile ID", Syntax::Integer, Access::Index},
    {ACL ".6.1.1.2", "Access ID", Syntax::Integer, Access::Index},
    {ACL ".6.1.1.3", "Rate (Kbit/s)", Syntax::Integer, Access::ReadWrite},
    {ACL ".6.1.1.4", "Burst Size (KByte)", Syntax::Integer, Access::ReadWrite},
    {ACL ".6.1.1.5", "Replace DSCP (0-63)", Syntax::Integer, Access::ReadWrite},
    {ACL ".6.1.1.6", "Rate Exceed Action", Syntax::Integer, Access::ReadWrite, &RateExceedActionOptions},
    {ACL ".6.1.1.7", "Counter State", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {ACL ".6.1.1.8", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// Binds a rule, addressed by profile and access ID, to a time range by name; TIME_RANGE ".2.1.3"
// gives TRX_VENDOR_ARC ".12.50.3.2.1.3". Rule State is read-only and reports 1 active or 2
// inactive.
const UISnmpVar TimeRangeAclVars[] = {
    {TIME_RANGE ".2.1.1", "Profile ID", Syntax::Integer, Access::Index},
    {TIME_RANGE ".2.1.2", "Access ID", Syntax::Integer, Access::Index},
    {TIME_RANGE ".2.1.3", "Time Range Name", Syntax::DisplayString, Access::ReadWrite},
    {TIME_RANGE ".2.1.4", "Rule State", Syntax::Integer, Access::Read, &RuleStateOptions},
    {nullptr, nullptr, 0, 0},
};

// Same four columns as TimeRangeAclVars, but under .3.1 instead of .2.1, so the same indexes
// address a separate set of bindings.
const UISnmpVar TimeRangeCpuAclVars[] = {
    {TIME_RANGE ".3.1.1", "Profile ID", Syntax::Integer, Access::Index},
    {TIME_RANGE ".3.1.2", "Access ID", Syntax::Integer, Access::Index},
    {TIME_RANGE ".3.1.3", "Time Range Name", Syntax::DisplayString, Access::ReadWrite},
    {TIME_RANGE ".3.1.4", "Rule State", Syntax::Integer, Access::Read, &RuleStateOptions},
    {nullptr, nullptr, 0, 0},
};
