/*
 * Connects the object store to the net-snmp agent. Register installs Handle under every
 * two-sub-identifier arc found in the store or the rules, and Handle dispatches each batch of
 * requests by mode. Reads go through Get or GetNext and then Serve, which renders live values and
 * applies the wrong-type fault before encoding. A SET is planned in RESERVE1, and the plan travels
 * on the request list through the later modes. It is applied with recorded undo operations in
 * ACTION, reverted in UNDO, and its action records are written in COMMIT.
 */
#include "StoreHandler.h"

#include "NetSnmp.h"
#include "core/CurrentVlans.h"
#include "core/SetPlanner.h"

#include <ctime>
#include <fstream>
#include <set>

namespace trxsim {

// Lives from RESERVE1 until the agent frees the request's data list. `applied` lets ACTION apply
// the operations at most once and lets UNDO revert only what was applied.
struct StoreHandler::Plan {
    SetPlan plan;
    std::vector<StoreOp> undo;
    bool applied = false;
};

namespace {

// The same key is used to attach the plan in RESERVE1 and to look it up in the later SET modes.
const char* const kPlanName = "trxsim-set-plan";

// A view into the varbind's name, valid only while the varbind lives.
OidSpan NameOf(const netsnmp_variable_list* vb)
{
    return OidSpan(vb->name, vb->name_length);
}

// The value a SET carries, in the store's terms; a type the store never holds becomes a
// NULL, which no rule accepts (wrongType).
Value FromVarBind(const netsnmp_variable_list* vb)
{
    Value v;
    switch (vb->type) {
    case ASN_INTEGER:
        return Value::Int(*vb->val.integer);
    case ASN_COUNTER:
    case ASN_GAUGE:
    case ASN_TIMETICKS:
        // The 32-bit unsigned types are masked because u_long may be wider than 32 bits.
        return Value::Int(std::int64_t(static_cast<unsigned long>(*vb->val.integer) & 0xFFFFFFFFul), Tag(vb->type));
    case ASN_COUNTER64:
        // For example high 1 and low 2 give 4294967298. Values above 2^63 wrap to negative in the
        // int64 cast.
        return Value::Int(std::int64_t((std::uint64_t(vb->val.counter64->high) << 32) | (vb->val.counter64->low & 0xFFFFFFFFul)),
                          Tag::Counter64);
    case ASN_OCTET_STR:
    case ASN_OPAQUE:
    case ASN_IPADDRESS:
        return Value::Octets(std::string(reinterpret_cast<const char*>(vb->val.string), vb->val_len), Tag(vb->type));
    case ASN_OBJECT_ID:
        // `val_len` counts bytes, so it is divided by the size of one sub-identifier.
        return Value::Oid(OidVec(vb->val.objid, vb->val.objid + vb->val_len / sizeof(oid)));
    default:
        return v;
    }
}

// Uses the tag's number as the ASN.1 type for the 32-bit and octet cases, the same mapping
// FromVarBind relies on in reverse. An Integer is narrowed to long, and Counter64 is split back
// into its two 32-bit halves.
void SetValue(netsnmp_variable_list* vb, const Value& v)
{
    switch (v.tag) {
    case Tag::Integer: {
        const long l = long(v.integer);
        snmp_set_var_typed_value(vb, ASN_INTEGER, &l, sizeof l);
        break;
    }
    case Tag::Counter32:
    case Tag::Gauge32:
    case Tag::TimeTicks: {
        const u_long u = u_long(v.integer) & 0xFFFFFFFFul;
        snmp_set_var_typed_value(vb, u_char(v.tag), &u, sizeof u);
        break;
    }
    case Tag::Counter64: {
        counter64 c;
        c.high = u_long(std::uint64_t(v.integer) >> 32);
        c.low = u_long(std::uint64_t(v.integer) & 0xFFFFFFFFu);
        snmp_set_var_typed_value(vb, ASN_COUNTER64, &c, sizeof c);
        break;
    }
    case Tag::OctetString:
    case Tag::Opaque:
    case Tag::IpAddress:
        snmp_set_var_typed_value(vb, u_char(v.tag), v.bytes.data(), v.bytes.size());
        break;
    case Tag::ObjectId:
        snmp_set_var_typed_value(vb, ASN_OBJECT_ID, v.oid.data(), v.oid.size() * sizeof(oid));
        break;
    case Tag::Null:
        snmp_set_var_typed_value(vb, ASN_NULL, nullptr, 0);
        break;
    }
}

// The fault "wrong type": numbers become text, everything else a number.
Value WrongType(const Value& v)
{
    // For example Integer 42 becomes the OCTET STRING "42". An octet string "abc" becomes INTEGER
    // 3 (its length), an OID 1.3.6 also becomes 3, and a NULL becomes 0.
    switch (v.tag) {
    case Tag::Integer:
    case Tag::Counter32:
    case Tag::Gauge32:
    case Tag::TimeTicks:
    case Tag::Counter64:
        return Value::Octets(std::to_string(v.integer));
    default:
        return Value::Int(std::int64_t(v.bytes.size() + v.oid.size()));
    }
}

// A value of the request log: numbers and addresses as they print, octet strings in
// hexadecimal without blanks (an empty one as nothing).
std::string LogText(const Value& v)
{
    switch (v.tag) {
    case Tag::Integer:
    case Tag::Counter32:
    case Tag::Gauge32:
    case Tag::TimeTicks:
    case Tag::Counter64:
        return std::to_string(v.integer);
    case Tag::IpAddress: {
        std::string text;
        for (unsigned char c : v.bytes)
            text += (text.empty() ? "" : ".") + std::to_string(c);
        return text;
    }
    case Tag::OctetString:
    // For example the bytes 0x01 and 0xAB print as "01AB".
    case Tag::Opaque: {
        static const char digits[] = "0123456789ABCDEF";
        std::string text;
        for (unsigned char c : v.bytes) {
            text += digits[c >> 4];
            text += digits[c & 15];
        }
        return text;
    }
    case Tag::ObjectId:
        return OidText(v.oid);
    case Tag::Null:
        break;
    }
    return "null";
}

// The time is UTC in ISO 8601 form with a trailing "Z", which is 20 characters and fits the
// 32-byte buffer. gmtime_r fills a local struct instead of shared static storage.
std::string Timestamp()
{
    char text[32];
    const std::time_t now = std::time(nullptr);
    std::tm tm {};
    gmtime_r(&now, &tm);
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

} // namespace

// Only references are kept, so the store, rules, actions and live objects must outlive the
// handler.
StoreHandler::StoreHandler(ObjectMap& store, const ProfileRules& rules, const DeviceActions& actions,
                           const LiveObjects& live, std::string actionLog)
    : m_store(store), m_rules(rules), m_actions(actions), m_live(live), m_actionLog(std::move(actionLog))
{
}

// Every store and rule key is expected to have at least two sub-identifiers. The set removes
// duplicates, so all keys under 1.3 yield one registration named "trxsim-1.3". `this` travels in
// `myvoid`, so the handler must outlive the agent's loop. On a failure, arcs registered earlier
// stay registered.
bool StoreHandler::Register(std::string& error)
{
    // One registration per arc of two sub-identifiers: a registration at "1" alone is
    // silently ignored by the agent.
    std::set<OidVec> arcs;
    for (const auto& [key, value] : m_store)
        arcs.insert(OidVec(key.begin(), key.begin() + 2));
    for (const auto& [key, rule] : m_rules.Objects())
        arcs.insert(OidVec(key.begin(), key.begin() + 2));
    for (const OidVec& arc : arcs) {
        const std::string name = "trxsim-" + OidText(arc);
        netsnmp_handler_registration* reg = netsnmp_create_handler_registration(
            name.c_str(), &StoreHandler::Handle, arc.data(), arc.size(), HANDLER_CAN_RWRITE);
        if (!reg) {
            error = "cannot create the handler for " + OidText(arc);
            return false;
        }
        reg->handler->myvoid = this;
        if (netsnmp_register_handler(reg) != MIB_REGISTERED_OK) {
            error = "the agent refused the handler for " + OidText(arc);
            return false;
        }
    }
    return true;
}

// The request is logged before it is handled. Every mode other than GET and GETNEXT, including all
// the SET stages, goes to Set. The return is always NOERROR because errors are set on each
// request.
int StoreHandler::Handle(netsnmp_mib_handler* handler, netsnmp_handler_registration* reg,
                         netsnmp_agent_request_info* reqinfo, netsnmp_request_info* requests)
{
    auto* self = static_cast<StoreHandler*>(handler->myvoid);
    if (!self->m_requestLog.empty())
        self->LogRequest(reqinfo->mode, requests);
    switch (reqinfo->mode) {
    case MODE_GET:
        self->Get(reqinfo, requests);
        break;
    case MODE_GETNEXT:
        self->GetNext(reg, requests);
        break;
    default:
        self->Set(reqinfo->mode, reqinfo, requests);
        break;
    }
    return SNMP_ERR_NOERROR;
}

// Live values are rendered first, and the wrong-type fault then replaces that rendered value; only
// the first matching prefix counts.
void StoreHandler::Serve(netsnmp_variable_list* vb, const OidVec& key, const Value& stored) const
{
    const Value* v = &stored;
    Value rendered;
    if (stored.live != Live::None) {
        rendered = m_live.Render(stored);
        v = &rendered;
    }
    for (const OidVec& prefix : m_wrongType) {
        if (IsPrefix(prefix, key)) {
            rendered = WrongType(*v);
            v = &rendered;
            break;
        }
    }
    SetValue(vb, *v);
}

// Requests already processed by another handler are skipped. A stored NULL counts as absent. For
// the parent test, upper_bound finds the first key after the parent, and when that key starts with
// the parent, some sibling instance exists. For example, asking for column 10 row 99 while row 1
// is stored gives noSuchInstance.
void StoreHandler::Get(netsnmp_agent_request_info* reqinfo, netsnmp_request_info* requests) const
{
    for (netsnmp_request_info* r = requests; r; r = r->next) {
        if (r->processed)
            continue;
        netsnmp_variable_list* vb = r->requestvb;
        const auto it = m_store.find(NameOf(vb));
        if (it != m_store.end() && it->second.tag != Tag::Null) {
            Serve(vb, it->first, it->second);
            continue;
        }
        // noSuchInstance when the object is known (by a rule, or by a stored instance under
        // the requested OID's parent), else noSuchObject; SNMPv1 gets noSuchName for both.
        const OidVec name(vb->name, vb->name + vb->name_length);
        OidVec object;
        bool objectKnown = m_rules.ForInstance(name, object) != nullptr;
        if (!objectKnown && name.size() > 2) {
            const OidSpan parent(name.data(), name.size() - 1);
            const auto next = m_store.upper_bound(parent);
            objectKnown = next != m_store.end() && IsPrefix(parent, next->first);
        }
        netsnmp_set_request_error(reqinfo, r, objectKnown ? SNMP_NOSUCHINSTANCE : SNMP_NOSUCHOBJECT);
    }
}

// A name before this registration's root starts at the root. An inclusive request may return the
// name itself, and any other request starts strictly after it. Stored NULLs are stepped over. A
// key outside the root's subtree is left unanswered, so the agent moves on to the next
// registration. `range_end` is an exclusive upper bound.
void StoreHandler::GetNext(netsnmp_handler_registration* reg, netsnmp_request_info* requests) const
{
    const OidSpan root(reg->rootoid, reg->rootoid_len);
    const OidLess less;
    for (netsnmp_request_info* r = requests; r; r = r->next) {
        if (r->processed)
            continue;
        netsnmp_variable_list* vb = r->requestvb;
        const OidSpan name = NameOf(vb);
        auto it = less(name, root) ? m_store.lower_bound(root)
                  : r->inclusive   ? m_store.lower_bound(name)
                                   : m_store.upper_bound(name);
        while (it != m_store.end() && it->second.tag == Tag::Null)
            ++it;
        if (it == m_store.end() || !IsPrefix(root, it->first))
            continue;
        if (r->range_end && !less(it->first, OidSpan(r->range_end, r->range_end_len)))
            continue;
        // Left unanswered, the agent says endOfMibView (noSuchName for SNMPv1).
        if (!m_endOfView.empty() && !less(it->first, m_endOfView))
            continue;
        if (m_repeatOid) {
            // The fault: answer the requested OID again, with the next object's value.
            Serve(vb, it->first, it->second);
            continue;
        }
        // The name is set before the value, so the varbind carries the object that was found.
        snmp_set_var_objid(vb, it->first.data(), it->first.size());
        Serve(vb, it->first, it->second);
    }
}

void StoreHandler::Set(int mode, netsnmp_agent_request_info* reqinfo, netsnmp_request_info* requests)
{
    switch (mode) {
    // All varbinds are collected in request order so that `failure.index` maps back to the request
    // that caused the failure. Only that request gets the error status. The plan is attached to
    // the head of the list with a free function, so the agent deletes it.
    case MODE_SET_RESERVE1: {
        std::vector<SetVarBind> varbinds;
        std::vector<netsnmp_request_info*> order;
        for (netsnmp_request_info* r = requests; r; r = r->next) {
            varbinds.push_back({OidVec(r->requestvb->name, r->requestvb->name + r->requestvb->name_length),
                                FromVarBind(r->requestvb)});
            order.push_back(r);
        }
        auto* plan = new Plan;
        SetFailure failure;
        if (!SetPlanner(m_store, m_rules, m_actions).Build(varbinds, plan->plan, failure)) {
            delete plan;
            netsnmp_set_request_error(reqinfo, order[failure.index], failure.status);
            return;
        }
        AddCurrentVlanChanges(m_store, plan->plan, m_live.UpTimeTicks());
        netsnmp_request_add_list_data(requests, netsnmp_create_data_list(kPlanName, plan, [](void* p) {
                                          delete static_cast<Plan*>(p);
                                      }));
        return;
    }
    case MODE_SET_ACTION: {
        auto* plan = static_cast<Plan*>(netsnmp_request_get_list_data(requests, kPlanName));
        if (plan && !plan->applied) {
            // Only operations that write a value over an existing object pass through KeepRunning
            // before the plan is applied. ApplyOps returns the operations that UNDO later replays.
            for (StoreOp& op : plan->plan.ops) {
                const auto it = m_store.find(op.key);
                if (op.value && it != m_store.end())
                    m_live.KeepRunning(*op.value, it->second);
            }
            plan->undo = ApplyOps(m_store, plan->plan.ops);
            plan->applied = true;
        }
        return;
    }
    case MODE_SET_UNDO: {
        auto* plan = static_cast<Plan*>(netsnmp_request_get_list_data(requests, kPlanName));
        if (plan && plan->applied) {
            UndoOps(m_store, plan->undo);
            plan->applied = false;
        }
        return;
    }
    case MODE_SET_COMMIT: {
        auto* plan = static_cast<Plan*>(netsnmp_request_get_list_data(requests, kPlanName));
        // Records are written only at COMMIT, so a SET that fails or is undone leaves the action
        // log untouched.
        if (plan)
            Record(plan->plan.records);
        return;
    }
    default:
        return;   // RESERVE2 and FREE: nothing reserved beyond the plan, which the agent frees.
    }
}

// The request log file is opened in append mode for each logged request. For example, a SET of an
// octet string "AB" logs as "set OID=4142".
void StoreHandler::LogRequest(int mode, netsnmp_request_info* requests) const
{
    // A SET passes through several modes; it is logged once, as it arrived.
    const char* kind = mode == MODE_GET ? "get" : mode == MODE_GETNEXT ? "getnext" : mode == MODE_SET_RESERVE1 ? "set" : nullptr;
    if (!kind)
        return;
    std::string line = kind;
    for (netsnmp_request_info* r = requests; r; r = r->next) {
        const OidVec name(r->requestvb->name, r->requestvb->name + r->requestvb->name_length);
        line += ' ' + OidText(name);
        if (mode == MODE_SET_RESERVE1)
            line += '=' + LogText(FromVarBind(r->requestvb));
    }
    std::ofstream log(m_requestLog, std::ios::app);
    log << line << '\n';
}

// Each record is stamped with the current UTC time and appended to the action log, and it is also
// reported in the agent's log at info level. An empty list opens no file.
void StoreHandler::Record(const std::vector<std::string>& records) const
{
    if (records.empty())
        return;
    std::ofstream log(m_actionLog, std::ios::app);
    for (const std::string& line : records) {
        log << Timestamp() << ' ' << line << '\n';
        snmp_log(LOG_INFO, "trxsim: action %s\n", line.c_str());
    }
}

} // namespace trxsim
