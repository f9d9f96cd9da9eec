#pragma once

#include "BasicMenuOptions.h"
#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// VLAN: forwarding and filtering (Q-BRIDGE-MIB, 1.3.6.1.2.1.17.7), protocol VLANs, MAC-based
// VLANs, QinQ, PVID auto assignment, VLAN advertisement and the multiply settings.
//
// Groups designed here (port lists are port bitmaps, port 1 the first octet's high bit):
//
//   vendorArc.12.16.1.2.1       the protocol VLAN port table's vendor column, with its
//                               instance: base port, protocol group ID
//     .1  Group Priority          INTEGER -1..7 (-1: the port's own priority)  rw
//   vendorArc.12.56.3.2.1       MAC-based VLANs, index MAC Address, VLAN ID
//     .1  MAC Address             MacAddress            index
//     .2  VLAN ID                 INTEGER 1..4095       index
//     .3  Status                  {1 active, 2 inactive}   ro (inactive: the VLAN is missing)
//     .4  Row Status              RowStatus             rc
//   vendorArc.12.57.1           QinQ (scalars)
//     .1  QinQ State              {2 disabled, 3 enabled}  rw
//     .2  Inner TPID              OCTET STRING (2), hex    rw
//   vendorArc.12.57.3.1.1       QinQ per port, index Port
//     .1  Port                    INTEGER 1..28            index
//     .2  Role                    {1 nni, 2 uni}           rw
//     .3  Outer TPID              OCTET STRING (2), hex    rw
//     .4  Missdrop                {2 disabled, 3 enabled}  rw
//     .5  Use Inner Priority      {2 disabled, 3 enabled}  rw
//     .6  Add Inner Tag (0 = off) INTEGER 0..4094          rw
//   vendorArc.12.57.4.3.1       VLAN translation of customer VIDs, index CVID
//     .1  CVID                    INTEGER 1..4094          index
//     .2  SVID                    INTEGER 1..4094          rc
//     .3  Ports                   port bitmap              rc
//     .4  Row Status              RowStatus                rc
//   vendorArc.11.113.1.4.2.23   PVID auto assignment (scalars; .1 and .2 are below)
//     .3  PVID Auto Assignment State   {2 disabled, 3 enabled}  rw
//   vendorArc.11.113.1.4.2.23.1.1  VLAN advertisement, index VLAN ID
//     .1  VLAN ID                 INTEGER 1..4094          index
//     .2  VLAN Name               DisplayString            ro
//     .3  Advertisement           {2 disabled, 3 enabled}  rw
//   vendorArc.11.113.1.4.2.23.2 configuring many VLANs at once (scalars); writing Action
//                               applies the VID list, port mode and ports, then reads none
//     .1  VID List                DisplayString (0..128), e.g. "10-20,30"  rw
//     .2  Port Mode               {1 tagged, 2 untagged, 3 forbidden}      rw
//     .3  Port List               port bitmap                              rw
//     .4  Action                  {1 none, 2 create-vlans, 3 delete-vlans, 4 add-ports,
//                                  5 delete-ports}                         rw

// 802.1Q > Forwarding/Filtering: kind 2; the unicast addresses with two index columns
// (filtering database, address), the filtering databases with one.
extern const UISnmpVar UnicastForwardingInformationVars[];
extern const UISnmpVar FilteringDatabaseVars[];
extern const KvOptionList FdbStatusOptions;

// Protocol VLAN > Group Table: kind 3, two index columns (frame type, protocol value);
// rows created and destroyed through the status column at position 3.
extern const UISnmpVar ProtocolVlanGroupVars[];
extern const KvOptionList ProtocolFrameTypeOptions;
// Protocol VLAN > Protocol Port Group Priority: kind 3, two index columns (base port,
// group ID), whose values make the instance of the vendor column.
extern const UISnmpVar ProtocolVlanPortGroupPriorityVars[];
extern const KvOptionList GroupPriorityOptions;

// MAC-based VLAN: kind 3, two index columns, the status column at position 3.
extern const UISnmpVar MacBasedVlanVars[];
extern const KvOptionList ActiveInactiveOptions;

// QinQ: the global state (kind 0), the port table (kind 3, one index column) and the
// translation table (kind 3, one index column, the status column at position 3).
extern const UISnmpVar QinqGlobalStateVars[];
extern const UISnmpVar QinqPortVars[];
extern const UISnmpVar VlanTranslationCvidVars[];
extern const KvOptionList QinqRoleOptions;

// PVID auto assignment and VLAN multiply management: kind 0; VLAN advertisement: kind 3,
// one index column.
extern const UISnmpVar PvidAutoAssignmentStateSettingsVars[];
extern const UISnmpVar VlanAdvertisementVars[];
extern const UISnmpVar VlanMultiplyManagementVars[];
extern const KvOptionList VlanPortModeOptions;
extern const KvOptionList VlanMultiplyActionOptions;
