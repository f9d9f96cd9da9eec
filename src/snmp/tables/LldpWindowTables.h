#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Layer 2 > LLDP: the dedicated LLDP windows' tables over the standard LLDP-MIB
// (1.0.8802.1.1.2.1) and its IEEE 802.1 (.5.32962.1) and IEEE 802.3 (.5.4623.1) extensions.
// The bit-string columns (Syntax::Bits) are shown by the windows as lists of bit names.
//
//   LLDP-MIB .1 scalars        global settings        TFormLLDPConfig (kind 0)
//   LLDP-MIB .1.6.1            port configuration     TLLDPPortConfigForm (kind 3, 1 index)
//   LLDP-MIB .3 scalars        local system data      TLLDPLocSysDataForm (kind 0)
//   LLDP-MIB .4.1.1            remote systems         TLLDPRemoteForm (kind 2, 3 index)
//   dot1 .1.2.1, .1.3.1, .1.4.1  VLAN name, protocol VLAN and protocol TX flags
//                              TLLDPConfigVLANNameForm, ...ProtocolVLANForm, ...ProtocolForm
//                              (kind 3, 2 index columns without OIDs: port and VLAN/protocol)
//   dot3 .1.1.1                dot3 TLV selection     TLLDPDot3PortConfigForm (kind 3, 1 index)
//   dot3 .2.3.1, .3.3.1        local and remote link aggregation
//                              TLLDPDot3LinkAggForm (kind 2, 1), TLLDPDot3RemoteLinkAggForm (kind 2, 3)

// {1 txOnly, 2 rxOnly, 3 txAndRx, 4 disabled}: lldpPortConfigAdminStatus.
extern const KvOptionList LldpAdminStatusOptions;

extern const UISnmpVar LldpGlobalSettingsVars[];
extern const UISnmpVar LldpPortConfigVars[];
extern const UISnmpVar LldpLocalSystemDataVars[];
extern const UISnmpVar LldpRemoteSystemVars[];
extern const UISnmpVar LldpConfigVlanNameVars[];
extern const UISnmpVar LldpConfigProtocolVlanVars[];
extern const UISnmpVar LldpConfigProtocolVars[];
extern const UISnmpVar LldpDot3PortConfigVars[];
extern const UISnmpVar LldpDot3LocalLinkAggVars[];
extern const UISnmpVar LldpDot3RemoteLinkAggVars[];

// Positions of the variables the windows name.
namespace LldpGlobal {
enum : int { TxInterval, TxHoldMultiplier, ReinitDelay, TxDelay, NotificationInterval };
}
namespace LldpPortConfig {
enum : int { Port, AdminStatus, NotificationEnable, TlvsTxEnable };
}
namespace LldpLocalSystem {
enum : int { ChassisIdSubtype, ChassisId, SystemName, SystemDescription, CapabilitiesSupported, CapabilitiesEnabled };
}
namespace LldpRemote {
enum : int {
    TimeMark, LocalPort, Index, ChassisIdSubtype, ChassisId, PortIdSubtype, PortId, PortDescription, SystemName,
    SystemDescription, CapabilitiesSupported, CapabilitiesEnabled
};
}
// The three IEEE 802.1 configuration tables: port, VLAN ID or protocol index, TX flag.
namespace LldpDot1Config {
enum : int { Port, Index, TxEnable };
}
namespace LldpDot3PortConfig {
enum : int { Port, TlvsTxEnable };
}
namespace LldpDot3LocalLinkAgg {
enum : int { Port, Status, PortId };
}
namespace LldpDot3RemoteLinkAgg {
enum : int { TimeMark, LocalPort, Index, Status, PortId };
}
