// The adapter over net-snmp's single-session API and the event pump that drives it.
//
// Per target (address, port, version, credentials) there is one net-snmp session for
// asynchronous requests, with a socket notifier and a precise timer, and one for
// synchronous requests, driven by a private select loop. Both sessions send through the
// same callback, so both report every outcome the same way; the synchronous one never
// runs another request's completion because it only ever reads its own socket.
//
// Completions reach the application on the GUI thread after net-snmp has returned (at the
// end of the pump's turn, or through a queued call when they arise elsewhere): never
// inside a send or a read of net-snmp, never nested in another completion.
#include "Engine.h"

#include "EngineErrors.h"
#include "SnmpOid.h"
#include "platform/Application.h"
#include "platform/Catalogs.h"

#include <QLoggingCategory>
#include <QMetaObject>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/select.h>
#include <tuple>
#include <unordered_map>

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
#include <net-snmp/library/snmpusm.h>

Q_LOGGING_CATEGORY(lcSnmpEngine, "trx.snmp.engine", QtWarningMsg)

namespace {

constexpr char kAppName[] = "kvsnmp";
constexpr int kKvInvalidAddress = 9;  // KvSnmpCatalog line: "Invalid IP Address or DNS name!"
constexpr std::int64_t kFastAnswerUs = 1000;  // agents answering faster are waited for,
constexpr long kAnswerWaitNs = 2000000;       // this long at most for one answer,
constexpr std::int64_t kTurnUs = 8000;        // and the pump stays no longer in one turn

class Channel;

// The user's key from a password (hashed with the session's authentication protocol, as
// USM makes both keys); false when the library refuses it.
bool LocalizableKey(const netsnmp_session& s, const QByteArray& password, u_char* key, size_t* length)
{
    return generate_Ku(s.securityAuthProto, u_int(s.securityAuthProtoLen),
                       reinterpret_cast<const u_char*>(password.constData()), size_t(password.size()), key,
                       length)
        == SNMPERR_SUCCESS;
}

// One request in flight. The magic pointer handed to net-snmp is its id, never an
// address: a late callback for a finished request finds nothing instead of freed memory.
struct Pending {
    Channel* channel = nullptr;
    SnmpCompletion completion;
    SnmpResponse* syncResult = nullptr;  // synchronous: where the result goes
    bool* syncDone = nullptr;
    bool probe = false;                  // an SNMPv3 engine discovery
    std::int64_t sentMs = 0;             // when the caller handed it over
    std::int64_t budgetMs = 0;           // time-out x (retries + 1)
};

struct EngineState {
    bool initialized = false;
    bool pumpRunning = false;
    bool inPump = false;
    bool delivering = false;
    bool deliveryScheduled = false;
    std::uint64_t nextId = 0;
    std::unordered_map<std::uint64_t, Pending> pending;
    std::deque<std::pair<std::uint64_t, SnmpResponse>> ready;  // completed, not yet delivered
    std::map<std::tuple<QString, quint16, int, bool, QByteArray, int, int, QByteArray, int, QByteArray>,
             std::unique_ptr<Channel>>
        channels;
    // The credentials each USM user (engine ID, name) was last registered with.
    std::map<std::pair<QByteArray, QByteArray>, QByteArray> usmUsers;
    QObject* context = nullptr;
    std::int64_t longestWaitMs = 0;
    std::int64_t longestOverrunMs = 0;   // past the request's own time-out and retries
};

// Kept until the process ends: sessions and notifiers are not torn down after Qt is.
EngineState& State()
{
    static EngineState* state = new EngineState;
    return *state;
}

// The directory net-snmp may touch instead of the user's; removed at exit.
std::unique_ptr<QTemporaryDir>& PrivateDir()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

// What a request may take at most: every try runs to its time-out.
std::int64_t BudgetMs(const SnmpTarget& target)
{
    return std::int64_t(target.TimeoutCs) * 10 * (std::max(target.Retries, 0) + 1);
}

void NoteWait(std::int64_t waitedMs, std::int64_t budgetMs)
{
    EngineState& st = State();
    st.longestWaitMs = std::max(st.longestWaitMs, waitedMs);
    st.longestOverrunMs = std::max(st.longestOverrunMs, waitedMs - budgetMs);
}

void ScheduleDelivery();
void Deliver();
void Complete(std::uint64_t id, SnmpResponse response);

std::int64_t NowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t NowMs()
{
    return NowUs() / 1000;
}

// ---------------------------------------------------------------------------------
// Conversions between our bindings and net-snmp's.

bool ToOidArray(const QString& text, oid* out, size_t& length)
{
    SubIds ids;
    if (!ParseOid(text, ids) || ids.empty() || ids.size() > MAX_OID_LEN)
        return false;
    for (std::size_t i = 0; i < ids.size(); ++i)
        out[i] = ids[i];
    length = ids.size();
    return true;
}

QString FromOidArray(const oid* ids, std::size_t length)
{
    std::vector<std::uint32_t> v(length);
    for (std::size_t i = 0; i < length; ++i)
        v[i] = std::uint32_t(ids[i]);
    return OidToText(v);
}

SnmpVb FromVariable(const netsnmp_variable_list* var)
{
    SnmpVb vb;
    vb.Oid = FromOidArray(var->name, var->name_length);
    vb.Type = std::uint8_t(var->type);
    switch (var->type) {
    case ASN_INTEGER:
        if (var->val.integer)
            vb.Number = std::uint64_t(std::int64_t(std::int32_t(*var->val.integer)));
        break;
    case ASN_COUNTER:
    case ASN_GAUGE:
    case ASN_TIMETICKS:
    case ASN_UINTEGER:
        if (var->val.integer)
            vb.Number = std::uint32_t(*var->val.integer);
        break;
    case ASN_COUNTER64:
        if (var->val.counter64)
            vb.Number = (std::uint64_t(std::uint32_t(var->val.counter64->high)) << 32)
                      | std::uint32_t(var->val.counter64->low);
        break;
    case ASN_OCTET_STR:
    case ASN_OPAQUE:
    case ASN_IPADDRESS:
    case ASN_NSAP:
        if (var->val.string)
            vb.Octets = QByteArray(reinterpret_cast<const char*>(var->val.string), qsizetype(var->val_len));
        break;
    case ASN_OBJECT_ID:
        if (var->val.objid)
            vb.ObjectId = FromOidArray(var->val.objid, var->val_len / sizeof(oid));
        break;
    default:
        break;  // NULL, the exceptions, and types we do not show: no value
    }
    return vb;
}

// Adds one binding; false when its OID or value cannot be put on the wire.
bool AddVariable(netsnmp_pdu* pdu, const SnmpVb& vb)
{
    oid name[MAX_OID_LEN];
    size_t nameLength = 0;
    if (!ToOidArray(vb.Oid, name, nameLength))
        return false;
    switch (vb.Type) {
    case WireType::Integer: {
        long v = vb.Int32();
        return snmp_pdu_add_variable(pdu, name, nameLength, ASN_INTEGER, &v, sizeof v);
    }
    case WireType::Counter32:
    case WireType::Gauge32:
    case WireType::TimeTicks:
    case WireType::UInteger32: {
        u_long v = vb.UInt32();
        return snmp_pdu_add_variable(pdu, name, nameLength, vb.Type, &v, sizeof v);
    }
    case WireType::Counter64: {
        counter64 v;
        v.high = u_long(vb.Number >> 32);
        v.low = u_long(vb.Number & 0xFFFFFFFFu);
        return snmp_pdu_add_variable(pdu, name, nameLength, ASN_COUNTER64, &v, sizeof v);
    }
    case WireType::OctetString:
    case WireType::Opaque:
    case WireType::IpAddress:
    case WireType::NsapAddress:
        if (vb.Type == WireType::IpAddress && vb.Octets.size() != 4)
            return false;
        return snmp_pdu_add_variable(pdu, name, nameLength, vb.Type,
                                     reinterpret_cast<const u_char*>(vb.Octets.constData()),
                                     size_t(vb.Octets.size()));
    case WireType::ObjectId: {
        oid value[MAX_OID_LEN];
        size_t valueLength = 0;
        if (!ToOidArray(vb.ObjectId, value, valueLength))
            return false;
        return snmp_pdu_add_variable(pdu, name, nameLength, ASN_OBJECT_ID, value, valueLength * sizeof(oid));
    }
    default:
        return snmp_pdu_add_variable(pdu, name, nameLength, ASN_NULL, nullptr, 0);
    }
}

char* DupBytes(const QByteArray& bytes)
{
    char* p = static_cast<char*>(malloc(size_t(bytes.size()) + 1));
    if (p) {
        memcpy(p, bytes.constData(), size_t(bytes.size()));
        p[bytes.size()] = '\0';
    }
    return p;
}

// A context engine ID given as hex digits (optionally after "0x") is taken as those
// octets, anything else as the text's own octets.
QByteArray ContextEngineOctets(const QByteArray& text)
{
    QByteArray digits = text.trimmed();
    if (digits.startsWith("0x") || digits.startsWith("0X"))
        digits = digits.mid(2);
    const bool hex = !digits.isEmpty() && digits.size() % 2 == 0
        && std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(uchar(c)); });
    return hex ? QByteArray::fromHex(digits) : text;
}

// Builds the PDU; 0 or an outcome of the error table.
int BuildPdu(const SnmpTarget& target, SnmpPduKind kind, const std::vector<SnmpVb>& vbs, netsnmp_pdu*& out)
{
    const int command = kind == SnmpPduKind::Get ? SNMP_MSG_GET
                      : kind == SnmpPduKind::GetNext ? SNMP_MSG_GETNEXT
                      : kind == SnmpPduKind::GetBulk ? SNMP_MSG_GETBULK
                                                     : SNMP_MSG_SET;
    if (command == SNMP_MSG_GETBULK && target.Version == 0)
        return SNMPERR_V1_IN_V2;
    netsnmp_pdu* pdu = snmp_pdu_create(command);
    if (!pdu)
        return SNMPERR_GENERR;
    if (command == SNMP_MSG_GETBULK) {
        // net-snmp keeps them in the error fields of the PDU.
        pdu->non_repeaters = 0;
        pdu->max_repetitions = std::max(1, target.MaxRepetitions);
    }
    if (target.Version == 3) {
        pdu->securityLevel = target.SecurityLevel;
        if (!target.ContextName.isEmpty()) {
            pdu->contextName = DupBytes(target.ContextName);
            pdu->contextNameLen = size_t(target.ContextName.size());
        }
        const QByteArray engine = ContextEngineOctets(target.ContextEngineID);
        if (!engine.isEmpty()) {
            pdu->contextEngineID = reinterpret_cast<u_char*>(DupBytes(engine));
            pdu->contextEngineIDLen = size_t(engine.size());
        }
    } else {
        // The community travels with each PDU, so read and write share one session.
        pdu->community = reinterpret_cast<u_char*>(DupBytes(target.Community));
        pdu->community_len = size_t(target.Community.size());
    }
    for (const SnmpVb& vb : vbs) {
        if (!AddVariable(pdu, vb)) {
            snmp_free_pdu(pdu);
            return kEngineBadOid;
        }
    }
    out = pdu;
    return 0;
}

// ---------------------------------------------------------------------------------
// Address resolution: only numeric addresses reach net-snmp, so that a name is resolved
// once and a text like "tcp:host" or "unix:/path" can never choose another transport.

struct ResolvedAddress {
    QByteArray numeric;  // as inet_ntop writes it
    bool ipv6 = false;
};

bool ResolveAddress(const QString& text, ResolvedAddress& address)
{
    const QByteArray t = text.trimmed().toLatin1();
    if (t.isEmpty() || text.trimmed().size() != t.size())
        return false;
    char buffer[INET6_ADDRSTRLEN] = {};
    in6_addr v6{};
    in_addr v4{};
    if (inet_pton(AF_INET, t.constData(), &v4) == 1) {
        address.numeric = inet_ntop(AF_INET, &v4, buffer, sizeof buffer);
        return true;
    }
    if (inet_pton(AF_INET6, t.constData(), &v6) == 1) {
        address.numeric = inet_ntop(AF_INET6, &v6, buffer, sizeof buffer);
        address.ipv6 = true;
        return true;
    }
    // Host names only: letters, digits, '-', '.'.
    for (const char c : t) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.')
            return false;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* result = nullptr;
    if (getaddrinfo(t.constData(), nullptr, &hints, &result) != 0 || !result)
        return false;
    bool found = false;
    for (int pass = 0; pass < 2 && !found; ++pass) {  // IPv4 first
        for (addrinfo* ai = result; ai && !found; ai = ai->ai_next) {
            if (pass == 0 && ai->ai_family == AF_INET) {
                address.numeric = inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(ai->ai_addr)->sin_addr,
                                            buffer, sizeof buffer);
                found = true;
            } else if (pass == 1 && ai->ai_family == AF_INET6) {
                address.numeric = inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(ai->ai_addr)->sin6_addr,
                                            buffer, sizeof buffer);
                address.ipv6 = true;
                found = true;
            }
        }
    }
    freeaddrinfo(result);
    return found;
}

// ---------------------------------------------------------------------------------

int AsyncCallback(int operation, netsnmp_session* session, int, netsnmp_pdu* pdu, void* magic);

class Channel {
public:
    Channel(const SnmpTarget& target, bool sync) : m_sync(sync), m_version(target.Version)
    {
        m_credentials = target.SecurityName + '\0' + QByteArray::number(target.SecurityLevel) + '\0'
            + QByteArray::number(target.AuthProtocol) + '\0' + target.AuthPassword + '\0'
            + QByteArray::number(target.PrivProtocol) + '\0' + target.PrivPassword;
    }

    ~Channel()
    {
        m_notifier.reset();
        m_timer.reset();
        if (m_sessp)
            snmp_sess_close(m_sessp);
    }

    // 0 or an outcome of the error table.
    int Open(const SnmpTarget& target, const ResolvedAddress& address)
    {
        m_peerAddress = QString::fromLatin1(address.numeric);
        m_peerPort = target.Port;
        const QByteArray peer = address.ipv6 ? "udp6:[" + address.numeric + "]:" + QByteArray::number(target.Port)
                                             : "udp:" + address.numeric + ":" + QByteArray::number(target.Port);

        netsnmp_session s;
        snmp_sess_init(&s);
        s.peername = const_cast<char*>(peer.constData());
        s.version = target.Version == 0 ? SNMP_VERSION_1 : target.Version == 1 ? SNMP_VERSION_2c : SNMP_VERSION_3;
        s.retries = target.Retries;
        s.timeout = long(target.TimeoutCs) * 10000L;
        QByteArray name = target.SecurityName;
        if (target.Version == 3) {
            s.securityModel = SNMP_SEC_MODEL_USM;
            s.securityName = name.data();
            s.securityNameLen = size_t(name.size());
            s.securityLevel = target.SecurityLevel;
            // Discovery runs as our own asynchronous probe, never blocking inside a send.
            s.flags |= SNMP_FLAGS_DONT_PROBE;
            if (target.SecurityLevel >= SNMP_SEC_LEVEL_AUTHNOPRIV) {
                if (target.AuthProtocol == 2) {
                    s.securityAuthProto = usmHMACMD5AuthProtocol;
                    s.securityAuthProtoLen = USM_AUTH_PROTO_MD5_LEN;
                } else {
                    s.securityAuthProto = usmHMACSHA1AuthProtocol;
                    s.securityAuthProtoLen = USM_AUTH_PROTO_SHA_LEN;
                }
                s.securityAuthKeyLen = USM_AUTH_KU_LEN;
                if (!LocalizableKey(s, target.AuthPassword, s.securityAuthKey, &s.securityAuthKeyLen))
                    return kEngineAuthKeyFailure;
            }
            if (target.SecurityLevel >= SNMP_SEC_LEVEL_AUTHPRIV) {
                s.securityPrivProto = usmDESPrivProtocol;
                s.securityPrivProtoLen = USM_PRIV_PROTO_DES_LEN;
                s.securityPrivKeyLen = USM_PRIV_KU_LEN;
                if (!LocalizableKey(s, target.PrivPassword, s.securityPrivKey, &s.securityPrivKeyLen))
                    return kEnginePrivKeyFailure;
            }
        } else {
            // Each PDU carries its own community; this one is never sent.
            static u_char none[] = "";
            s.community = none;
            s.community_len = 0;
        }
        m_sessp = snmp_sess_open(&s);
        if (!m_sessp)
            return s.s_snmp_errno ? s.s_snmp_errno : SNMPERR_GENERR;
        netsnmp_transport* transport = snmp_sess_transport(m_sessp);
        m_fd = transport ? transport->sock : -1;
        if (!m_sync && m_fd >= 0) {
            m_notifier = std::make_unique<QSocketNotifier>(qintptr(m_fd), QSocketNotifier::Read);
            QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                             [this] { OnReadable(); });
            m_notifier->setEnabled(State().pumpRunning);
            m_timer = std::make_unique<QTimer>();
            m_timer->setSingleShot(true);
            m_timer->setTimerType(Qt::PreciseTimer);
            QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] { OnTimer(); });
        }
        return 0;
    }

    netsnmp_session* Session() const { return snmp_sess_session(m_sessp); }
    bool IsV3() const { return m_version == 3; }
    bool Discovered() const { return !IsV3() || Session()->securityEngineIDLen > 0; }

    // Sends a PDU that is ready to go; the PDU belongs to net-snmp afterwards, also on
    // failure. 0 or an outcome of the error table.
    int Send(std::uint64_t id, netsnmp_pdu* pdu, const SnmpTarget& target)
    {
        netsnmp_session* s = Session();
        s->timeout = long(target.TimeoutCs) * 10000L;
        s->retries = target.Retries;
        if (IsV3())
            RegisterUser();
        s->s_snmp_errno = 0;
        m_sentUs = NowUs();
        if (snmp_sess_async_send(m_sessp, pdu, AsyncCallback, reinterpret_cast<void*>(std::uintptr_t(id))) == 0) {
            const int error = s->s_snmp_errno ? s->s_snmp_errno : SNMPERR_GENERR;
            snmp_free_pdu(pdu);
            return error;
        }
        // This request expires after its time-out; a timer due before that needs nothing.
        if (m_timer && !(m_timer->isActive() && m_due <= NowMs() + target.TimeoutCs * 10))
            Rearm();
        return 0;
    }

    // The probe of engine discovery: an empty-user get, answered by a report that tells
    // the agent's engine ID.
    netsnmp_pdu* ProbePdu()
    {
        if (!usm_get_user(nullptr, 0, const_cast<char*>(""))) {
            auto* user = static_cast<usmUser*>(calloc(1, sizeof(usmUser)));
            user->name = strdup("");
            user->secName = strdup("");
            user->authProtocolLen = USM_AUTH_PROTO_NOAUTH_LEN;
            user->authProtocol = snmp_duplicate_objid(usmNoAuthProtocol, user->authProtocolLen);
            user->privProtocolLen = USM_PRIV_PROTO_NOPRIV_LEN;
            user->privProtocol = snmp_duplicate_objid(usmNoPrivProtocol, user->privProtocolLen);
            user->userStatus = RS_ACTIVE;
            user->userStorageType = ST_READONLY;
            usm_add_user(user);
        }
        netsnmp_pdu* pdu = snmp_pdu_create(SNMP_MSG_GET);
        pdu->version = SNMP_VERSION_3;
        pdu->securityName = strdup("");
        pdu->securityNameLen = 0;
        pdu->securityLevel = SNMP_SEC_LEVEL_NOAUTH;
        pdu->securityModel = SNMP_SEC_MODEL_USM;
        return pdu;
    }

    // Takes the engine ID from the probe's report when the library did not.
    void LearnEngineId(const netsnmp_pdu* report)
    {
        netsnmp_session* s = Session();
        if (s->securityEngineIDLen == 0 && report && report->securityEngineIDLen > 0) {
            s->securityEngineID = static_cast<u_char*>(netsnmp_memdup(report->securityEngineID, report->securityEngineIDLen));
            s->securityEngineIDLen = report->securityEngineIDLen;
        }
        if (s->contextEngineIDLen == 0 && s->securityEngineIDLen > 0) {
            s->contextEngineID = static_cast<u_char*>(netsnmp_memdup(s->securityEngineID, s->securityEngineIDLen));
            s->contextEngineIDLen = s->securityEngineIDLen;
        }
    }

    // The USM user of (engine ID, name) gets this channel's keys unless it has them
    // already: net-snmp keeps one user per process, so a changed password counts at once.
    void RegisterUser()
    {
        netsnmp_session* s = Session();
        if (s->securityEngineIDLen == 0)
            return;
        const QByteArray engine(reinterpret_cast<const char*>(s->securityEngineID), qsizetype(s->securityEngineIDLen));
        const QByteArray name(s->securityName, qsizetype(s->securityNameLen));
        QByteArray& registered = State().usmUsers[{engine, name}];
        if (registered == m_credentials && (s->flags & SNMP_FLAGS_USER_CREATED))
            return;
        if (registered != m_credentials) {
            if (usmUser* user = usm_get_user(s->securityEngineID, s->securityEngineIDLen, s->securityName)) {
                usm_remove_user(user);
                usm_free_user(user);
            }
        }
        s->flags &= ~SNMP_FLAGS_USER_CREATED;
        create_user_from_session(s);
        registered = m_credentials;
    }

    // Sends what waited for discovery, or fails it with the discovery's result.
    void DiscoveryFinished(int result)
    {
        m_discovering = false;
        auto waiting = std::move(m_waiting);
        m_waiting.clear();
        for (auto& [id, pdu, target] : waiting) {
            if (!State().pending.count(id)) {
                snmp_free_pdu(pdu);
                continue;
            }
            int error = result;
            if (Discovered()) {
                error = Send(id, pdu, target);
                if (error)
                    error = MapEngineError(error);
            } else {
                snmp_free_pdu(pdu);
            }
            if (error) {
                SnmpResponse r;
                r.Result = error;
                Complete(id, std::move(r));
            }
        }
    }

    // Asynchronous send: 0 when it is on its way (or waits for discovery).
    int SendAsync(std::uint64_t id, netsnmp_pdu* pdu, const SnmpTarget& target)
    {
        if (Discovered())
            return Send(id, pdu, target);
        m_waiting.push_back({id, pdu, target});
        if (!m_discovering) {
            m_discovering = true;
            const std::uint64_t probeId = ++State().nextId;
            Pending probe;
            probe.channel = this;
            probe.probe = true;
            State().pending.emplace(probeId, std::move(probe));
            const int error = Send(probeId, ProbePdu(), target);
            if (error) {
                // This request is refused by the caller; nothing else was waiting.
                State().pending.erase(probeId);
                snmp_free_pdu(m_waiting.back().pdu);
                m_waiting.pop_back();
                m_discovering = false;
                return error;
            }
        }
        return 0;
    }

    // Synchronous round trip on this (synchronous) channel's own socket.
    int RoundTrip(std::uint64_t id, netsnmp_pdu* pdu, const SnmpTarget& target, bool& done)
    {
        const int error = Send(id, pdu, target);
        if (error)
            return error;
        while (!done) {
            fd_set fds;
            int numfds = 0;
            timeval tv{};
            if (!SelectInfo(fds, numfds, tv))
                return SNMPERR_GENERR;  // nothing outstanding, yet no answer: never wait forever
            const int count = select(numfds, &fds, nullptr, nullptr, &tv);
            if (count > 0)
                snmp_sess_read(m_sessp, &fds);
            else if (count == 0)
                snmp_sess_timeout(m_sessp);
            else if (errno != EINTR)
                return SNMPERR_GENERR;
        }
        return 0;
    }

    // Arms the timer for net-snmp's next retransmission or time-out. A timer that is due
    // no later stays as it is: restarting it for every request of a walk costs more than
    // the one early expiry, which finds nothing to do and arms for the rest.
    void Rearm()
    {
        if (!m_timer || !State().pumpRunning)
            return;
        fd_set fds;
        int numfds = 0;
        timeval tv{};
        if (!SelectInfo(fds, numfds, tv))
            return;  // nothing outstanding; an armed timer fires once and stops
        const std::int64_t ms = std::min<std::int64_t>(std::int64_t(tv.tv_sec) * 1000 + (tv.tv_usec + 999) / 1000,
                                                       24LL * 3600 * 1000);
        const std::int64_t due = NowMs() + ms;
        if (m_timer->isActive() && m_due <= due)
            return;
        m_due = due;
        m_timer->start(int(ms));
    }

    void OnReadable()
    {
        EngineState& st = State();
        if (st.inPump || !st.pumpRunning)
            return;
        // A walk sends its next request from the completion of the previous one. When this
        // agent answers within a millisecond, the pump waits here for that answer instead
        // of going round the event loop for every row (which costs a walk a tenth of its
        // speed on a busy machine). The turn stays shorter than half a frame, so painting
        // and input are never held up noticeably; a slower agent is never waited for.
        const std::int64_t start = NowUs();
        timespec wait{0, 0};
        for (int reads = 0; reads < 256; ++reads) {
            // The socket blocks, so each read is asked for first (a notifier can be stale
            // when something else read in between).
            pollfd p{m_fd, POLLIN, 0};
            if (ppoll(&p, 1, &wait, nullptr) <= 0 || !(p.revents & (POLLIN | POLLERR)))
                break;
            // net-snmp reads one datagram per call; a burst is taken in this loop, not one
            // datagram per turn of the event loop.
            st.inPump = true;
            fd_set fds;
            FD_ZERO(&fds);
            FD_SET(m_fd, &fds);
            snmp_sess_read(m_sessp, &fds);
            NoteAnswer();
            st.inPump = false;
            // Outside net-snmp now: what completed is delivered at once. No re-arming:
            // answers only shorten what is outstanding, and the armed timer is due no
            // later than anything left.
            if (!st.ready.empty())
                Deliver();
            if (st.inPump || !st.pumpRunning)
                break;
            if (!AwaitingAnswer()) {
                // Nothing more to come (a walk has ended): an idle pump has no timer either.
                if (m_timer)
                    m_timer->stop();
                break;
            }
            const bool fast = m_roundTripUs >= 0 && m_roundTripUs <= kFastAnswerUs && NowUs() - start <= kTurnUs;
            wait = timespec{0, fast ? kAnswerWaitNs : 0};
        }
    }

    // Whether net-snmp waits for an answer on this session.
    bool AwaitingAnswer() const
    {
        fd_set fds;
        int numfds = 0;
        timeval tv{};
        return SelectInfo(fds, numfds, tv);
    }

    // This session's socket and its next time-out as net-snmp sees them; false when no
    // answer is outstanding (nothing to wait for).
    bool SelectInfo(fd_set& fds, int& numfds, timeval& tv) const
    {
        FD_ZERO(&fds);
        numfds = 0;
        tv = timeval{};
        int block = 1;
        snmp_sess_select_info_flags(m_sessp, &numfds, &fds, &tv, &block, NETSNMP_SELECT_NOALARMS);
        return !block;
    }

    // How fast this agent can answer, from the last send to the next answer: follows a
    // faster answer at once and a slower one only slowly, so that the moments when this
    // process or the agent waits for a processor do not count as the agent's speed.
    void NoteAnswer()
    {
        if (m_sentUs == 0)
            return;
        const std::int64_t sample = NowUs() - m_sentUs;
        if (m_roundTripUs < 0 || sample < m_roundTripUs)
            m_roundTripUs = sample;
        else
            m_roundTripUs += (sample - m_roundTripUs) / 32;
        m_sentUs = 0;
    }

    void OnTimer()
    {
        EngineState& st = State();
        if (st.inPump || !st.pumpRunning)
            return;
        st.inPump = true;
        snmp_sess_timeout(m_sessp);
        st.inPump = false;
        Rearm();
        if (!st.ready.empty())
            Deliver();
    }

    void SetPumpEnabled(bool enabled)
    {
        if (m_notifier)
            m_notifier->setEnabled(enabled);
        if (enabled) {
            OnReadable();  // what arrived while stopped
        } else if (m_timer) {
            m_timer->stop();
        }
    }

    const QString& PeerAddress() const { return m_peerAddress; }
    quint16 PeerPort() const { return m_peerPort; }

private:
    struct Waiting {
        std::uint64_t id;
        netsnmp_pdu* pdu;
        SnmpTarget target;
    };

    bool m_sync;
    int m_version;
    QByteArray m_credentials;
    void* m_sessp = nullptr;
    int m_fd = -1;
    QString m_peerAddress;
    quint16 m_peerPort = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::unique_ptr<QTimer> m_timer;
    std::int64_t m_due = 0;  // when m_timer fires
    std::int64_t m_sentUs = 0;
    std::int64_t m_roundTripUs = -1;
    bool m_discovering = false;
    std::vector<Waiting> m_waiting;
};

// ---------------------------------------------------------------------------------

// The result of a terminal callback operation; resends and connection events are none.
bool ResultOf(int operation, netsnmp_session* session, netsnmp_pdu* pdu, SnmpResponse& r)
{
    switch (operation) {
    case NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE:
        if (!pdu)
            return false;
        if (pdu->command == SNMP_MSG_REPORT) {
            r.Result = MapEngineError(snmpv3_get_report_type(pdu));
        } else {
            r.Result = int(pdu->errstat);
            r.ErrorIndex = int(pdu->errindex);
            for (netsnmp_variable_list* v = pdu->variables; v; v = v->next_variable)
                r.Vbs.push_back(FromVariable(v));
        }
        return true;
    case NETSNMP_CALLBACK_OP_TIMED_OUT:
        r.Result = MapEngineError(SNMPERR_TIMEOUT);
        return true;
    case NETSNMP_CALLBACK_OP_SEND_FAILED:
        r.Result = MapEngineError(session && session->s_snmp_errno ? session->s_snmp_errno : SNMPERR_BAD_SENDTO);
        return true;
    case NETSNMP_CALLBACK_OP_SEC_ERROR:
        if (pdu && pdu->command == SNMP_MSG_REPORT)
            r.Result = MapEngineError(snmpv3_get_report_type(pdu));
        else
            r.Result = MapEngineError(session && session->s_snmp_errno ? session->s_snmp_errno : SNMPERR_GENERR);
        return true;
    default:
        return false;
    }
}

int AsyncCallback(int operation, netsnmp_session* session, int, netsnmp_pdu* pdu, void* magic)
{
    const auto id = std::uint64_t(reinterpret_cast<std::uintptr_t>(magic));
    EngineState& st = State();
    const auto it = st.pending.find(id);
    if (it == st.pending.end())
        return 1;  // finished already (a security error comes before its report)
    SnmpResponse r;
    if (!ResultOf(operation, session, pdu, r))
        return 1;
    Channel* channel = it->second.channel;
    if (channel && !channel->Discovered() && pdu && pdu->command == SNMP_MSG_REPORT)
        channel->LearnEngineId(pdu);
    if (it->second.probe) {
        st.pending.erase(it);
        const int result = r.Result;
        // Continue outside net-snmp's read: the waiting PDUs are sent from the event loop.
        QMetaObject::invokeMethod(st.context, [channel, result] { channel->DiscoveryFinished(result); },
                                  Qt::QueuedConnection);
        return 1;
    }
    Complete(id, std::move(r));
    return 1;
}

void Complete(std::uint64_t id, SnmpResponse response)
{
    EngineState& st = State();
    const auto it = st.pending.find(id);
    if (it == st.pending.end())
        return;
    Pending& p = it->second;
    response.PeerAddress = p.channel ? p.channel->PeerAddress() : QString();
    response.PeerPort = p.channel ? p.channel->PeerPort() : 0;
    if (p.syncDone) {
        *p.syncResult = std::move(response);
        *p.syncDone = true;
        st.pending.erase(it);
        return;
    }
    st.ready.emplace_back(id, std::move(response));
    // Inside the pump the delivery follows when net-snmp returns; elsewhere (a send that
    // failed after discovery) it waits for the event loop.
    if (!st.inPump)
        ScheduleDelivery();
}

void Deliver()
{
    EngineState& st = State();
    st.deliveryScheduled = false;
    if (st.delivering)
        return;  // the running delivery loop below takes it
    st.delivering = true;
    while (!st.ready.empty()) {
        auto [id, response] = std::move(st.ready.front());
        st.ready.pop_front();
        const auto it = st.pending.find(id);
        if (it == st.pending.end())
            continue;
        SnmpCompletion completion = std::move(it->second.completion);
        NoteWait(NowMs() - it->second.sentMs, it->second.budgetMs);
        st.pending.erase(it);
        // An init-capture: clang before 16 cannot capture a structured binding itself.
        if (completion)
            RunGuarded([&completion, &r = response] { completion(r); });
    }
    st.delivering = false;
}

void ScheduleDelivery()
{
    EngineState& st = State();
    if (st.deliveryScheduled)
        return;
    st.deliveryScheduled = true;
    QMetaObject::invokeMethod(st.context, [] { Deliver(); }, Qt::QueuedConnection);
}

int LogCallback(int, int, void* serverArg, void*)
{
    const auto* message = static_cast<const snmp_log_message*>(serverArg);
    if (!message || !message->msg)
        return 0;
    const QByteArray text = QByteArray(message->msg).trimmed();
    if (message->priority <= LOG_ERR)
        qCWarning(lcSnmpEngine) << text.constData();
    else
        qCDebug(lcSnmpEngine) << text.constData();
    return 0;
}

// 0, or an outcome of the table for a v3 target the engine cannot serve.
int CheckSecurity(const SnmpTarget& t)
{
    if (t.Version != 0 && t.Version != 1 && t.Version != 3)
        return kEngineBadVersion;
    if (t.Version != 3)
        return 0;
    if (t.SecurityModel != 3)
        return kEngineUnsupportedModel;
    if (t.SecurityLevel < 1 || t.SecurityLevel > 3)
        return kEngineUnsupportedLevel;
    if (t.SecurityLevel >= 2 && t.AuthProtocol != 2 && t.AuthProtocol != 3)
        return kEngineUnsupportedAuth;
    if (t.SecurityLevel == 3 && t.PrivProtocol != 2)
        return kEngineUnsupportedPriv;
    return 0;
}

// The channel for the target, opened on first use. Raises -509 for an address that is
// neither an IP address nor a resolvable name; other failures give an outcome.
Channel* ChannelFor(const SnmpTarget& t, bool sync, int& error)
{
    error = 0;
    EngineState& st = State();
    const bool v3 = t.Version == 3;
    auto key = std::make_tuple(t.Address, quint16(t.Port), t.Version, sync, v3 ? t.SecurityName : QByteArray(),
                               v3 ? t.SecurityLevel : 0, v3 ? t.AuthProtocol : 0,
                               v3 ? t.AuthPassword : QByteArray(), v3 ? t.PrivProtocol : 0,
                               v3 ? t.PrivPassword : QByteArray());
    const auto it = st.channels.find(key);
    if (it != st.channels.end())
        return it->second.get();
    ResolvedAddress address;
    if (!ResolveAddress(t.Address, address))
        RaiseKvError(kKvInvalidAddress);
    auto channel = std::make_unique<Channel>(t, sync);
    error = channel->Open(t, address);
    if (error)
        return nullptr;
    Channel* raw = channel.get();
    st.channels.emplace(std::move(key), std::move(channel));
    return raw;
}

} // namespace

bool SnmpEngine::Prepare()
{
    if (!PrivateDir())
        PrivateDir() = std::make_unique<QTemporaryDir>();
    return PrivateDir()->isValid();
}

bool SnmpEngine::Initialize()
{
    EngineState& st = State();
    if (st.initialized)
        return true;
    if (!Prepare())
        return false;
    const QByteArray dir = PrivateDir()->path().toLocal8Bit();

    snmp_disable_stderrlog();
    snmp_enable_calllog();
    snmp_register_callback(SNMP_CALLBACK_LIBRARY, SNMP_CALLBACK_LOGGING, LogCallback, nullptr);

    qputenv("MIBS", "");
    netsnmp_set_mib_directory("");
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_LOAD_HOST_FILES, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_ALARM_DONT_USE_SIG, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_PERSIST_STATE, 1);
    set_persistent_directory(dir.constData());
    set_configuration_directory(dir.constData());
    init_snmp(kAppName);

    st.context = new QObject;
    st.initialized = true;
    return true;
}

bool SnmpEngine::IsInitialized()
{
    return State().initialized;
}

void SnmpEngine::SetLocalEngine(const QByteArray& engineId, unsigned long boots)
{
    // Read by init_snmp: the exact engine ID, and the boots it continues from (net-snmp
    // adds one to the stored count when the stored engine ID is its own).
    const QByteArray hex = engineId.toHex();
    for (QByteArray line : {"exactEngineID 0x" + hex, "oldEngineID 0x" + hex,
                            "engineBoots " + QByteArray::number(qulonglong(boots > 0 ? boots - 1 : 0))})
        netsnmp_config_remember(line.data());
}

unsigned long SnmpEngine::LocalEngineBoots()
{
    return State().initialized ? snmpv3_local_snmpEngineBoots() : 0;
}

int SnmpEngine::SendSync(const SnmpTarget& target, SnmpPduKind kind, const std::vector<SnmpVb>& vbs,
                         SnmpResponse& response)
{
    struct SyncWait {
        std::int64_t start = NowMs();
        std::int64_t budget = 0;
        ~SyncWait() { NoteWait(NowMs() - start, budget); }
    } noteWait;
    noteWait.budget = BudgetMs(target);
    response = SnmpResponse();
    if (!Initialize()) {
        response.Result = -1;
        return response.Result;
    }
    if (const int bad = CheckSecurity(target)) {
        response.Result = MapEngineError(bad);
        return response.Result;
    }
    int error = 0;
    Channel* channel = ChannelFor(target, true, error);
    if (!channel) {
        response.Result = MapEngineError(error);
        return response.Result;
    }
    EngineState& st = State();
    if (!channel->Discovered()) {
        // Discovery, synchronously like the request itself.
        noteWait.budget += BudgetMs(target);
        bool done = false;
        SnmpResponse probeResult;
        const std::uint64_t probeId = ++st.nextId;
        Pending probe;
        probe.channel = channel;
        probe.syncResult = &probeResult;
        probe.syncDone = &done;
        st.pending.emplace(probeId, std::move(probe));
        error = channel->RoundTrip(probeId, channel->ProbePdu(), target, done);
        st.pending.erase(probeId);
        if (!channel->Discovered()) {
            response.Result = error ? MapEngineError(error) : (probeResult.Result ? probeResult.Result : -1);
            if (response.Result == MapEngineError(SNMPERR_UNKNOWN_ENG_ID))
                response.Result = -1;
            return response.Result;
        }
    }
    netsnmp_pdu* pdu = nullptr;
    error = BuildPdu(target, kind, vbs, pdu);
    if (error) {
        response.Result = MapEngineError(error);
        return response.Result;
    }
    bool done = false;
    const std::uint64_t id = ++st.nextId;
    Pending p;
    p.channel = channel;
    p.syncResult = &response;
    p.syncDone = &done;
    st.pending.emplace(id, std::move(p));
    error = channel->RoundTrip(id, pdu, target, done);
    st.pending.erase(id);
    if (!done)
        response.Result = MapEngineError(error ? error : SNMPERR_GENERR);
    return response.Result;
}

int SnmpEngine::SendAsync(const SnmpTarget& target, SnmpPduKind kind, const std::vector<SnmpVb>& vbs,
                          SnmpCompletion completion)
{
    if (!Initialize())
        return -1;
    if (const int bad = CheckSecurity(target))
        return MapEngineError(bad);
    int error = 0;
    Channel* channel = ChannelFor(target, false, error);
    if (!channel)
        return MapEngineError(error);
    netsnmp_pdu* pdu = nullptr;
    error = BuildPdu(target, kind, vbs, pdu);
    if (error)
        return MapEngineError(error);
    EngineState& st = State();
    const std::uint64_t id = ++st.nextId;
    Pending p;
    p.channel = channel;
    p.completion = std::move(completion);
    p.sentMs = NowMs();
    p.budgetMs = BudgetMs(target);
    st.pending.emplace(id, std::move(p));
    error = channel->SendAsync(id, pdu, target);
    if (error) {
        // Refused: the caller reports it; a result the callback may have left inside the
        // send is dropped with the pending record.
        st.pending.erase(id);
        return MapEngineError(error);
    }
    return 0;
}

void SnmpEngine::StartPump()
{
    EngineState& st = State();
    if (st.pumpRunning)
        return;
    st.pumpRunning = true;
    for (auto& [key, channel] : st.channels)
        channel->SetPumpEnabled(true);
}

void SnmpEngine::StopPump()
{
    EngineState& st = State();
    st.pumpRunning = false;
    for (auto& [key, channel] : st.channels)
        channel->SetPumpEnabled(false);
}

bool SnmpEngine::PumpRunning()
{
    return State().pumpRunning;
}

int SnmpEngine::Outstanding()
{
    return int(State().pending.size());
}

bool SnmpEngine::InCompletion()
{
    return State().delivering;
}

std::int64_t SnmpEngine::LongestWaitMs()
{
    return State().longestWaitMs;
}

void SnmpEngine::ResetLongestWait()
{
    State().longestWaitMs = 0;
    State().longestOverrunMs = 0;
}

std::int64_t SnmpEngine::LongestOverrunMs()
{
    const EngineState& st = State();
    std::int64_t longest = st.longestOverrunMs;
    const std::int64_t now = NowMs();
    for (const auto& [id, p] : st.pending) {
        if (p.sentMs > 0)   // synchronous sends are noted when they return
            longest = std::max(longest, now - p.sentMs - p.budgetMs);
    }
    return longest;
}
