#include "AgentManagementTables.h"

const KvOptionList MibCapabilityTypeOptions{{1, "standard"}, {2, "proprietary"}, {3, "experimental"}};

const UISnmpVar MibCapabilityVars[] = {
    {TRX_VENDOR_ARC ".12.1.1.2.1.1", "Index", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".12.1.1.2.1.2", "Description", Syntax::DisplayString, Access::Read},
    {TRX_VENDOR_ARC ".12.1.1.2.1.3", "Version", Syntax::Integer, Access::Read},
    {TRX_VENDOR_ARC ".12.1.1.2.1.4", "Type", Syntax::Integer, Access::Read, &MibCapabilityTypeOptions},
    {nullptr, nullptr, 0, 0},
};

const KvOptionList Rs232PortOptions{{2, "console"}};
const KvOptionList SystemResetOptions{{3, "warm-start"}, {4, "no-reset"}};
const KvOptionList SaveOptions{{1, "other"}, {2, "cfg-id1"}, {3, "cfg-id2"}, {4, "log"}, {5, "all"}};
const KvOptionList GetIpFromOptions{{2, "disabled"}, {3, "bootp"}, {4, "dhcp"}};

const UISnmpVar BasicManagementVars[] = {
    {TRX_VENDOR_ARC ".12.1.2.4", "RS232 Port", Syntax::Integer, Access::Read, &Rs232PortOptions},
    {TRX_VENDOR_ARC ".12.1.2.3", "System Reset", Syntax::Integer, Access::ReadWrite, &SystemResetOptions},
    {TRX_VENDOR_ARC ".12.1.2.6", "Save", Syntax::Integer, Access::ReadWrite, &SaveOptions},
    {TRX_VENDOR_ARC ".12.1.3.3", "Get IP From", Syntax::Integer, Access::ReadWrite, &GetIpFromOptions},
    {TRX_VENDOR_ARC ".12.1.3.5", "IP Auto Configuration Timeout (1-65535)", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

const KvOptionList RowStatusOptions{{1, "active"},       {2, "notInService"}, {3, "notReady"},
                                    {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"}};

const UISnmpVar TrustedHostVars[] = {
    {TRX_VENDOR_ARC ".12.1.2.10.1.1.1", "Index", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".12.1.2.10.1.1.2", "IP Address", Syntax::IpAddress, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.1.2.10.1.1.4", "Subnet Mask", Syntax::IpAddress, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.1.2.10.1.1.3", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

const KvOptionList OtherStartOptions{{1, "other"}, {2, "start"}};
const KvOptionList NoneStartOptions{{1, "none"}, {2, "start"}};

const UISnmpVar SaveChangesVars[] = {
    {TRX_VENDOR_ARC ".12.1.2.6", "Save", Syntax::Integer, Access::ReadWrite, &SaveOptions},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar ArpClearAllStateVars[] = {
    {TRX_VENDOR_ARC ".12.1.2.12.1", "ARP Clear All State", Syntax::Integer, Access::ReadWrite, &OtherStartOptions},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar FdbClearAllStateVars[] = {
    {TRX_VENDOR_ARC ".12.1.2.11.1", "FDB Clear All State", Syntax::Integer, Access::ReadWrite, &OtherStartOptions},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar DeleteAllTrustedHostVars[] = {
    {TRX_VENDOR_ARC ".12.1.2.10.2", "Delete All Trusted Host", Syntax::Integer, Access::ReadWrite, &NoneStartOptions},
    {nullptr, nullptr, 0, 0},
};
