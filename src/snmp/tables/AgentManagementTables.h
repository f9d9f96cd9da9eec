#pragma once

#include "snmp/UISnmpVar.h"
#include "values/KvOptionList.h"

// Basic Configuration > Agent Management (and Save Changes, which writes the same "Save"
// object as Basic Management).

// The agent's MIB capabilities: kind 2, one index column.
extern const UISnmpVar MibCapabilityVars[];
extern const KvOptionList MibCapabilityTypeOptions;

// Basic Management: kind 0, the scalars of vendorArc.12.1.2 and vendorArc.12.1.3.
extern const UISnmpVar BasicManagementVars[];
extern const KvOptionList Rs232PortOptions;
extern const KvOptionList SystemResetOptions;
extern const KvOptionList SaveOptions;
extern const KvOptionList GetIpFromOptions;

// Trusted Host Table: kind 3, one index column; rows are created and destroyed through
// the status column at position 3.
extern const UISnmpVar TrustedHostVars[];
extern const KvOptionList RowStatusOptions;

// The action views: kind 0, one read-write INTEGER each.
extern const UISnmpVar SaveChangesVars[];
extern const UISnmpVar ArpClearAllStateVars[];
extern const UISnmpVar FdbClearAllStateVars[];
extern const UISnmpVar DeleteAllTrustedHostVars[];
extern const KvOptionList OtherStartOptions;
extern const KvOptionList NoneStartOptions;
