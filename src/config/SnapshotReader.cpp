/*
 * Reads a device's configuration over SNMP into a snapshot. Read first asks the agent for its
 * model and fills the header. It then gets every scalar of all scalar groups in shared, chunked
 * requests and walks each table's columns side by side. Finally it sorts the objects by OID and
 * drops duplicates. Every request goes through Send, which counts it and turns any result other
 * than success, tooBig or noSuchName into an error message; ReadScalars and WalkColumns recover
 * from those two by shrinking the request or dropping the binding the agent names. Tick passes
 * progress on after each answer and latches m_stopped once Progress returns false, which ends the
 * read.
 */
#include "SnapshotReader.h"

#include "ConfigObjects.h"
#include "platform/Catalogs.h"
#include "snmp/SessionDefaults.h"
#include "snmp/SnmpOid.h"

#include <QDateTime>
#include <algorithm>
#include <numeric>
#include <set>

namespace {

// SNMP error-status values that Send lets through, so that the readers can shrink a request or
// skip the binding that ErrorIndex names.
constexpr int kTooBig = 1;
constexpr int kNoSuchName = 2;

// A binding that carries only an OID, with no value, as a request names it.
SnmpVb Ask(const QString& oid)
{
    SnmpVb vb;
    vb.Oid = oid;
    return vb;
}

} // namespace

// Copies the device, security, scope and time-out settings of SessionDefaults into a target; write
// only chooses which community is sent. Each string becomes a UTF-8 byte array.
SnmpTarget SessionTarget(bool write)
{
    const KvSNMPSessionDefaults& d = SessionDefaults;
    SnmpTarget t;
    t.Address = d.Device.Address;
    t.Port = d.Device.Port;
    t.Version = d.Security.Version;
    t.Community = (write ? d.Security.WriteCommunity : d.Security.ReadCommunity).toUtf8();
    t.SecurityModel = d.Security.SecurityModel;
    t.SecurityLevel = d.Security.SecurityLevel;
    t.SecurityName = d.Security.SecurityName.toUtf8();
    t.AuthProtocol = d.Security.AuthProtocol;
    t.AuthPassword = d.Security.AuthPassword.toUtf8();
    t.PrivProtocol = d.Security.PrivProtocol;
    t.PrivPassword = d.Security.PrivPassword.toUtf8();
    t.ContextName = d.Scope.ContextName.toUtf8();
    t.ContextEngineID = d.Scope.ContextEngineID.toUtf8();
    t.TimeoutCs = d.Timeout;
    return t;
}

// Falls back to "error N", e.g. "error 17", for a code the catalogs give no text for.
QString ResultText(int code)
{
    const QString text = LookupError(code).second;
    return text.isEmpty() ? QStringLiteral("error %1").arg(code) : text;
}

SnapshotReader::SnapshotReader(const SnmpTarget& target, const ConfigObjectSet& set) : m_target(target), m_set(set) {}

// Once Progress has returned false, m_stopped stays set and every later Tick returns false until
// Read clears it; without a Progress callback it only reports the latched flag.
bool SnapshotReader::Tick(int objects)
{
    if (Progress && !Progress(objects))
        m_stopped = true;
    return !m_stopped;
}

// Success, tooBig and noSuchName count as a delivered answer so that the caller can inspect
// Result; any other code fills error with its catalog text. m_requests counts every request,
// including those retried after tooBig.
bool SnapshotReader::Send(SnmpPduKind kind, const std::vector<SnmpVb>& vbs, SnmpResponse& response, QString& error)
{
    ++m_requests;
    SnmpEngine::SendSync(m_target, kind, vbs, response);
    if (response.Result == 0 || response.Result == kNoSuchName || response.Result == kTooBig)
        return true;
    error = ResultText(response.Result);
    return false;
}

// Static so that CheckSnapshotModel can ask a target without a reader. Both bindings must come
// back and the first must be an object identifier; the second is taken as UTF-8 text whatever its
// type.
bool SnapshotReader::ReadModel(const SnmpTarget& target, QString& oid, QString& text, QString& error)
{
    SnmpResponse r;
    SnmpEngine::SendSync(target, SnmpPduKind::Get, {Ask(QStringLiteral("1.3.6.1.2.1.1.2.0")), Ask(QStringLiteral("1.3.6.1.2.1.1.1.0"))}, r);
    if (r.Result != 0 || r.Vbs.size() != 2 || r.Vbs[0].Type != WireType::ObjectId) {
        error = r.Result ? ResultText(r.Result) : QStringLiteral("the agent has no sysObjectID");
        return false;
    }
    oid = r.Vbs[0].ObjectId;
    text = QString::fromUtf8(r.Vbs[1].Octets);
    return true;
}

// Gets the .0 instance of each listed column in chunks of up to kScalarsPerGet. Example: 50
// scalars go as 24, 24 and 2; a tooBig on a chunk of 24 retries the same head as 12, and the
// smaller chunk holds for the rest of the call. Only bindings with a value or a Null type are
// kept, and any becomes true when one is.
bool SnapshotReader::ReadScalars(const std::vector<int>& columns, std::vector<SnmpVb>& out, bool& any, QString& error)
{
    std::vector<QString> pending;
    for (const int c : columns)
        pending.push_back(m_set.Columns()[std::size_t(c)].oid + QStringLiteral(".0"));
    std::size_t chunk = kScalarsPerGet;
    while (!pending.empty()) {
        const std::size_t n = std::min(chunk, pending.size());
        std::vector<SnmpVb> vbs;
        for (std::size_t i = 0; i < n; ++i)
            vbs.push_back(Ask(pending[i]));
        SnmpResponse r;
        if (!Send(SnmpPduKind::Get, vbs, r, error))
            return false;
        // Halving retries the same pending head without dropping anything; only a single-object
        // request that is still too big falls through to the branch below.
        if (r.Result == kTooBig && n > 1) {
            chunk = std::max<std::size_t>(1, n / 2);
            continue;
        }
        if (r.Result == kNoSuchName || r.Result == kTooBig) {
            // SNMPv1 fails the whole get for one missing object: leave that one out.
            const std::size_t bad = r.ErrorIndex >= 1 && std::size_t(r.ErrorIndex) <= n ? std::size_t(r.ErrorIndex - 1) : 0;
            // ErrorIndex is 1-based; an index outside 1..n drops the first pending object, so
            // every such answer still shrinks pending and the loop ends.
            pending.erase(pending.begin() + qsizetype(bad));
            continue;
        }
        for (SnmpVb& vb : r.Vbs) {
            if (vb.HasValue() || vb.Type == WireType::Null) {
                any = true;
                out.push_back(std::move(vb));
            }
        }
        // Objects are removed only after their answer is taken, so a failed or retried chunk keeps
        // them pending.
        pending.erase(pending.begin(), pending.begin() + qsizetype(n));
        if (!Tick(int(out.size())))
            return false;
    }
    return true;
}

// Walks each column from its base OID with get-bulk (any version but 0) or get-next, at most
// m_width columns a request. A column ends on an exception value, an OID outside its base, an OID
// not past its last one, a noSuchName or tooBig naming it, or an answer too short to reach it.
// Finished walks move to done, and the rest carry their positions into the next request. Found
// bindings reach out only at the end, grouped by column.
bool SnapshotReader::WalkColumns(const std::vector<int>& columns, std::vector<SnmpVb>& out, bool& any, QString& error)
{
    struct Walk {
        QString base;
        QString position;
        std::vector<SnmpVb> found;
    };
    std::vector<Walk> active;
    for (const int c : columns) {
        const QString& oid = m_set.Columns()[std::size_t(c)].oid;
        active.push_back({oid, oid, {}});
    }
    std::vector<Walk> done;
    const bool bulk = m_target.Version != 0;
    while (!active.empty()) {
        // m_width is a member, so a width halved after tooBig stays smaller for later tables and
        // later Read calls.
        const std::size_t n = std::min<std::size_t>(active.size(), std::size_t(m_width));
        std::vector<SnmpVb> vbs;
        for (std::size_t i = 0; i < n; ++i)
            vbs.push_back(Ask(active[i].position));
        SnmpResponse r;
        SnmpTarget& t = m_target;
        // Caps the repetitions so that n columns times repetitions stays within kMaxVarbinds: 3
        // columns give min(40, 120/3) = 40, and 16 columns give 120/16 = 7. The value is written
        // into m_target, which Send uses.
        t.MaxRepetitions = std::max(1, std::min(MaxRepetitions, kMaxVarbinds / int(n)));
        if (!Send(bulk ? SnmpPduKind::GetBulk : SnmpPduKind::GetNext, vbs, r, error))
            return false;
        std::vector<bool> finished(n, false);
        // Retries the same columns, now fewer a request, without advancing any walk.
        if (r.Result == kTooBig && n > 1) {
            m_width = std::max(1, int(n) / 2);
            continue;
        }
        if (r.Result == kNoSuchName || r.Result == kTooBig) {
            // SNMPv1: the named column went past the end of the agent's view.
            const std::size_t bad = r.ErrorIndex >= 1 && std::size_t(r.ErrorIndex) <= n ? std::size_t(r.ErrorIndex - 1) : 0;
            // Only the named column ends; the others are asked again from the same position.
            finished[bad] = true;
        } else {
            // Answers come row by row: binding k belongs to column k % n.
            for (std::size_t k = 0; k < r.Vbs.size(); ++k) {
                // Example with n = 3: bindings 0, 3 and 6 go to column 0, and binding 5 goes to
                // column 2.
                const std::size_t i = k % n;
                if (finished[i])
                    continue;
                SnmpVb& vb = r.Vbs[k];
                Walk& w = active[i];
                // The OID must stay under the base and strictly increase, so a repeated or earlier
                // OID ends the walk instead of being read again.
                if (vb.IsException() || !IsBelow(w.base, vb.Oid) || CompareOids(vb.Oid, w.position) <= 0) {
                    finished[i] = true;
                    continue;
                }
                w.position = vb.Oid;
                w.found.push_back(std::move(vb));
            }
            // An answer that stops short of n bindings per row (the agent's limit) leaves
            // the columns where they got to; one without any binding for a column ends it.
            for (std::size_t i = r.Vbs.size(); i < n; ++i)
                finished[i] = true;
        }
        std::vector<Walk> next;
        // Walks past the first n were not in this request and stay active unchanged.
        for (std::size_t i = 0; i < active.size(); ++i) {
            if (i < n && finished[i])
                done.push_back(std::move(active[i]));
            else
                next.push_back(std::move(active[i]));
        }
        active = std::move(next);
        // The count passed on is the objects already in out plus those of the finished walks; what
        // the active walks have found is not counted yet.
        if (!Tick(int(out.size() + std::accumulate(done.begin(), done.end(), std::size_t(0),
                                                   [](std::size_t s, const Walk& w) { return s + w.found.size(); }))))
            return false;
    }
    for (Walk& w : done) {
        any = any || !w.found.empty();
        for (SnmpVb& vb : w.found)
            out.push_back(std::move(vb));
    }
    return true;
}

// Resets the snapshot, the stop flag and the request count, so one reader can make more than one
// read.
bool SnapshotReader::Read(Snapshot& out, QString& error)
{
    out = Snapshot();
    m_stopped = false;
    m_requests = 0;
    SnapshotHeader& h = out.header;
    if (!ReadModel(m_target, h.modelOid, h.modelText, error))
        return false;
    h.agent = m_target.Address + QLatin1Char(':') + QString::number(m_target.Port);
    h.taken = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    h.moduleVersion = QStringLiteral(TRX_MODULE_VERSION);
    // Version 0 is v1, 1 is v2c and any other value v3.
    h.snmpVersion = m_target.Version == 0 ? QStringLiteral("v1") : m_target.Version == 1 ? QStringLiteral("v2c") : QStringLiteral("v3");
    std::vector<SnmpVb>& objects = out.objects;
    // Scalars of all groups share the gets; a group none of whose scalars came back is
    // one the agent does not have.
    std::vector<int> scalars;
    for (const ConfigScalarGroup& g : m_set.ScalarGroups())
        scalars.insert(scalars.end(), g.columns.begin(), g.columns.end());
    bool anyScalar = false;
    if (!ReadScalars(scalars, objects, anyScalar, error))
        return false;
    // present holds only scalar OIDs here, because no table has been walked yet.
    std::set<QString> present;
    for (const SnmpVb& vb : objects)
        present.insert(vb.Oid);
    for (const ConfigScalarGroup& g : m_set.ScalarGroups()) {
        const bool any = std::any_of(g.columns.begin(), g.columns.end(), [&](int c) {
            return present.count(m_set.Columns()[std::size_t(c)].oid + QStringLiteral(".0")) > 0;
        });
        // A scalar group counts as absent when none of its columns' .0 instances came back.
        h.absentTables += any ? 0 : 1;
    }
    for (const ConfigTable& t : m_set.Tables()) {
        bool any = false;
        if (!WalkColumns(t.columns, objects, any, error))
            return false;
        // Tables count the same way: a walk that found nothing in any column adds one.
        h.absentTables += any ? 0 : 1;
    }
    // Scalars and columns were appended in reading order. Sorting by CompareOids orders them, and
    // unique then keeps only the first of equal OIDs, so an OID read twice appears once.
    std::sort(objects.begin(), objects.end(), [](const SnmpVb& a, const SnmpVb& b) { return CompareOids(a.Oid, b.Oid) < 0; });
    objects.erase(std::unique(objects.begin(), objects.end(), [](const SnmpVb& a, const SnmpVb& b) { return a.Oid == b.Oid; }),
                  objects.end());
    return true;
}

// Compares only the model OIDs; the agent's description text is read but not used. A failed
// ReadModel passes its own message on.
bool CheckSnapshotModel(const SnmpTarget& target, const SnapshotHeader& header, const QString& fileName, QString& error)
{
    QString oid, text;
    if (!SnapshotReader::ReadModel(target, oid, text, error))
        return false;
    if (oid == header.modelOid)
        return true;
    error = QStringLiteral("%1: a snapshot of another model (%2) than the device's (%3); nothing was sent")
                .arg(fileName, header.modelOid, oid);
    return false;
}
