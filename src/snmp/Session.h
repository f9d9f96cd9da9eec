#pragma once

#include <QByteArray>
#include <QString>

// The global SNMP session: net-snmp set up once for the whole process, the SNMPv3 engine
// of the module with its boot counter, and the event pump.
//
// Boot-counter file "KvSNMP_PP_BootCounter": a text file of our own, one line per engine,
//     <engine ID as upper-case hex> <boots in decimal>
// for example "4B76534E4D505F50505F4170706C69636174696F6E 2". Blank lines and lines that
// begin with "#" are ignored. The file is rewritten as a whole (through a temporary file,
// so a crash never leaves half a file); lines of other engines are kept.

// The 21 octets of "KvSNMP_PP_Application".
QByteArray LocalEngineId();

// The directory, a backslash unless it is empty or ends with one, and the file name.
QString BootCounterFileName(const QString& directory);

// Reads the boots stored for the engine (0 when the file or its line does not exist),
// adds one and stores the result, which it returns. Raises -507 when the file exists but
// cannot be read or holds a line that is not of the format above, -508 when it cannot be
// written; the message is the catalog line and, on a second line, the file's full path.
unsigned long IncrementBootCounter(const QString& fileName, const QByteArray& engineId);

// Creates the global session (once per process; later calls count the boots again),
// resets SessionDefaults and starts the event pump. Raises -506, -507 or -508.
void CreateSession(const QString& directory);
bool SessionCreated();

// The event pump. It lets net-snmp read answers as soon as they arrive and handles
// retransmissions and time-outs on timers armed from the library's own schedule, so it
// costs nothing while no request is outstanding. Stopped, answers wait in the sockets.
class TSnmpEventProcessor {
public:
    void Start();
    void Stop();
    bool IsRunning() const;
};

extern TSnmpEventProcessor SnmpEventProcessor;
