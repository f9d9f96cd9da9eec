/*
 * Describes the DOT3-OAM-MIB tables as static arrays of column descriptors. Each descriptor gives
 * an OID string, a display label, a syntax, an access and, where needed, a pointer to a
 * value-label list. Every table array starts with the shared port index column and ends with an
 * all-null row. The arrays are declared without a size, so that row is what bounds them. Option
 * lists are defined first so the arrays can take their addresses, and Layer2MenuOptions.h supplies
 * the enabled and truth lists these tables share.
 */
#include "Dot3OamTables.h"

#include "Layer2MenuOptions.h"

// Column OIDs are built by string-literal concatenation, so each suffix here starts with a dot:
// DOT3_OAM ".1.1.2" becomes "1.3.6.1.2.1.158.1.1.1.2", the Operational Status column.
#define DOT3_OAM "1.3.6.1.2.1.158.1"
// The port index is taken from ifIndex of the interfaces table rather than from the OAM subtree,
// so every table here is keyed by the same interface number. The macro expands to a whole brace
// initializer, which lets it stand as the first element of any array.
#define OAM_PORT {"1.3.6.1.2.1.2.2.1.1", "Port", Syntax::Integer, Access::Index}

// Labels for Operational Status values 1 to 10; the only column that points here is read-only.
const KvOptionList Dot3OamOperStatusOptions{
    {1, "disabled"},
    {2, "linkFault"},
    {3, "passiveWait"},
    {4, "activeSendLocal"},
    {5, "sendLocalAndRemote"},
    {6, "sendLocalAndRemoteOk"},
    {7, "oamPeeringLocallyRejected"},
    {8, "oamPeeringRemotelyRejected"},
    {9, "operational"},
    {10, "nonOperHalfDuplex"},
};
const KvOptionList Dot3OamModeOptions{{1, "passive"}, {2, "active"}};
// Peer mode adds 3 unknown, which is why this is a separate list from Dot3OamModeOptions even
// though 1 and 2 match; the Peer Mode column that uses it is read-only.
const KvOptionList Dot3OamPeerModeOptions{{1, "passive"}, {2, "active"}, {3, "unknown"}};
// Loopback states 1 to 6 for the read-write Loopback Status column; the two-per-line layout is
// still a single flat list.
const KvOptionList Dot3OamLoopbackStatusOptions{{1, "noLoopback"},          {2, "initiatingLoopback"},
                                                {3, "remoteLoopback"},      {4, "terminatingLoopback"},
                                                {5, "localLoopback"},       {6, "unknown"}};
// Whether received loopback commands are ignored (1) or processed (2), for the Received Loopback
// Commands column.
const KvOptionList Dot3OamLoopbackIgnoreRxOptions{{1, "ignore"}, {2, "process"}};
// The event types of the IEEE 802.3 OUI 0x0180C2.
const KvOptionList Dot3OamEventTypeOptions{{1, "erroredSymbolEvent"}, {2, "erroredFramePeriodEvent"},
                                           {3, "erroredFrameEvent"},  {4, "erroredFrameSecondsEvent"},
                                           {256, "linkFault"},        {257, "dyingGaspEvent"},
                                           {258, "criticalLinkEvent"}};
// The event-type list above mixes 1 to 4 with 256 to 258. Each entry carries its own key, so the
// gap between them needs no filler entries.
const KvOptionList Dot3OamEventLocationOptions{{1, "local"}, {2, "remote"}};

// The functions are a BITS of four, shown in hex.
const UISnmpVar Dot3OamVars[] = {
    OAM_PORT,
    {DOT3_OAM ".1.1.1", "Admin State", Syntax::Integer, Access::ReadWrite, &Layer2EnabledOptions},
    {DOT3_OAM ".1.1.2", "Operational Status", Syntax::Integer, Access::Read, &Dot3OamOperStatusOptions},
    {DOT3_OAM ".1.1.3", "Mode", Syntax::Integer, Access::ReadWrite, &Dot3OamModeOptions},
    {DOT3_OAM ".1.1.4", "Max OAMPDU Size", Syntax::Gauge32, Access::Read},
    {DOT3_OAM ".1.1.5", "Config Revision", Syntax::Gauge32, Access::Read},
    {DOT3_OAM ".1.1.6", "Functions Supported", Syntax::OctetString, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Every peer column is read-only and keyed only by the local port, so each port shows at most one
// peer row.
const UISnmpVar Dot3OamPeerVars[] = {
    OAM_PORT,
    {DOT3_OAM ".2.1.1", "Peer MAC Address", Syntax::MacAddress, Access::Read},
    {DOT3_OAM ".2.1.2", "Peer Vendor OUI", Syntax::OctetString, Access::Read},
    {DOT3_OAM ".2.1.3", "Peer Vendor Info", Syntax::Gauge32, Access::Read},
    {DOT3_OAM ".2.1.4", "Peer Mode", Syntax::Integer, Access::Read, &Dot3OamPeerModeOptions},
    {DOT3_OAM ".2.1.5", "Peer Max OAMPDU Size", Syntax::Gauge32, Access::Read},
    {DOT3_OAM ".2.1.6", "Peer Config Revision", Syntax::Gauge32, Access::Read},
    {DOT3_OAM ".2.1.7", "Peer Functions Supported", Syntax::OctetString, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Two writable columns follow the port index, and both carry option lists, so their values are
// shown by label.
const UISnmpVar Dot3OamLoopbackVars[] = {
    OAM_PORT,
    {DOT3_OAM ".3.1.1", "Loopback Status", Syntax::Integer, Access::ReadWrite, &Dot3OamLoopbackStatusOptions},
    {DOT3_OAM ".3.1.2", "Received Loopback Commands", Syntax::Integer, Access::ReadWrite,
     &Dot3OamLoopbackIgnoreRxOptions},
    {nullptr, nullptr, 0, 0},
};

// Seventeen Counter32 columns .4.1.1 to .4.1.17, none with an option list: TX/RX pairs from 1 to
// 16, and Frames Lost Due To OAM alone at 17.
const UISnmpVar Dot3OamStatisticsVars[] = {
    OAM_PORT,
    {DOT3_OAM ".4.1.1", "Information TX", Syntax::Counter32, Access::Read},
    {DOT3_OAM ".4.1.2", "Information RX", Syntax::Counter32, Access::Read},
    {DOT3_OAM ".4.1.3", "Unique Event Notification TX", Syntax::Counter32, Access::Read},
    {DOT3_OAM ".4.1.4", "Unique Event Notification RX", Syntax::Counter32, Access::Read},
    {DOT3_OAM ".4.1.5", "Duplicate Event Notification TX", Syntax::Counter32, Access::Read},
    {DOT3_OAM ".4.1.6", "Duplicate Event Notification RX", Syntax::Counter32, Access::Read},
    {DOT3_OAM ".4.1.7", "Loopback Control TX", Syntax::Counter32, Access::Read},
    {DOT3_OAM ".4.1.8", "Loopback Control RX", Syntax::Counter32, Access::Read},
    {DOT3_OAM ".4.1.9", "Variable Request TX", Syntax::Counter32, Access::Read},
    {DOT3_OAM ".4.1.10", "Variable Request RX", Syntax::Counter32, Access::Read},
    {DOT3_OAM ".4.1.11", "Variable Response TX", Syntax::Counter32, Access::Read},
    {DOT3_OAM ".4.1.12", "Variable Response RX", Syntax::Counter32, Access::Read},
    {DOT3_OAM ".4.1.13", "Org Specific TX", Syntax::Counter32, Access::Read},
    {DOT3_OAM ".4.1.14", "Org Specific RX", Syntax::Counter32, Access::Read},
    {DOT3_OAM ".4.1.15", "Unsupported Codes TX", Syntax::Counter32, Access::Read},
    {DOT3_OAM ".4.1.16", "Unsupported Codes RX", Syntax::Counter32, Access::Read},
    {DOT3_OAM ".4.1.17", "Frames Lost Due To OAM", Syntax::Counter32, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Columns are not in OID order. The port index is at position 0, Critical Event at 14, and the Hi
// words .5.1.1 and .5.1.3 at 15 and 16. Inserting a column anywhere before position 11 shifts the
// window and threshold positions the header lists, so new columns belong at the end.
const UISnmpVar Dot3OamEventConfigurationVars[] = {
    OAM_PORT,
    {DOT3_OAM ".5.1.2", "Errored Symbol Period Window", Syntax::Gauge32, Access::ReadWrite},
    {DOT3_OAM ".5.1.4", "Errored Symbol Period Threshold", Syntax::Gauge32, Access::ReadWrite},
    {DOT3_OAM ".5.1.5", "Errored Symbol Period Notification", Syntax::Integer, Access::ReadWrite, &Layer2TruthOptions},
    {DOT3_OAM ".5.1.6", "Errored Frame Period Window", Syntax::Gauge32, Access::ReadWrite},
    {DOT3_OAM ".5.1.7", "Errored Frame Period Threshold", Syntax::Gauge32, Access::ReadWrite},
    {DOT3_OAM ".5.1.8", "Errored Frame Period Notification", Syntax::Integer, Access::ReadWrite, &Layer2TruthOptions},
    {DOT3_OAM ".5.1.9", "Errored Frame Window", Syntax::Gauge32, Access::ReadWrite},
    {DOT3_OAM ".5.1.10", "Errored Frame Threshold", Syntax::Gauge32, Access::ReadWrite},
    {DOT3_OAM ".5.1.11", "Errored Frame Notification", Syntax::Integer, Access::ReadWrite, &Layer2TruthOptions},
    {DOT3_OAM ".5.1.12", "Errored Frame Seconds Summary Window", Syntax::Integer, Access::ReadWrite},
    {DOT3_OAM ".5.1.13", "Errored Frame Seconds Summary Threshold", Syntax::Integer, Access::ReadWrite},
    {DOT3_OAM ".5.1.14", "Errored Frame Seconds Notification", Syntax::Integer, Access::ReadWrite, &Layer2TruthOptions},
    {DOT3_OAM ".5.1.15", "Dying Gasp", Syntax::Integer, Access::ReadWrite, &Layer2TruthOptions},
    {DOT3_OAM ".5.1.16", "Critical Event", Syntax::Integer, Access::ReadWrite, &Layer2TruthOptions},
    {DOT3_OAM ".5.1.1", "Errored Symbol Period Window High", Syntax::Gauge32, Access::ReadWrite},
    {DOT3_OAM ".5.1.3", "Errored Symbol Period Threshold High", Syntax::Gauge32, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// Window, threshold and value are all F's for events that cross no threshold; value and
// running total are 64-bit gauges.
const UISnmpVar Dot3OamEventLogVars[] = {
    OAM_PORT,
    {DOT3_OAM ".6.1.1", "Log Index", Syntax::Gauge32, Access::Index},
    {DOT3_OAM ".6.1.2", "Timestamp", Syntax::TimeTicks, Access::Read},
    {DOT3_OAM ".6.1.3", "OUI", Syntax::OctetString, Access::Read},
    {DOT3_OAM ".6.1.4", "Event Type", Syntax::Gauge32, Access::Read, &Dot3OamEventTypeOptions},
    {DOT3_OAM ".6.1.5", "Location", Syntax::Integer, Access::Read, &Dot3OamEventLocationOptions},
    {DOT3_OAM ".6.1.6", "Window High", Syntax::Gauge32, Access::Read},
    {DOT3_OAM ".6.1.7", "Window Low", Syntax::Gauge32, Access::Read},
    {DOT3_OAM ".6.1.8", "Threshold High", Syntax::Gauge32, Access::Read},
    {DOT3_OAM ".6.1.9", "Threshold Low", Syntax::Gauge32, Access::Read},
    {DOT3_OAM ".6.1.10", "Value", Syntax::Counter64, Access::Read},
    {DOT3_OAM ".6.1.11", "Running Total", Syntax::Counter64, Access::Read},
    {DOT3_OAM ".6.1.12", "Event Total", Syntax::Gauge32, Access::Read},
    {nullptr, nullptr, 0, 0},
};
