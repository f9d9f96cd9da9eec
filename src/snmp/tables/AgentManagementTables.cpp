/*
 * Lists the columns of the Agent Management views and the action scalars beside them, one entry
 * per object with its OID, label, syntax, access and optional value list, and each array closed by
 * an all-null entry. The value lists have external linkage and are declared in the header. A list
 * is shared wherever two views show the same object, as the Save scalar is in both Basic
 * Management and Save Changes.
 */
#include "AgentManagementTables.h"

// Type codes 1-3 of a MIB capability, declared in the header beside MibCapabilityVars.
const KvOptionList MibCapabilityTypeOptions{{1, "standard"}, {2, "proprietary"}, {3, "experimental"}};

const UISnmpVar MibCapabilityVars[] = {
    {TRX_VENDOR_ARC ".12.1.1.2.1.1", "Index", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".12.1.1.2.1.2", "Description", Syntax::DisplayString, Access::Read},
    {TRX_VENDOR_ARC ".12.1.1.2.1.3", "Version", Syntax::Integer, Access::Read},
    {TRX_VENDOR_ARC ".12.1.1.2.1.4", "Type", Syntax::Integer, Access::Read, &MibCapabilityTypeOptions},
    {nullptr, nullptr, 0, 0},
};

// Only code 2 is listed, so any other value the port reports has no label here.
const KvOptionList Rs232PortOptions{{2, "console"}};
// System Reset offers only codes 3 and 4; writing 4 selects no-reset.
const KvOptionList SystemResetOptions{{3, "warm-start"}, {4, "no-reset"}};
const KvOptionList SaveOptions{{1, "other"}, {2, "cfg-id1"}, {3, "cfg-id2"}, {4, "log"}, {5, "all"}};
// Address sources start at 2, so code 1 has no entry to choose.
const KvOptionList GetIpFromOptions{{2, "disabled"}, {3, "bootp"}, {4, "dhcp"}};

// Mixes scalars of vendorArc.12.1.2 and .12.1.3 in display order rather than OID order, so System
// Reset (.12.1.2.3) follows RS232 Port (.12.1.2.4). The timeout's range appears only in its label,
// and nothing here checks it.
const UISnmpVar BasicManagementVars[] = {
    {TRX_VENDOR_ARC ".12.1.2.4", "RS232 Port", Syntax::Integer, Access::Read, &Rs232PortOptions},
    {TRX_VENDOR_ARC ".12.1.2.3", "System Reset", Syntax::Integer, Access::ReadWrite, &SystemResetOptions},
    {TRX_VENDOR_ARC ".12.1.2.6", "Save", Syntax::Integer, Access::ReadWrite, &SaveOptions},
    {TRX_VENDOR_ARC ".12.1.3.3", "Get IP From", Syntax::Integer, Access::ReadWrite, &GetIpFromOptions},
    {TRX_VENDOR_ARC ".12.1.3.5", "IP Auto Configuration Timeout (1-65535)", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// Subnet Mask (.4) is placed before Row Status (.3), so the status column sits at position 3 of
// the array, the position through which rows are created and destroyed.
const UISnmpVar TrustedHostVars[] = {
    {TRX_VENDOR_ARC ".12.1.2.10.1.1.1", "Index", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".12.1.2.10.1.1.2", "IP Address", Syntax::IpAddress, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.1.2.10.1.1.4", "Subnet Mask", Syntax::IpAddress, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.1.2.10.1.1.3", "Row Status", Syntax::Integer, Access::ReadWrite, &RowStatusOptions},
    {nullptr, nullptr, 0, 0},
};

// Both pairs use 2 for start. OtherStartOptions names the idle value other and serves the ARP and
// FDB clears, while NoneStartOptions names it none and serves Delete All Trusted Host.
const KvOptionList OtherStartOptions{{1, "other"}, {2, "start"}};
const KvOptionList NoneStartOptions{{1, "none"}, {2, "start"}};

// Writes the same Save object, .12.1.2.6, with the same value list as BasicManagementVars.
const UISnmpVar SaveChangesVars[] = {
    {TRX_VENDOR_ARC ".12.1.2.6", "Save", Syntax::Integer, Access::ReadWrite, &SaveOptions},
    {nullptr, nullptr, 0, 0},
};

// Each action view holds a single read-write INTEGER, and setting it to 2 selects start.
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

// Read-only identity scalars. The OIDs skip .2, .6 and .8-.10, which hold the capability table,
// CPU utilization and the port, DRAM and flash tables.
const UISnmpVar BasicInformationVars[] = {
    {TRX_VENDOR_ARC ".12.1.1.1", "Firmware Version", Syntax::DisplayString, Access::Read},
    {TRX_VENDOR_ARC ".12.1.1.3", "Hardware Version", Syntax::DisplayString, Access::Read},
    {TRX_VENDOR_ARC ".12.1.1.4", "Boot PROM Version", Syntax::DisplayString, Access::Read},
    {TRX_VENDOR_ARC ".12.1.1.5", "System MAC Address", Syntax::MacAddress, Access::Read},
    {TRX_VENDOR_ARC ".12.1.1.7", "Serial Number", Syntax::DisplayString, Access::Read},
    {TRX_VENDOR_ARC ".12.1.1.11", "Device Type", Syntax::DisplayString, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Three scalar averages over different windows, each an INTEGER percentage.
const UISnmpVar CpuUtilizationVars[] = {
    {TRX_VENDOR_ARC ".12.1.1.6.1", "Five Seconds (%)", Syntax::Integer, Access::Read},
    {TRX_VENDOR_ARC ".12.1.1.6.2", "One Minute (%)", Syntax::Integer, Access::Read},
    {TRX_VENDOR_ARC ".12.1.1.6.3", "Five Minutes (%)", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// One row per port, indexed by port number. TX and RX are Gauge32, so they show a current rate
// rather than a running count.
const UISnmpVar PortUtilizationVars[] = {
    {TRX_VENDOR_ARC ".12.1.1.8.1.1", "Port", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".12.1.1.8.1.2", "TX (Frames/s)", Syntax::Gauge32, Access::Read},
    {TRX_VENDOR_ARC ".12.1.1.8.1.3", "RX (Frames/s)", Syntax::Gauge32, Access::Read},
    {TRX_VENDOR_ARC ".12.1.1.8.1.4", "Utilization (%)", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// DRAM and flash share one layout (index Unit, then total, used and percentage), so reading one by
// position reads the other the same way.
const UISnmpVar DramUtilizationVars[] = {
    {TRX_VENDOR_ARC ".12.1.1.9.1.1", "Unit", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".12.1.1.9.1.2", "Total DRAM (KB)", Syntax::Gauge32, Access::Read},
    {TRX_VENDOR_ARC ".12.1.1.9.1.3", "Used DRAM (KB)", Syntax::Gauge32, Access::Read},
    {TRX_VENDOR_ARC ".12.1.1.9.1.4", "Utilization (%)", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar FlashUtilizationVars[] = {
    {TRX_VENDOR_ARC ".12.1.1.10.1.1", "Unit", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".12.1.1.10.1.2", "Total Flash (KB)", Syntax::Gauge32, Access::Read},
    {TRX_VENDOR_ARC ".12.1.1.10.1.3", "Used Flash (KB)", Syntax::Gauge32, Access::Read},
    {TRX_VENDOR_ARC ".12.1.1.10.1.4", "Utilization (%)", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Rows exist per image and are not created here. Only Boot Up Image is writable, and it takes the
// codes of YesNoOptions.
const UISnmpVar MultipleImageManagementVars[] = {
    {TRX_VENDOR_ARC ".12.1.2.7.1.1", "Image ID", Syntax::Integer, Access::Index},
    {TRX_VENDOR_ARC ".12.1.2.7.1.2", "Version", Syntax::DisplayString, Access::Read},
    {TRX_VENDOR_ARC ".12.1.2.7.1.3", "Size (Bytes)", Syntax::Gauge32, Access::Read},
    {TRX_VENDOR_ARC ".12.1.2.7.1.4", "Update Time", Syntax::DisplayString, Access::Read},
    {TRX_VENDOR_ARC ".12.1.2.7.1.5", "From", Syntax::DisplayString, Access::Read},
    {TRX_VENDOR_ARC ".12.1.2.7.1.6", "User", Syntax::DisplayString, Access::Read},
    {TRX_VENDOR_ARC ".12.1.2.7.1.7", "Boot Up Image", Syntax::Integer, Access::ReadWrite, &YesNoOptions},
    {nullptr, nullptr, 0, 0},
};

// Codes 1-4 stand for the listed rates, so the agent holds 4 for 115200 baud, not the rate itself.
const KvOptionList BaudRateOptions{{1, "9600"}, {2, "19200"}, {3, "38400"}, {4, "115200"}};
const KvOptionList AutoLogoutOptions{
    {1, "never"}, {2, "2-minutes"}, {3, "5-minutes"}, {4, "10-minutes"}, {5, "15-minutes"}};

const UISnmpVar ConsoleModeControlVars[] = {
    {TRX_VENDOR_ARC ".12.1.5.1", "Baud Rate", Syntax::Integer, Access::ReadWrite, &BaudRateOptions},
    {TRX_VENDOR_ARC ".12.1.5.2", "Auto Logout", Syntax::Integer, Access::ReadWrite, &AutoLogoutOptions},
    {nullptr, nullptr, 0, 0},
};

// Five switches using DisabledEnabledOptions. Column .4 is absent because it is the table that
// GratuitousArpVars describes.
const UISnmpVar GratuitousArpInformationVars[] = {
    {TRX_VENDOR_ARC ".12.1.2.12.2.1", "Send On IP Interface Status Up", Syntax::Integer, Access::ReadWrite,
     &DisabledEnabledOptions},
    {TRX_VENDOR_ARC ".12.1.2.12.2.2", "Send On Duplicate IP Detected", Syntax::Integer, Access::ReadWrite,
     &DisabledEnabledOptions},
    {TRX_VENDOR_ARC ".12.1.2.12.2.3", "Gratuitous ARP Learning", Syntax::Integer, Access::ReadWrite,
     &DisabledEnabledOptions},
    {TRX_VENDOR_ARC ".12.1.2.12.2.5", "Gratuitous ARP Trap", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {TRX_VENDOR_ARC ".12.1.2.12.2.6", "Gratuitous ARP Log", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {nullptr, nullptr, 0, 0},
};

// Indexed by the interface name as a DisplayString. The send interval is the only writable column.
const UISnmpVar GratuitousArpVars[] = {
    {TRX_VENDOR_ARC ".12.1.2.12.2.4.1.1", "IP Interface Name", Syntax::DisplayString, Access::Index},
    {TRX_VENDOR_ARC ".12.1.2.12.2.4.1.2", "Periodical Send Interval (s)", Syntax::Integer, Access::ReadWrite},
    {TRX_VENDOR_ARC ".12.1.2.12.2.4.1.3", "IP Address", Syntax::IpAddress, Access::Read},
    {nullptr, nullptr, 0, 0},
};
