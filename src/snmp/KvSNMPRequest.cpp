#include "KvSNMPRequest.h"

#include "Engine.h"
#include "SnmpConvert.h"
#include "SnmpOid.h"
#include "platform/Application.h"
#include "platform/Catalogs.h"
#include "platform/KvException.h"
#include "validation/Evaluator.h"
#include "values/KvNumList.h"

namespace {

enum KvLine { SingleValueNext = 10, BadListKind = 15, OidNotIncreasing = 29 };
constexpr int kNoSuchName = -102;
constexpr int kAgentNoSuchName = 2;  // the agent's error status noSuchName
constexpr int kSessionDestroyed = -8;
constexpr std::int64_t kDestructorWaitMs = 6000;

QByteArray Octets(const QString& text)
{
    // Names, communities and passwords go out as the bytes the user typed (the command
    // line arrives as UTF-8).
    return text.toUtf8();
}

SnmpTarget MakeTarget(const KvSNMPRequest& r, bool write)
{
    SnmpTarget t;
    t.Address = r.Device.Address;
    t.Port = r.Device.Port;
    t.Version = r.Security.Version;
    t.Community = Octets(write ? r.Security.WriteCommunity : r.Security.ReadCommunity);
    t.SecurityModel = r.Security.SecurityModel;
    t.SecurityLevel = r.Security.SecurityLevel;
    t.SecurityName = Octets(r.Security.SecurityName);
    t.AuthProtocol = r.Security.AuthProtocol;
    t.AuthPassword = Octets(r.Security.AuthPassword);
    t.PrivProtocol = r.Security.PrivProtocol;
    t.PrivPassword = Octets(r.Security.PrivPassword);
    t.ContextName = Octets(r.Scope.ContextName);
    t.ContextEngineID = Octets(r.Scope.ContextEngineID);
    t.TimeoutCs = r.Timeout;
    t.Retries = r.Retries;
    return t;
}

// The instance of a returned OID below its base, as sub-identifiers.
SubIds InstanceOf(const QString& base, const QString& oid)
{
    SubIds ids;
    if (IsBelow(base, oid))
        ParseOid(QStringView(oid).mid(base.size() + 1), ids);
    return ids;
}

// What an answer without error status still says is wrong, as the code and text of the
// catalogs; false when nothing is. SNMPv2 answers a get of an object the agent does not
// have with an exception in its binding where SNMPv1 fails the whole request with
// noSuchName: both are "does not exist". A get-next whose answer does not lie past what
// was asked would never end a walk (the exceptions, endOfMibView above all, end it as they
// should).
bool AnswerFault(SnmpPduKind kind, const std::vector<QString>& requested, const std::vector<SnmpVb>& returned,
                 std::int32_t& code, QString& message, std::int32_t& errorIndex)
{
    for (std::size_t k = 0; k < returned.size(); ++k) {
        const SnmpVb& vb = returned[k];
        const bool absent = kind == SnmpPduKind::Get
            && (vb.Type == WireType::NoSuchObject || vb.Type == WireType::NoSuchInstance);
        const bool notIncreasing = kind == SnmpPduKind::GetNext && !vb.IsException() && k < requested.size()
            && CompareOids(vb.Oid, requested[k]) <= 0;
        if (!absent && !notIncreasing)
            continue;
        errorIndex = std::int32_t(k + 1);
        if (absent)
            std::tie(code, message) = LookupError(kAgentNoSuchName);
        else
            std::tie(code, message) = std::pair(-500 - OidNotIncreasing, KvSnmpCatalog.Line(OidNotIncreasing));
        return true;
    }
    return false;
}

std::vector<QString> OidsOf(const std::vector<SnmpVb>& vbs)
{
    std::vector<QString> oids;
    oids.reserve(vbs.size());
    for (const SnmpVb& vb : vbs)
        oids.push_back(vb.Oid);
    return oids;
}

} // namespace

KvSNMPRequest::KvSNMPRequest() : m_self(std::make_shared<KvSNMPRequest*>(this))
{
    CopyDefaults();
}

KvSNMPRequest::~KvSNMPRequest()
{
    Active = false;
    // Completions on their way refer to this request: let them arrive first. Inside a
    // completion no other one can be delivered, so waiting there would only stall.
    const std::int64_t start = TickCount();
    while (Pending > m_inCompletion && !SnmpEngine::InCompletion() && TickCount() - start < kDestructorWaitMs)
        ProcessMessages();
    *m_self = nullptr;
}

void KvSNMPRequest::CopyDefaults()
{
    Device = SessionDefaults.Device;
    Scope = SessionDefaults.Scope;
    Security = SessionDefaults.Security;
    Timeout = SessionDefaults.Timeout;
}

void KvSNMPRequest::Report(int code, const QString& message)
{
    ++ErrorCount;
    KvSNMPError e;
    e.Code = code;
    e.Message = message;
    e.Sequence = ErrorCount;
    if (OnError)
        OnError(e);
}

bool KvSNMPRequest::ReadKind(int& pduKind)
{
    switch (Vars.Kind) {
    case ListKind::ScalarGroup:
        pduKind = int(SnmpPduKind::Get);
        return true;
    case ListKind::SingleInstance:
        pduKind = int(Next ? SnmpPduKind::GetNext : SnmpPduKind::Get);
        return true;
    case ListKind::Table:
    case ListKind::EditableTable:
        pduKind = int(SnmpPduKind::GetNext);
        return true;
    default:
        Report(-500 - BadListKind, KvSnmpCatalog.Line(BadListKind));
        return false;
    }
}

void KvSNMPRequest::BuildRead(bool first, std::vector<int>& positions, std::vector<SnmpVb>& vbs)
{
    if (!first && !Vars.IsTable())
        RaiseKvError(SingleValueNext);
    for (int i = 0; i < Vars.Count(); ++i) {
        if (!Vars.IsReadable(i))
            continue;
        KvSNMPVar& entry = Vars.Entry(i);
        SnmpVb vb;
        if (first) {
            entry.CurrentOid.clear();
            vb.Oid = Vars.Kind == ListKind::ScalarGroup ? Vars.BaseOid(i) + QStringLiteral(".0") : Vars.BaseOid(i);
        } else {
            vb.Oid = entry.CurrentOid;
        }
        positions.push_back(i);
        vbs.push_back(std::move(vb));
    }
    if (first)
        m_haveLastRow = false;
}

bool KvSNMPRequest::PastEndOfView(const std::vector<QString>& requested, const std::vector<SnmpVb>& returned)
{
    // An SNMPv1 agent answers a get-next past its last object with noSuchName and echoes
    // the OIDs that were asked for (at the first row of a walk that is the column's own
    // OID, so an empty table at the end of the view is no error either).
    for (std::size_t k = 0; k < requested.size() && k < returned.size(); ++k) {
        if (requested[k] == returned[k].Oid)
            return true;
    }
    return false;
}

KvSNMPRequest::Outcome KvSNMPRequest::ProcessResponse(const std::vector<int>& positions,
                                                      const std::vector<SnmpVb>& vbs)
{
    Outcome outcome;
    const bool table = Vars.IsTable();
    if (vbs.empty())
        return outcome;  // nothing came back (time-out, refusal): the values stay

    // Which columns have a value in this row. The row is the lowest instance among the
    // columns that still have one: a column whose next instance lies further on (a hole
    // in the table) has no value in this row and is asked again from where it stood.
    struct Column {
        int position;
        const SnmpVb* vb;
        bool finished;
        SubIds instance;
    };
    std::vector<Column> columns;
    columns.reserve(positions.size());
    const SubIds* row = nullptr;
    for (std::size_t k = 0; k < positions.size(); ++k) {
        const int i = positions[k];
        if (k >= vbs.size()) {
            if (table)
                columns.push_back({i, nullptr, true, {}});  // an answer too short: no value
            continue;
        }
        const QString base = Vars.BaseOid(i);
        Column c{i, &vbs[k], IsColumnFinished(base, Vars.Entry(i).CurrentOid, vbs[k].Oid), {}};
        if (!c.finished && table)
            c.instance = InstanceOf(base, vbs[k].Oid);
        columns.push_back(std::move(c));
    }
    for (const Column& c : columns) {
        if (table && !c.finished && (!row || c.instance < *row))
            row = &c.instance;
    }
    // A walk whose rows do not advance would never end: it ends here.
    if (table && row && m_haveLastRow && !(*row > m_lastRow))
        row = nullptr;
    if (table && !row) {
        for (Column& c : columns)
            c.finished = true;
    }

    QString rowIndex;
    bool haveRowIndex = false;
    for (const Column& c : columns) {
        KvSNMPVar& entry = Vars.Entry(c.position);
        if (c.finished)
            continue;
        if (table && c.instance != *row) {
            entry.Value = SnmpConvert::NotDoneText();  // its next value belongs to a later row
            continue;
        }
        VbToText(c.position, *c.vb);
        entry.CurrentOid = c.vb->Oid;
        outcome.row = true;
        const QString base = Vars.BaseOid(c.position);
        if (!haveRowIndex && c.vb->Oid.size() > base.size()) {
            rowIndex = c.vb->Oid.mid(base.size() + 1);
            haveRowIndex = true;
        }
    }
    if (outcome.row && table) {
        DecodeRowIndex(rowIndex);
        m_lastRow = *row;
        m_haveLastRow = true;
    }
    // Finished columns stay where the walk stands, so that they stay finished. At the end
    // of a walk the position no longer matters: an index that cannot be encoded leaves
    // the column's own OID.
    QString suffix = rowIndex;
    if (!(outcome.row && table)) {
        try {
            suffix = IndexSuffix();
        } catch (const KvException&) {
            suffix.clear();
        }
    }
    for (const Column& c : columns) {
        if (!c.finished)
            continue;
        KvSNMPVar& entry = Vars.Entry(c.position);
        entry.Value = SnmpConvert::NotDoneText();
        const QString base = Vars.BaseOid(c.position);
        entry.CurrentOid = suffix.isEmpty() ? base : base + QLatin1Char('.') + suffix;
    }
    if (outcome.row) {
        for (int i = 0; i < Vars.Count(); ++i) {
            if (Vars.Entry(i).Value != SnmpConvert::NotDoneText())
                ApplyExpression(i, true);
        }
    }
    return outcome;
}

bool KvSNMPRequest::Read(bool first, bool& moreRows)
{
    moreRows = false;
    if (!Active)
        return false;
    int pduKind = 0;
    if (!ReadKind(pduKind))
        return false;
    std::vector<int> positions;
    std::vector<SnmpVb> vbs;
    BuildRead(first, positions, vbs);
    SnmpResponse response;
    SnmpEngine::SendSync(MakeTarget(*this, false), SnmpPduKind(pduKind), vbs, response);
    auto [code, message] = LookupError(response.Result);
    const std::vector<QString> requested = OidsOf(vbs);
    std::int32_t errorIndex = 0;
    if (code == 0)
        AnswerFault(SnmpPduKind(pduKind), requested, response.Vbs, code, message, errorIndex);
    if (code == kNoSuchName && Vars.IsTable()) {
        if (PastEndOfView(requested, response.Vbs))
            return false;
        Report(code, message);
    } else if (code != 0) {
        Report(code, message);
    }
    if (code == -500 - OidNotIncreasing)
        return false;  // the walk ends where it stands; the answer is not taken
    const Outcome outcome = ProcessResponse(positions, response.Vbs);
    moreRows = outcome.row && Vars.IsTable();
    return code == 0;
}

bool KvSNMPRequest::SendAsync(int pduKind, std::vector<SnmpVb> vbs, std::vector<int> positions, bool processValues,
                              KvSNMPCallback callback, void* userData, bool write)
{
    std::weak_ptr<KvSNMPRequest*> self = m_self;
    auto completion = [self, kind = SnmpPduKind(pduKind), requested = OidsOf(vbs), positions = std::move(positions),
                       processValues, callback = std::move(callback), userData](SnmpResponse& response) {
        const auto alive = self.lock();
        if (!alive || !*alive)
            return;  // the request is gone: its completion must not reach it
        (*alive)->Complete(response, kind, requested, positions, processValues, callback, userData);
    };
    const int result = SnmpEngine::SendAsync(MakeTarget(*this, write), SnmpPduKind(pduKind), vbs, std::move(completion));
    if (result != 0) {
        const auto [code, message] = LookupError(result);
        Report(code, message);
        return false;
    }
    ++Pending;
    return true;
}

bool KvSNMPRequest::ReadAsync(bool first, KvSNMPCallback callback, void* userData)
{
    if (!Active)
        return false;
    int pduKind = 0;
    if (!ReadKind(pduKind))
        return false;
    std::vector<int> positions;
    std::vector<SnmpVb> vbs;
    BuildRead(first, positions, vbs);
    return SendAsync(pduKind, std::move(vbs), std::move(positions), true, std::move(callback), userData, false);
}

void KvSNMPRequest::Complete(const SnmpResponse& response, SnmpPduKind kind, const std::vector<QString>& requested,
                             const std::vector<int>& positions, bool processValues, const KvSNMPCallback& callback,
                             void* userData)
{
    if (response.Result == kSessionDestroyed) {
        --Pending;
        return;
    }
    KvSNMPError e;
    std::tie(e.Code, e.Message) = LookupError(response.Result);
    e.ErrorIndex = response.ErrorIndex;
    if (e.Code == 0 && processValues)
        AnswerFault(kind, requested, response.Vbs, e.Code, e.Message, e.ErrorIndex);
    e.PeerAddress = response.PeerAddress;
    e.PeerPort = response.PeerPort;
    const bool table = Vars.IsTable();
    try {
        if (processValues && e.Code == kNoSuchName && table) {
            // SNMPv1 past the end of the view: the walk is over, without an error.
            if (PastEndOfView(requested, response.Vbs))
                std::tie(e.Code, e.Message) = LookupError(0);
            e.Done = true;
        } else if (processValues && e.Code == 0) {
            const Outcome outcome = ProcessResponse(positions, response.Vbs);
            e.Done = !outcome.row || !table;
        } else {
            e.Done = true;
        }
    } catch (const KvException& ex) {
        e.Code = ex.HelpContext();
        e.Message = ex.Message();
        e.Done = true;
    }

    // The callback may destroy this request (a window that closes): only touch it
    // afterwards when it still exists.
    std::weak_ptr<KvSNMPRequest*> self = m_self;
    ++m_inCompletion;
    struct After {
        std::weak_ptr<KvSNMPRequest*> self;
        ~After()
        {
            const auto alive = self.lock();
            if (alive && *alive) {
                --(*alive)->m_inCompletion;
                --(*alive)->Pending;
            }
        }
    } after{self};
    if (callback)
        callback(userData, e, Vars);
}

void KvSNMPRequest::PrepareWrite(const QString& selection, const ValueSource* values, std::vector<SnmpVb>& vbs)
{
    if (Vars.Kind > ListKind::EditableTable)
        RaiseKvError(BadListKind);
    // The selection, its values and the write expressions count for this PDU only.
    const KvSNMPVarList saved(Vars);
    struct Restore {
        KvSNMPVarList& vars;
        const KvSNMPVarList& saved;
        ~Restore() { vars.Assign(saved); }
    } restore{Vars, saved};

    if (!selection.isEmpty()) {
        KvNumList<int> selected(QLatin1Char(','));
        selected.Parse(selection);
        for (int i = 0; i < Vars.Count(); ++i) {
            KvSNMPVar& entry = Vars.Entry(i);
            const int k = selected.IndexOf(i);
            if (k < 0) {
                entry.Access |= Access::Excluded;
            } else {
                entry.Access &= ~Access::Excluded;
                if (values)
                    entry.Value = values->ValueAt(k);
            }
        }
    }
    for (int i = 0; i < Vars.Count(); ++i)
        ApplyExpression(i, false);

    const bool table = Vars.IsTable();
    const QString suffix = table ? IndexSuffix() : QString();
    for (int i = 0; i < Vars.Count(); ++i) {
        if (!Vars.IsWritable(i) || (table && i < Vars.IndexCount))
            continue;
        if (Vars.Entry(i).Value == SnmpConvert::NotDoneText())
            continue;  // no value in this row: never sent
        SnmpVb vb;
        const QString base = Vars.BaseOid(i);
        if (Vars.Kind == ListKind::ScalarGroup)
            vb.Oid = base + QStringLiteral(".0");
        else if (Vars.Kind == ListKind::SingleInstance || suffix.isEmpty())
            vb.Oid = base;
        else
            vb.Oid = base + QLatin1Char('.') + suffix;
        TextToVb(i, vb);
        vbs.push_back(std::move(vb));
    }
}

bool KvSNMPRequest::Write(const QString& selection, const ValueSource* values, KvSNMPError* error)
{
    if (!Active)
        return false;
    std::vector<SnmpVb> vbs;
    PrepareWrite(selection, values, vbs);
    SnmpResponse response;
    SnmpEngine::SendSync(MakeTarget(*this, true), SnmpPduKind::Set, vbs, response);
    const auto [code, message] = LookupError(response.Result);
    if (code == 0)
        return true;
    ++ErrorCount;
    if (error) {
        error->Code = code;
        error->Sequence = ErrorCount;
        error->Message = message;
    }
    return false;
}

bool KvSNMPRequest::WriteAsync(KvSNMPCallback callback, void* userData, const QString& selection,
                               const ValueSource* values)
{
    if (!Active)
        return false;
    std::vector<SnmpVb> vbs;
    PrepareWrite(selection, values, vbs);
    return SendAsync(int(SnmpPduKind::Set), std::move(vbs), {}, false, std::move(callback), userData, true);
}

QString KvSNMPRequest::SubstituteValues(const QString& text, QChar marker, bool quote)
{
    return SnmpConvert::SubstituteValues(Vars, text, marker, quote);
}

QString KvSNMPRequest::DecodeIndex(int position, const QString& instance)
{
    const bool lastImplied = position == Vars.IndexCount - 1 && Vars.IsImplied(position);
    return SnmpConvert::DecodeIndex(Vars.Entry(position), lastImplied, instance);
}

QString KvSNMPRequest::EncodeIndex(int position)
{
    const bool lastImplied = position == Vars.IndexCount - 1 && Vars.IsImplied(position);
    return SnmpConvert::EncodeIndex(Vars.Entry(position), lastImplied);
}

void KvSNMPRequest::VbToText(int position, const SnmpVb& vb)
{
    KvSNMPVar& entry = Vars.Entry(position);
    entry.Value = SnmpConvert::VbToText(entry, vb);
}

void KvSNMPRequest::TextToVb(int position, SnmpVb& vb)
{
    const KvSNMPVar& entry = Vars.Entry(position);
    SnmpConvert::TextToVb(entry, entry.Value, vb);
}

void KvSNMPRequest::ApplyExpression(int position, bool afterRead)
{
    KvSNMPVar& entry = Vars.Entry(position);
    const std::optional<QString>& expression = afterRead ? entry.ReadExpr : entry.WriteExpr;
    if (!expression)
        return;
    const double x = EvaluateArithmetic(SubstituteValues(*expression, QLatin1Char('$'), false));
    entry.Value = SnmpConvert::ExpressionResultText(entry, x);
}

bool KvSNMPRequest::TestCondition(const QString& condition)
{
    if (condition.isEmpty())
        return true;
    return EvaluateCondition(SubstituteValues(condition, QLatin1Char('$'), true));
}

bool KvSNMPRequest::TestRowCondition()
{
    return TestCondition(Condition);
}

bool KvSNMPRequest::IsColumnFinished(const QString& baseOid, const QString& previousOid, const QString& returnedOid)
{
    if (!Vars.IsTable())
        return false;
    if (!IsBelow(baseOid, returnedOid))
        return true;  // the agent has left the column
    // An agent that repeats itself or goes back would keep a walk going for ever.
    return IsBelow(baseOid, previousOid) && CompareOids(returnedOid, previousOid) <= 0;
}

void KvSNMPRequest::DecodeRowIndex(const QString& rowIndex)
{
    QString rest = rowIndex;
    for (int i = 0; i < Vars.IndexCount && i < Vars.Count(); ++i) {
        if (rest.isEmpty())
            RaiseKvError(14);
        if (!Vars.IsReadable(i))
            Vars.Entry(i).CurrentOid = Vars.BaseOid(i) + QLatin1Char('.') + rowIndex;
        rest = DecodeIndex(i, rest);
    }
}

QString KvSNMPRequest::IndexSuffix()
{
    QString suffix;
    for (int i = 0; i < Vars.IndexCount && i < Vars.Count(); ++i) {
        const QString part = EncodeIndex(i);
        if (part.isEmpty())
            continue;
        if (!suffix.isEmpty())
            suffix += QLatin1Char('.');
        suffix += part;
    }
    return suffix;
}
