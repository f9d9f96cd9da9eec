/*
 * Describes the trunk, mirroring and traffic segmentation variables as null-terminated UISnmpVar
 * arrays, together with the option lists for trunk type and state.
 */
#include "TrunkMirrorTables.h"

const KvOptionList TrunkTypeOptions{{1, "static"}, {2, "lacp"}};
// A subset of the row status values: active, notInService, createAndGo and destroy, leaving out
// notReady (3) and createAndWait (5).
const KvOptionList TrunkStateOptions{{1, "active"}, {2, "notInService"}, {4, "createAndGo"}, {6, "destroy"}};

#define TRUNK TRX_VENDOR_ARC ".11.113.1.4.2.4.3.1."
const UISnmpVar PortTrunkVars[] = {
    {TRUNK "1", "Index", Syntax::Integer, Access::Index},
    {TRUNK "2", "Master Port", Syntax::Integer, Access::ReadWrite},
    {TRUNK "3", "Port List", Syntax::Bits, Access::ReadWrite},
    {TRUNK "4", "Type", Syntax::Integer, Access::ReadWrite, &TrunkTypeOptions},
    {TRUNK "5", "Active Port", Syntax::Bits, Access::Read},
    {TRUNK "6", "State", Syntax::Integer, Access::ReadWrite, &TrunkStateOptions},
    {TRUNK "7", "Flooding Port", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};
#undef TRUNK

#define MIRROR TRX_VENDOR_ARC ".11.113.1.4.2.6."
// These are scalars, not a table: no entry is an index, and the group starts at .2.
const UISnmpVar PortMirrorVars[] = {
    {MIRROR "2", "RX Port List", Syntax::Bits, Access::ReadWrite},
    {MIRROR "3", "TX Port List", Syntax::Bits, Access::ReadWrite},
    {MIRROR "4", "Target Port", Syntax::Integer, Access::ReadWrite},
    {MIRROR "5", "State", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {nullptr, nullptr, 0, 0},
};
#undef MIRROR

#define SEGMENTATION TRX_VENDOR_ARC ".11.113.1.4.2.12.1.1."
// Indexed by port, with that port's Forward Ports given as a port bitmap.
const UISnmpVar TrafficSegmentationVars[] = {
    {SEGMENTATION "1", "Port", Syntax::Integer, Access::Index},
    {SEGMENTATION "2", "Forward Ports", Syntax::Bits, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};
#undef SEGMENTATION
