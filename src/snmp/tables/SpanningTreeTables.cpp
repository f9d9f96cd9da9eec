/*
 * Builds four views of the same global spanning-tree scalars from one macro per variable. A
 * descriptor changed in its macro therefore changes in every array that uses it.
 */
#include "SpanningTreeTables.h"

#include "MainWindowTables.h"
#include "SecurityMenuOptions.h"

#define STP TRX_VENDOR_ARC ".12.15.1."
#define STP_STATE {STP "1", "STP State Control", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions}
#define STP_VERSION {STP "2", "STP Version", Syntax::Integer, Access::ReadWrite, &StpVersionOptions}
#define STP_MAX_AGE {STP "3", "Max Age", Syntax::Integer, Access::ReadWrite}
#define STP_HELLO_TIME {STP "4", "Hello Time", Syntax::Integer, Access::ReadWrite}
#define STP_FORWARD_DELAY {STP "5", "Forward Delay", Syntax::Integer, Access::ReadWrite}
#define STP_MAX_HOPS {STP "6", "Max Hops", Syntax::Integer, Access::ReadWrite}
#define STP_TX_HOLD_COUNT {STP "7", "TX Hold Count", Syntax::Integer, Access::ReadWrite}
#define STP_FORWARD_BPDU {STP "8", "Forward BPDU", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions}

const UISnmpVar StpGlobalVars[] = {
    STP_STATE, STP_VERSION, STP_MAX_AGE, STP_HELLO_TIME, STP_FORWARD_DELAY, STP_MAX_HOPS, STP_TX_HOLD_COUNT,
    STP_FORWARD_BPDU, {nullptr, nullptr, 0, 0},
};

// Holds only the state, so it can be read or written apart from the settings.
const UISnmpVar StpStateVars[] = {STP_STATE, {nullptr, nullptr, 0, 0}};

const UISnmpVar StpSettingsVars[] = {
    STP_VERSION, STP_MAX_AGE, STP_HELLO_TIME, STP_FORWARD_DELAY, STP_MAX_HOPS, STP_TX_HOLD_COUNT, STP_FORWARD_BPDU,
    {nullptr, nullptr, 0, 0},
};

// Leaves out Hello Time, so every position after MaxAge moves down by one. For example,
// StpList::ForwardDelay is 2, while StpSettings::ForwardDelay is 3.
const UISnmpVar StpListVars[] = {
    STP_VERSION, STP_MAX_AGE, STP_FORWARD_DELAY, STP_MAX_HOPS, STP_TX_HOLD_COUNT, STP_FORWARD_BPDU,
    {nullptr, nullptr, 0, 0},
};
