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
