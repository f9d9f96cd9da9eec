#pragma once

#include "Snapshot.h"
#include "snmp/Engine.h"

#include <QString>
#include <functional>

class ConfigObjectSet;

// Reads the device's configuration: each scalar group with get (a few objects a
// request), each table's writable columns side by side with get-bulk (SNMPv2c, v3) or
// get-next (SNMPv1), each column once and only to its end. A table or group the agent
// does not have is left out and counted. Synchronous: Progress is called after every
// answer (a window processes its events there) and stops the read by returning false.
class SnapshotReader {
public:
    // Measured with bench/snapshot against trxsim (28-row port tables, up to a dozen
    // columns side by side): the time falls until about 40 rows a request and is flat
    // after; a request carries at most kMaxVarbinds bindings so that answers stay well
    // below the agent's message size.
    static constexpr int kDefaultMaxRepetitions = 40;
    static constexpr int kMaxVarbinds = 120;
    static constexpr int kColumnsPerRequest = 16;
    static constexpr int kScalarsPerGet = 24;

    SnapshotReader(const SnmpTarget& target, const ConfigObjectSet& set);

    int MaxRepetitions = kDefaultMaxRepetitions;
    std::function<bool(int objects)> Progress;

    // The header (model, agent, time, versions) and the objects. False with a message on
    // an error; false with Stopped() when Progress asked to stop.
    bool Read(Snapshot& out, QString& error);
    bool Stopped() const { return m_stopped; }
    int Requests() const { return m_requests; }

    // sysObjectID and sysDescr of the agent; false with a message.
    static bool ReadModel(const SnmpTarget& target, QString& oid, QString& text, QString& error);

private:
    bool ReadScalars(const std::vector<int>& columns, std::vector<SnmpVb>& out, bool& any, QString& error);
    bool WalkColumns(const std::vector<int>& columns, std::vector<SnmpVb>& out, bool& any, QString& error);
    bool Send(SnmpPduKind kind, const std::vector<SnmpVb>& vbs, SnmpResponse& response, QString& error);
    bool Tick(int objects);

    SnmpTarget m_target;
    const ConfigObjectSet& m_set;
    bool m_stopped = false;
    int m_requests = 0;
    int m_width = kColumnsPerRequest;
};

// The target of SessionDefaults: the read community, or the write one.
SnmpTarget SessionTarget(bool write);
// The message of a library result code, from the catalogs.
QString ResultText(int code);

// The snapshot is of the agent's model (its sysObjectID); false with a message naming
// the file otherwise, or when the agent cannot be asked.
bool CheckSnapshotModel(const SnmpTarget& target, const SnapshotHeader& header, const QString& fileName, QString& error);
