/*
 * Defines the single-variable lists the main window and its front panel read, plus the
 * spanning-tree version names, each list ended by an all-null entry.
 */
#include "MainWindowTables.h"

#include "RmonTables.h"

const UISnmpVar RmonStateVars[] = {
    {TRX_VENDOR_ARC ".11.113.1.4.2.1.2.16", "RMON State", Syntax::Integer, Access::ReadWrite, &RmonStateOptions},
    {nullptr, nullptr, 0, 0},
};

// The keys start at 0, unlike the 1-based lists elsewhere: 0 stp, 1 rstp, 2 mstp.
const KvOptionList StpVersionOptions{{0, "stp"}, {1, "rstp"}, {2, "mstp"}};

const UISnmpVar StpVersionVars[] = {
    {TRX_VENDOR_ARC ".12.15.1.2", "STP Version", Syntax::Integer, Access::ReadWrite, &StpVersionOptions},
    {nullptr, nullptr, 0, 0},
};

// The label is the object's own name rather than a title, and the whole LED status arrives as one
// read-only octet string.
const UISnmpVar FrontPanelLedStatusVars[] = {
    {TRX_VENDOR_ARC ".11.113.1.4.2.1.1.5", "frontPanelLedStatus", Syntax::OctetString, Access::Read},
    {nullptr, nullptr, 0, 0},
};
