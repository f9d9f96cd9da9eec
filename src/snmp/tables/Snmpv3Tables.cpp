/*
 * Lists the objects of the standard SNMPv3 MIB modules under 1.3.6.1.6.3 as UISnmpVar entries with
 * full numeric OIDs, each list closed by an all-null entry. These cover the engine, dispatcher,
 * target, notification, USM, VACM and community modules. The option lists at the top give the
 * enumerated codes these objects use. Several tables take an index column from another table, so
 * their first entry carries that table's column OID rather than one under their own entry.
 */
#include "Snmpv3Tables.h"

// Security model codes, where 3 is the user-based model. VacmSecurityGroupVars also uses this list
// for its first index.
const KvOptionList SecurityModelOptions{{1, "snmpv1"}, {2, "snmpv2c"}, {3, "usm"}};
// Message processing codes count from 0, so the same version has different codes in the two lists.
// SNMPv2c is 1 here but 2 as a security model, and SNMPv1 is 0 here but 1 there.
const KvOptionList MessageProcessingModelOptions{{0, "snmpv1"}, {1, "snmpv2c"}, {3, "snmpv3"}};
// Ordered from weakest to strongest: 1 has neither authentication nor privacy, 3 has both.
const KvOptionList SecurityLevelOptions{{1, "noAuthNoPriv"}, {2, "authNoPriv"}, {3, "authPriv"}};
// With exact, the whole context name must equal the prefix column; with prefix, the column need
// only begin the name.
const KvOptionList VacmContextMatchOptions{{1, "exact"}, {2, "prefix"}};
// An inform expects an acknowledgement; a trap does not.
const KvOptionList NotifyTypeOptions{{1, "trap"}, {2, "inform"}};
// Shared by the view tree and notify filter Type columns: included admits the subtree, excluded
// removes it.
const KvOptionList IncludedExcludedOptions{{1, "included"}, {2, "excluded"}};

// The local engine's identity, boot count and time since boot, all read-only.
const UISnmpVar SnmpEngineVars[] = {
    {"1.3.6.1.6.3.10.2.1.1", "Engine ID", Syntax::OctetString, Access::Read},
    {"1.3.6.1.6.3.10.2.1.2", "Engine Boots", Syntax::Integer, Access::Read},
    {"1.3.6.1.6.3.10.2.1.3", "Engine Time (s)", Syntax::Integer, Access::Read},
    {"1.3.6.1.6.3.10.2.1.4", "Max Message Size", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Dispatcher error counters; as Counter32 values they only grow, wrapping past 4294967295.
const UISnmpVar MessageProcessingAndDispatchingVars[] = {
    {"1.3.6.1.6.3.11.2.1.1", "Unknown Security Models", Syntax::Counter32, Access::Read},
    {"1.3.6.1.6.3.11.2.1.2", "Invalid Messages", Syntax::Counter32, Access::Read},
    {"1.3.6.1.6.3.11.2.1.3", "Unknown PDU Handlers", Syntax::Counter32, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Takes only the target MIB's scalars .1, .4 and .5, since .2 and .3 are the address and parameter
// tables below. Spin Lock is a TestAndIncr: a set succeeds only when it carries the current value,
// which then rises by one, so managers can serialise their changes.
const UISnmpVar SnmpTargetGeneralVars[] = {
    {"1.3.6.1.6.3.12.1.1", "Spin Lock", Syntax::Integer, Access::ReadWrite},
    {"1.3.6.1.6.3.12.1.4", "Unavailable Contexts", Syntax::Counter32, Access::Read},
    {"1.3.6.1.6.3.12.1.5", "Unknown Contexts", Syntax::Counter32, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// The transport address of the UDP domain: four octets of address and two of port.
const UISnmpVar SnmpTargetAddressVars[] = {
    {"1.3.6.1.6.3.12.1.2.1.1", "Name", Syntax::DisplayString, Access::ImpliedIndex},
    {"1.3.6.1.6.3.12.1.2.1.2", "Transport Domain", Syntax::ObjectId, Access::ReadWrite},
    {"1.3.6.1.6.3.12.1.2.1.3", "Transport Address", Syntax::OctetString, Access::ReadWrite},
    {"1.3.6.1.6.3.12.1.2.1.4", "Timeout (1/100 s)", Syntax::Integer, Access::ReadWrite},
    {"1.3.6.1.6.3.12.1.2.1.5", "Retry Count", Syntax::Integer, Access::ReadWrite},
    {"1.3.6.1.6.3.12.1.2.1.6", "Tag List", Syntax::DisplayString, Access::ReadWrite},
    {"1.3.6.1.6.3.12.1.2.1.7", "Parameters", Syntax::DisplayString, Access::ReadWrite},
    {"1.3.6.1.6.3.12.1.2.1.8", "Storage Type", Syntax::Integer, Access::ReadWrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.12.1.2.1.9", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// Name is an IMPLIED index, so its octets form the instance with no length prefix. A row named
// "ab" ends in .97.98, where a plain string index would give .2.97.98. Columns 2 and 3 draw on
// different code lists; see MessageProcessingModelOptions.
const UISnmpVar SnmpTargetParametersVars[] = {
    {"1.3.6.1.6.3.12.1.3.1.1", "Name", Syntax::DisplayString, Access::ImpliedIndex},
    {"1.3.6.1.6.3.12.1.3.1.2", "Message Processing Model", Syntax::Integer, Access::ReadWrite,
     &MessageProcessingModelOptions},
    {"1.3.6.1.6.3.12.1.3.1.3", "Security Model", Syntax::Integer, Access::ReadWrite, &SecurityModelOptions},
    {"1.3.6.1.6.3.12.1.3.1.4", "Security Name", Syntax::DisplayString, Access::ReadWrite},
    {"1.3.6.1.6.3.12.1.3.1.5", "Security Level", Syntax::Integer, Access::ReadWrite, &SecurityLevelOptions},
    {"1.3.6.1.6.3.12.1.3.1.6", "Storage Type", Syntax::Integer, Access::ReadWrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.12.1.3.1.7", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// USM error counters, all read-only Counter32 values.
const UISnmpVar UsmStatisticsVars[] = {
    {"1.3.6.1.6.3.15.1.1.1", "Unsupported Security Levels", Syntax::Counter32, Access::Read},
    {"1.3.6.1.6.3.15.1.1.2", "Not In Time Windows", Syntax::Counter32, Access::Read},
    {"1.3.6.1.6.3.15.1.1.3", "Unknown User Names", Syntax::Counter32, Access::Read},
    {"1.3.6.1.6.3.15.1.1.4", "Unknown Engine IDs", Syntax::Counter32, Access::Read},
    {"1.3.6.1.6.3.15.1.1.5", "Wrong Digests", Syntax::Counter32, Access::Read},
    {"1.3.6.1.6.3.15.1.1.6", "Decryption Errors", Syntax::Counter32, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Keys are changed through the KeyChange columns, which always read as empty.
const UISnmpVar UsmUserVars[] = {
    {"1.3.6.1.6.3.15.1.2.2.1.1", "Engine ID", Syntax::OctetString, Access::Index},
    {"1.3.6.1.6.3.15.1.2.2.1.2", "User Name", Syntax::DisplayString, Access::Index},
    {"1.3.6.1.6.3.15.1.2.2.1.3", "Security Name", Syntax::DisplayString, Access::Read},
    {"1.3.6.1.6.3.15.1.2.2.1.4", "Clone From", Syntax::ObjectId, Access::ReadWrite},
    {"1.3.6.1.6.3.15.1.2.2.1.5", "Authentication Protocol", Syntax::ObjectId, Access::ReadWrite},
    {"1.3.6.1.6.3.15.1.2.2.1.6", "Authentication Key Change", Syntax::OctetString, Access::ReadWrite},
    {"1.3.6.1.6.3.15.1.2.2.1.7", "Own Authentication Key Change", Syntax::OctetString, Access::ReadWrite},
    {"1.3.6.1.6.3.15.1.2.2.1.8", "Privacy Protocol", Syntax::ObjectId, Access::ReadWrite},
    {"1.3.6.1.6.3.15.1.2.2.1.9", "Privacy Key Change", Syntax::OctetString, Access::ReadWrite},
    {"1.3.6.1.6.3.15.1.2.2.1.10", "Own Privacy Key Change", Syntax::OctetString, Access::ReadWrite},
    {"1.3.6.1.6.3.15.1.2.2.1.11", "Public", Syntax::OctetString, Access::ReadWrite},
    {"1.3.6.1.6.3.15.1.2.2.1.12", "Storage Type", Syntax::Integer, Access::ReadWrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.15.1.2.2.1.13", "Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// Keyed by security model, then security name. As a non-implied index, the name is length-prefixed
// in the instance.
const UISnmpVar VacmSecurityGroupVars[] = {
    {"1.3.6.1.6.3.16.1.2.1.1", "Security Model", Syntax::Integer, Access::Index, &SecurityModelOptions},
    {"1.3.6.1.6.3.16.1.2.1.2", "Security Name", Syntax::DisplayString, Access::Index},
    {"1.3.6.1.6.3.16.1.2.1.3", "Group Name", Syntax::DisplayString, Access::ReadWrite},
    {"1.3.6.1.6.3.16.1.2.1.4", "Storage Type", Syntax::Integer, Access::ReadWrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.16.1.2.1.5", "Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// The first index is the security-to-group table's Group Name column (.16.1.2.1.3), so access rows
// are found by group. Three more index columns follow before the writable view names.
const UISnmpVar VacmAccessVars[] = {
    {"1.3.6.1.6.3.16.1.2.1.3", "Group Name", Syntax::DisplayString, Access::Index},
    {"1.3.6.1.6.3.16.1.4.1.1", "Access Context Prefix", Syntax::DisplayString, Access::Index},
    {"1.3.6.1.6.3.16.1.4.1.2", "Access Security Model", Syntax::Integer, Access::Index},
    {"1.3.6.1.6.3.16.1.4.1.3", "Access Security Level", Syntax::Integer, Access::Index, &SecurityLevelOptions},
    {"1.3.6.1.6.3.16.1.4.1.4", "Access Context Match", Syntax::Integer, Access::ReadWrite, &VacmContextMatchOptions},
    {"1.3.6.1.6.3.16.1.4.1.5", "Access Read View Name", Syntax::DisplayString, Access::ReadWrite},
    {"1.3.6.1.6.3.16.1.4.1.6", "Access Write View Name", Syntax::DisplayString, Access::ReadWrite},
    {"1.3.6.1.6.3.16.1.4.1.7", "Access Notify View Name", Syntax::DisplayString, Access::ReadWrite},
    {"1.3.6.1.6.3.16.1.4.1.8", "Access Storage Type", Syntax::Integer, Access::ReadWrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.16.1.4.1.9", "Access Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// View name and subtree together key a row. The mask's bits pick which subtree sub-identifiers
// must match, and a short mask is taken as extended with ones.
const UISnmpVar VacmViewTreeFamilyVars[] = {
    {"1.3.6.1.6.3.16.1.5.2.1.1", "View Name", Syntax::DisplayString, Access::Index},
    {"1.3.6.1.6.3.16.1.5.2.1.2", "Subtree", Syntax::ObjectId, Access::Index},
    {"1.3.6.1.6.3.16.1.5.2.1.3", "Mask", Syntax::OctetString, Access::ReadWrite},
    {"1.3.6.1.6.3.16.1.5.2.1.4", "Type", Syntax::Integer, Access::ReadWrite, &IncludedExcludedOptions},
    {"1.3.6.1.6.3.16.1.5.2.1.5", "Storage Type", Syntax::Integer, Access::ReadWrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.16.1.5.2.1.6", "Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// Tag selects target addresses through their Tag List column, and Type picks trap or inform.
const UISnmpVar SnmpNotifyVars[] = {
    {"1.3.6.1.6.3.13.1.1.1.1", "Name", Syntax::DisplayString, Access::ImpliedIndex},
    {"1.3.6.1.6.3.13.1.1.1.2", "Tag", Syntax::DisplayString, Access::ReadWrite},
    {"1.3.6.1.6.3.13.1.1.1.3", "Type", Syntax::Integer, Access::ReadWrite, &NotifyTypeOptions},
    {"1.3.6.1.6.3.13.1.1.1.4", "Storage Type", Syntax::Integer, Access::ReadWrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.13.1.1.1.5", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// Indexed by the name of the target parameters the profile applies to.
const UISnmpVar SnmpNotifyFilterProfileVars[] = {
    {"1.3.6.1.6.3.12.1.3.1.1", "Target Parameters Name", Syntax::DisplayString, Access::ImpliedIndex},
    {"1.3.6.1.6.3.13.1.2.1.1", "Profile Name", Syntax::DisplayString, Access::ReadWrite},
    {"1.3.6.1.6.3.13.1.2.1.2", "Storage Type", Syntax::Integer, Access::ReadWrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.13.1.2.1.3", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// Two index columns: first the profile name borrowed from the profile table, length-prefixed, then
// the subtree as IMPLIED, which only the last index can be.
const UISnmpVar SnmpNotifyFilterVars[] = {
    {"1.3.6.1.6.3.13.1.2.1.1", "Profile Name", Syntax::DisplayString, Access::Index},
    {"1.3.6.1.6.3.13.1.3.1.1", "Subtree", Syntax::ObjectId, Access::ImpliedIndex},
    {"1.3.6.1.6.3.13.1.3.1.2", "Mask", Syntax::OctetString, Access::ReadWrite},
    {"1.3.6.1.6.3.13.1.3.1.3", "Type", Syntax::Integer, Access::ReadWrite, &IncludedExcludedOptions},
    {"1.3.6.1.6.3.13.1.3.1.4", "Storage Type", Syntax::Integer, Access::ReadWrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.13.1.3.1.5", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// The community string is the Name column; the index is only the row's name.
const UISnmpVar SnmpCommunityVars[] = {
    {"1.3.6.1.6.3.18.1.1.1.1", "Index", Syntax::DisplayString, Access::ImpliedIndex},
    {"1.3.6.1.6.3.18.1.1.1.2", "Community Name", Syntax::DisplayString, Access::ReadWrite},
    {"1.3.6.1.6.3.18.1.1.1.3", "Security Name", Syntax::DisplayString, Access::ReadWrite},
    {"1.3.6.1.6.3.18.1.1.1.4", "Context Engine ID", Syntax::OctetString, Access::ReadWrite},
    {"1.3.6.1.6.3.18.1.1.1.5", "Context Name", Syntax::DisplayString, Access::ReadWrite},
    {"1.3.6.1.6.3.18.1.1.1.6", "Transport Tag", Syntax::DisplayString, Access::ReadWrite},
    {"1.3.6.1.6.3.18.1.1.1.7", "Storage Type", Syntax::Integer, Access::ReadWrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.18.1.1.1.8", "Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// Extends target address rows: the IMPLIED index is the target address table's Name column, so
// each row pairs with the address of that name. The mask is matched against the transport address,
// with one bits marking the bits that must agree.
const UISnmpVar CommunityTargetAddressVars[] = {
    {"1.3.6.1.6.3.12.1.2.1.1", "Target Address Name", Syntax::DisplayString, Access::ImpliedIndex},
    {"1.3.6.1.6.3.18.1.2.1.1", "Transport Mask", Syntax::OctetString, Access::ReadWrite},
    {"1.3.6.1.6.3.18.1.2.1.2", "Max Message Size", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};
