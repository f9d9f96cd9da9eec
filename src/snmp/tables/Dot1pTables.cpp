/*
 * Lists the 802.1p windows' columns as UISnmpVar arrays over P-BRIDGE-MIB, with each array closed
 * by an all-null entry.
 */
#include "Dot1pTables.h"

// The first index column has an empty OID because the port is part of the row index but has no
// column of its own in this table.
const UISnmpVar UserPriorityRegenVars[] = {
    {"", "Port", Syntax::Integer, Access::Index},
    {"1.3.6.1.2.1.17.6.1.2.2.1.1", "User Priority", Syntax::Integer, Access::Index},
    {"1.3.6.1.2.1.17.6.1.2.2.1.2", "Regenerated User Priority", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// dot1dDeviceCapabilities is a BITS value: shown as its octets.
const UISnmpVar Dot1pBasicConfigureVars[] = {
    {"1.3.6.1.2.1.17.6.1.1.1", "Device Capabilities", Syntax::OctetString, Access::Read},
    {"1.3.6.1.2.1.17.6.1.1.2", "Traffic Classes Enabled", Syntax::Integer, Access::ReadWrite, &TrueFalseOptions},
    {"1.3.6.1.2.1.17.6.1.1.3", "GMRP Status", Syntax::Integer, Access::ReadWrite, &EnabledDisabledOptions},
    {nullptr, nullptr, 0, 0},
};

// Uses the BRIDGE-MIB dot1dBasePort column as its index, so rows are keyed by bridge port number.
const UISnmpVar Dot1pDefaultUserPriorityVars[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port", Syntax::Integer, Access::Index},
    {"1.3.6.1.2.1.17.6.1.2.1.1.1", "Default User Priority", Syntax::Integer, Access::ReadWrite},
    {"1.3.6.1.2.1.17.6.1.2.1.1.2", "Number Of Traffic Classes", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// Two indexes, port then user priority; each row maps one priority on one port to a traffic class.
const UISnmpVar Dot1pTrafficClassVars[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port", Syntax::Integer, Access::Index},
    {"1.3.6.1.2.1.17.6.1.2.3.1.1", "User Priority", Syntax::Integer, Access::Index},
    {"1.3.6.1.2.1.17.6.1.2.3.1.2", "Traffic Class", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};
