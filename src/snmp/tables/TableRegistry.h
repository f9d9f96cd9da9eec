#pragma once

#include "snmp/UISnmpVar.h"

#include <span>

// Every static descriptor table of the module with the shape its users give it. The
// simulator's device profile is generated from this list, so a table that is not listed
// here is not served.
struct DescriptorTableInfo {
    const char* name;         // C++ name of the table, for messages
    const UISnmpVar* table;
    int kind;                 // list kind: 0 scalar group, 1 single instance, 2/3 table
    int indexCount;
};

std::span<const DescriptorTableInfo> AllDescriptorTables();

// The lists that AllDescriptorTables() joins, one per area of the module, each in its own
// Registry*.cpp file so that an area's tables are added without touching the others'.
namespace TableLists {
std::span<const DescriptorTableInfo> MainWindow();        // main window, front panel, examples
std::span<const DescriptorTableInfo> BasicMenus();        // Basic Configuration, RMON, Bridge, VLAN, SNMP V3, Layer 3, Single IP
std::span<const DescriptorTableInfo> SecurityMenus();     // Security; Layer 2 filtering, QoS and port menus
std::span<const DescriptorTableInfo> Layer2Menus();       // Layer 2 LLDP, CFM, OAM, 802.3ad, ERPS, IGMP, MLD, multicast filter
std::span<const DescriptorTableInfo> AclWindows();        // access profiles, access rules, CPU interface filtering
std::span<const DescriptorTableInfo> SecurityWindows();   // authentication, SSH/SSL, IP-MAC binding, port protection
std::span<const DescriptorTableInfo> SystemWindows();     // time, log, update files, STP, dot3, addresses and routes
std::span<const DescriptorTableInfo> VlanWindows();       // VLANs, trunks, mirroring, segmentation, snooping, multicast VLANs
std::span<const DescriptorTableInfo> Layer2Windows();     // LLDP, static filtering, NLB, bandwidth, capabilities, protocol VLAN
}
