#pragma once

#include "snmp/SnmpVb.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The adapter over net-snmp. This header is free of net-snmp types: the request engine
// talks to the agent only through it. Results are the SNMP library's result codes of the
// error catalogs (0, agent error status 1 to 18, -5 time-out, 1401.. USM, -1402.. message
// processing, -1..-23 library), ready for LookupError.

// Where and as whom one operation goes.
struct SnmpTarget {
    QString Address;             // IPv4/IPv6 address or DNS name
    std::uint16_t Port = 161;
    int Version = 0;             // 0 SNMPv1, 1 SNMPv2c, 3 SNMPv3
    QByteArray Community;        // v1/v2c: the read or the write community, per operation
    int SecurityModel = 3;       // v3
    int SecurityLevel = 1;       // 1 noAuthNoPriv, 2 authNoPriv, 3 authPriv
    QByteArray SecurityName;
    int AuthProtocol = 1;        // 1 none, 2 HMAC-MD5, 3 HMAC-SHA
    QByteArray AuthPassword;
    int PrivProtocol = 1;        // 1 none, 2 DES
    QByteArray PrivPassword;
    QByteArray ContextName;
    QByteArray ContextEngineID;  // empty: the agent's own
    int TimeoutCs = 100;         // hundredths of a second per try
    int Retries = 1;
    int MaxRepetitions = 10;     // GetBulk only (SNMPv2c and v3); non-repeaters are always 0
};

enum class SnmpPduKind { Get, GetNext, Set, GetBulk };

struct SnmpResponse {
    int Result = 0;              // library result code, 0 = success
    int ErrorIndex = 0;
    std::vector<SnmpVb> Vbs;     // as the agent returned them (empty when nothing came)
    QString PeerAddress;
    std::uint16_t PeerPort = 0;
};

// Called on the GUI thread from the event loop, never inside a send and never nested in
// another completion.
using SnmpCompletion = std::function<void(SnmpResponse&)>;

class SnmpEngine {
public:
    // Initialises net-snmp once (no configuration or MIB files read, nothing persistent
    // written, log routed to Qt's). False when the library cannot be set up.
    // Creates the private directory net-snmp is pointed at; false when that fails.
    static bool Prepare();
    static bool Initialize();
    // The local SNMPv3 engine's ID and boot count; only before Initialize.
    static void SetLocalEngine(const QByteArray& engineId, unsigned long boots);
    static bool IsInitialized();

    // The address must be an IP address or a resolvable name, else KvException -509.
    // Blocks until the answer or the time-out; other requests' completions do not run.
    static int SendSync(const SnmpTarget& target, SnmpPduKind kind, const std::vector<SnmpVb>& vbs,
                        SnmpResponse& response);
    // 0 when the request went out (its completion follows exactly once), else the result
    // code of the refusal (no completion then). Raises -509 like SendSync.
    static int SendAsync(const SnmpTarget& target, SnmpPduKind kind, const std::vector<SnmpVb>& vbs,
                         SnmpCompletion completion);

    // The pump: while stopped, answers and time-outs wait in the sockets.
    static void StartPump();
    static void StopPump();
    static bool PumpRunning();

    // True while a completion runs (completions are never nested).
    static bool InCompletion();

    // Requests sent and not yet completed (for tests and the idle check).
    static int Outstanding();
    // The longest time since the last reset that a request waited: from the send to its
    // completion, or through a synchronous send. For the tests of time-outs and faults.
    static std::int64_t LongestWaitMs();
    static void ResetLongestWait();
    // How far the longest request since that reset went past its own time-out x (retries +
    // 1), counting requests still waiting; zero or less when every one kept within it.
    static std::int64_t LongestOverrunMs();

    // The local engine's boots as net-snmp holds them (SNMPv3 engine).
    static unsigned long LocalEngineBoots();
};

// Maps what net-snmp reports (its SNMPERR_ codes: time-out, send failure, the report PDUs
// of SNMPv3) to the library result codes. Unknown codes give -1 ("Operation failed").
int MapEngineError(int netsnmpError);

struct EngineErrorRow {
    int netsnmpError;
    int resultCode;
    const char* what;
};
// The whole mapping, one row per case, for tests and documentation.
const std::vector<EngineErrorRow>& EngineErrorTable();
