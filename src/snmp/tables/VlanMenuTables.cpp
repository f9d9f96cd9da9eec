/*
 * Defines the option lists and column tables that the VLAN menu windows read. Each UISnmpVar row
 * gives an OID, a label, a syntax, an access and, for an enumerated column, the KvOptionList that
 * names its values. Index columns come first, and an all-null row ends each array, whose size the
 * header leaves open. Columns are addressed by position, so the status column "at position 3"
 * counts from 0 and moves if a row is inserted before it.
 */
#include "VlanMenuTables.h"

// Values 1 to 5 of the unicast table's Status column, labelled with the Q-BRIDGE-MIB names.
const KvOptionList FdbStatusOptions{{1, "other"}, {2, "invalid"}, {3, "learned"}, {4, "self"}, {5, "mgmt"}};

// The FDB ID index uses the filtering database table's OID, the same as FilteringDatabaseVars'
// first row. With the MAC address as second index, each row is one address within one database.
const UISnmpVar UnicastForwardingInformationVars[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "FDB ID", Syntax::Gauge32, Access::Index},
    {"1.3.6.1.2.1.17.7.1.2.2.1.1", "MAC Address", Syntax::MacAddress, Access::Index},
    {"1.3.6.1.2.1.17.7.1.2.2.1.2", "Port", Syntax::Integer, Access::Read},
    {"1.3.6.1.2.1.17.7.1.2.2.1.3", "Status", Syntax::Integer, Access::Read, &FdbStatusOptions},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar FilteringDatabaseVars[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "FDB ID", Syntax::Gauge32, Access::Index},
    {"1.3.6.1.2.1.17.7.1.2.1.1.2", "Dynamic Count", Syntax::Counter32, Access::Read},
    {nullptr, nullptr, 0, 0},
};

const KvOptionList ProtocolFrameTypeOptions{
    {1, "ethernet"}, {2, "rfc1042"}, {3, "snap8021H"}, {4, "snapOther"}, {5, "llcOther"}};

// Frame type and protocol value together identify a group entry; its Row Status uses the short
// RowStatus list.
const UISnmpVar ProtocolVlanGroupVars[] = {
    {"1.3.6.1.2.1.17.7.1.5.1.1.1", "Frame Type", Syntax::Integer, Access::Index, &ProtocolFrameTypeOptions},
    {"1.3.6.1.2.1.17.7.1.5.1.1.2", "Protocol Value", Syntax::OctetString, Access::Index},
    {"1.3.6.1.2.1.17.7.1.5.1.1.3", "Group ID", Syntax::Integer, Access::ReadWrite},
    {"1.3.6.1.2.1.17.7.1.5.1.1.4", "Row Status", Syntax::Integer, Access::ReadWrite, &ShortRowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// -1, shown as "-", stands for the port's own priority, and 0 to 7 are priorities.
const KvOptionList GroupPriorityOptions{{-1, "-"}, {0, "0"}, {1, "1"}, {2, "2"}, {3, "3"},
                                        {4, "4"},  {5, "5"}, {6, "6"}, {7, "7"}};

// Port has an empty OID, so it is no object of its own. With the group ID it forms the vendor
// column's instance: port 5 and group 2 address Group Priority at instance 5.2.
const UISnmpVar ProtocolVlanPortGroupPriorityVars[] = {
    {"", "Port", Syntax::Integer, Access::Index},
    {"1.3.6.1.2.1.17.7.1.5.2.1.1", "Group ID", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".12.16.1.2.1.1", "Group Priority", Syntax::Integer, Access::ReadWrite, &GroupPriorityOptions},
    {nullptr, nullptr, 0, 0},
};

const KvOptionList ActiveInactiveOptions{{1, "active"}, {2, "inactive"}};

// Status is read-only and reads inactive when its VLAN is missing; rows are made and removed
// through Row Status.
const UISnmpVar MacBasedVlanVars[] = {
    {TRX_VENDOR_ARC ".12.56.3.2.1.1", "MAC Address", Syntax::MacAddress, Access::Index},
    {TRX_VENDOR_ARC ".12.56.3.2.1.2", "VLAN ID", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".12.56.3.2.1.3", "Status", Syntax::Integer, Access::Read, &ActiveInactiveOptions},
    {TRX_VENDOR_ARC ".12.56.3.2.1.4", "Row Status", Syntax::Integer, Access::ReadWrite, &ShortRowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar QinqGlobalStateVars[] = {
    {TRX_VENDOR_ARC ".12.57.1.1", "QinQ State", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {TRX_VENDOR_ARC ".12.57.1.2", "Inner TPID", Syntax::OctetString, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

const KvOptionList QinqRoleOptions{{1, "nni"}, {2, "uni"}};

// Add Inner Tag takes a VID from 1 to 4094, and 0 turns it off.
const UISnmpVar QinqPortVars[] = {
    {TRX_VENDOR_ARC ".12.57.3.1.1.1", "Port", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".12.57.3.1.1.2", "Role", Syntax::Integer, Access::ReadWrite, &QinqRoleOptions},
    {TRX_VENDOR_ARC ".12.57.3.1.1.3", "Outer TPID", Syntax::OctetString, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.57.3.1.1.4", "Missdrop", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {TRX_VENDOR_ARC ".12.57.3.1.1.5", "Use Inner Priority", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {TRX_VENDOR_ARC ".12.57.3.1.1.6", "Add Inner Tag (0 = off)", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// Ports is a port bitmap in hex: with ports 1 and 9 set, the first two octets are 80 80.
const UISnmpVar VlanTranslationCvidVars[] = {
    {TRX_VENDOR_ARC ".12.57.4.3.1.1", "CVID", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".12.57.4.3.1.2", "SVID", Syntax::Integer, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.57.4.3.1.3", "Ports", Syntax::HexString, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.57.4.3.1.4", "Row Status", Syntax::Integer, Access::ReadWrite, &ShortRowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar PvidAutoAssignmentStateSettingsVars[] = {
    {TRX_VENDOR_ARC ".11.113.1.4.2.23.3", "PVID Auto Assignment State", Syntax::Integer, Access::ReadWrite,
     &DisabledEnabledOptions},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar VlanAdvertisementVars[] = {
    {TRX_VENDOR_ARC ".11.113.1.4.2.23.1.1.1", "VLAN ID", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".11.113.1.4.2.23.1.1.2", "VLAN Name", Syntax::DisplayString, Access::Read},
    {TRX_VENDOR_ARC ".11.113.1.4.2.23.1.1.3", "Advertisement", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {nullptr, nullptr, 0, 0},
};

const KvOptionList VlanPortModeOptions{{1, "tagged"}, {2, "untagged"}, {3, "forbidden"}};
const KvOptionList VlanMultiplyActionOptions{
    {1, "none"}, {2, "create-vlans"}, {3, "delete-vlans"}, {4, "add-ports"}, {5, "delete-ports"}};

// Action is the trigger. Writing it applies the VID list, port mode and port list already set, so
// those three are written first, and Action then reads none (1).
const UISnmpVar VlanMultiplyManagementVars[] = {
    {TRX_VENDOR_ARC ".11.113.1.4.2.23.2.1", "VID List", Syntax::DisplayString, Access::ReadWrite},
    {TRX_VENDOR_ARC ".11.113.1.4.2.23.2.2", "Port Mode", Syntax::Integer, Access::ReadWrite, &VlanPortModeOptions},
    {TRX_VENDOR_ARC ".11.113.1.4.2.23.2.3", "Port List", Syntax::HexString, Access::ReadWrite},
    {TRX_VENDOR_ARC ".11.113.1.4.2.23.2.4", "Action", Syntax::Integer, Access::ReadWrite, &VlanMultiplyActionOptions},
    {nullptr, nullptr, 0, 0},
};
