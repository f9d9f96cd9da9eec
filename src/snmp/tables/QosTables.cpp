/*
 * Builds the column lists of the QoS and CoS windows: global scheduling, per-port rate limits,
 * per-queue service, the mapping from priority to queue and the per-port choice of which header
 * fields give the priority. Each list pastes dotted suffixes onto one of two prefixes and ends in
 * an all-null entry.
 */
#include "QosTables.h"

#include "SecurityMenuOptions.h"

// The prefixes carry no trailing dot, so each suffix starts with one.
#define QOS TRX_VENDOR_ARC ".11.113.1.4.2.3"
#define COS TRX_VENDOR_ARC ".11.113.1.4.2.17.3"

namespace {

// The two lists number their values differently: 2 means round-robin for the global mechanism but
// weighted-round-robin for a single queue.
const KvOptionList SchedulingMechanismOptions{{1, "strict"}, {2, "round-robin"}, {3, "weighted-round-robin"}};
const KvOptionList QueueMechanismOptions{{1, "strict"}, {2, "weighted-round-robin"}};

} // namespace

const UISnmpVar QosSchedulingMechanismVars[] = {
    {QOS ".5", "Scheduling Mechanism", Syntax::Integer, Access::ReadWrite, &SchedulingMechanismOptions},
    {QOS ".6", "Number Of Queues", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Rates are in Kbit/s, with 0 for no limit; the effective rates are what the switch applies and
// are read only.
const UISnmpVar QosBandwidthControlVars[] = {
    {QOS ".1.1.1", "Port", Syntax::Integer, Access::Index},
    {QOS ".1.1.2", "RX Rate (Kbit/s)", Syntax::Integer, Access::ReadWrite},
    {QOS ".1.1.3", "TX Rate (Kbit/s)", Syntax::Integer, Access::ReadWrite},
    {QOS ".1.1.4", "Effective RX (Kbit/s)", Syntax::Integer, Access::Read},
    {QOS ".1.1.5", "Effective TX (Kbit/s)", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Keyed by class 0 to 7. Max Latency counts 16 us steps, so a value of 10 means 160 us.
const UISnmpVar QosSchedulingVars[] = {
    {QOS ".2.1.1", "Class ID", Syntax::Integer, Access::Index},
    {QOS ".2.1.2", "Max Packets", Syntax::Integer, Access::ReadWrite},
    {QOS ".2.1.3", "Max Latency (x16 us)", Syntax::Integer, Access::ReadWrite},
    {QOS ".2.1.4", "Mechanism", Syntax::Integer, Access::ReadWrite, &QueueMechanismOptions},
    {nullptr, nullptr, 0, 0},
};

// Maps each 802.1p priority 0 to 7 to a class; Class has no option list, so the raw class number
// is shown.
const UISnmpVar Dot1pUserPriorityVars[] = {
    {QOS ".3.1.1", "Priority", Syntax::Integer, Access::Index},
    {QOS ".3.1.2", "Class", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar Dot1pDefaultPriorityVars[] = {
    {QOS ".4.1.1", "Port", Syntax::Integer, Access::Index},
    {QOS ".4.1.2", "Default Priority", Syntax::Integer, Access::ReadWrite},
    {QOS ".4.1.3", "Effective Priority", Syntax::Integer, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// The three flags use the disabled/enabled list, where 3 lets that header field set the frame's
// priority.
const UISnmpVar CosPriorityVars[] = {
    {COS ".1.1.1", "Port", Syntax::Integer, Access::Index},
    {COS ".1.1.2", "802.1p Priority", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {COS ".1.1.3", "DSCP Priority", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {COS ".1.1.4", "ToS Priority", Syntax::Integer, Access::ReadWrite, &DisabledEnabledOptions},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar CosTosPriorityVars[] = {
    {COS ".4.1.1", "ToS", Syntax::Integer, Access::Index},
    {COS ".4.1.2", "Priority", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

const UISnmpVar CosDscpPriorityVars[] = {
    {COS ".5.1.1", "DSCP", Syntax::Integer, Access::Index},
    {COS ".5.1.2", "Priority", Syntax::Integer, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};
