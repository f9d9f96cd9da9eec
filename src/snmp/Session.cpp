/*
 * Sets up the process-wide SNMP session. CreateSession prepares the engine, increments the
 * persistent boot counter of the local engine ID, hands that count to the engine only when the
 * engine is not yet initialized, then resets the session defaults and starts the event pump. The
 * counter lives in a text file of lines of a hex engine ID and a decimal count; the whole file is
 * read, lines of other engines are kept, and the file is replaced in one step through QSaveFile.
 * Failures raise KvException with codes derived from catalog lines.
 */
#include "Session.h"

#include "Engine.h"
#include "SessionDefaults.h"
#include "platform/Catalogs.h"
#include "platform/KvException.h"
#include "platform/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <cctype>
#include <vector>

namespace {

enum KvLine { CannotCreateSession = 6, CannotLoadBoots = 7, CannotSaveBoots = 8 };

// snmpEngineBoots stops at 2^31 - 1.
constexpr unsigned long kMaxBoots = 2147483647UL;

struct BootLine {
    QByteArray engineHex;
    unsigned long boots = 0;
};

bool ParseBootLine(const QByteArray& line, BootLine& out)
{
    // simplified collapses runs of blanks, so "ABCD   3" splits into exactly two fields, while a
    // third field rejects the line.
    const QList<QByteArray> fields = line.simplified().split(' ');
    // The engine ID must be a non-empty, even count of hex digits, two digits per octet.
    if (fields.size() != 2 || fields[0].isEmpty() || fields[0].size() % 2 != 0)
        return false;
    for (const char c : fields[0]) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    }
    bool ok = false;
    const qulonglong boots = fields[1].toULongLong(&ok);
    // A count above the snmpEngineBoots ceiling marks the line as malformed rather than being
    // clamped.
    if (!ok || boots > kMaxBoots)
        return false;
    // Stored in upper case so it compares equal to ownHex whatever case the file used.
    out.engineHex = fields[0].toUpper();
    out.boots = static_cast<unsigned long>(boots);
    return true;
}

// The catalog line, and on a line of its own the file, so that the user knows which file
// to repair or make writable (the working directory is not always where one expects).
[[noreturn]] void RaiseBootsError(int line, const QString& fileName)
{
    throw KvException(KvSnmpCatalog.Line(line) + QLatin1Char('\n') + QFileInfo(fileName).absoluteFilePath(), -500 - line);
}

} // namespace

TSnmpEventProcessor SnmpEventProcessor;

QByteArray LocalEngineId()
{
    return QByteArrayLiteral("KvSNMP_PP_Application");
}

QString BootCounterFileName(const QString& directory)
{
    QString name = directory;
    if (!name.isEmpty() && !name.endsWith(QLatin1Char('\\')))
        name += QLatin1Char('\\');
    return name + QStringLiteral("KvSNMP_PP_BootCounter");
}

unsigned long IncrementBootCounter(const QString& fileName, const QByteArray& engineId)
{
    const QByteArray ownHex = engineId.toHex().toUpper();
    std::vector<BootLine> lines;
    unsigned long boots = 0;
    if (QFileInfo::exists(fileName)) {
        QFile file(fileName);
        // A path that names a directory is treated like a file that cannot be read.
        if (QFileInfo(fileName).isDir() || !file.open(QIODevice::ReadOnly))
            RaiseBootsError(CannotLoadBoots, fileName);
        while (!file.atEnd()) {
            // A line longer than the limit arrives in pieces, each parsed as a line of its own.
            const QByteArray raw = file.readLine(4096);
            const QByteArray line = raw.trimmed();
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            BootLine entry;
            if (!ParseBootLine(line, entry))
                RaiseBootsError(CannotLoadBoots, fileName);
            // If the engine's line appears twice, the later count wins, and neither copy is kept
            // among the other lines, so the rewrite holds it once.
            if (entry.engineHex == ownHex)
                boots = entry.boots;
            else
                lines.push_back(entry);
        }
        // A read error partway through is raised, rather than taken as a short file whose lost
        // lines the rewrite would drop.
        if (file.error() != QFileDevice::NoError)
            RaiseBootsError(CannotLoadBoots, fileName);
    }
    // The counter sticks at the ceiling instead of wrapping: a stored 2147483647 stays 2147483647.
    if (boots < kMaxBoots)
        ++boots;
    // The own line goes last, after the other engines in file order; comments and blank lines are
    // not written back.
    lines.push_back({ownHex, boots});

    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file as it was.
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly))
        RaiseBootsError(CannotSaveBoots, fileName);
    for (const BootLine& entry : lines)
        out.write(entry.engineHex + ' ' + QByteArray::number(qulonglong(entry.boots)) + '\n');
    if (!out.commit())
        RaiseBootsError(CannotSaveBoots, fileName);
    return boots;
}

void CreateSession(const QString& directory)
{
    if (!SnmpEngine::Prepare())
        RaiseKvError(CannotCreateSession);
    // The counter is incremented on every call, even when the engine already exists.
    const unsigned long boots = IncrementBootCounter(NativePath(BootCounterFileName(directory)), LocalEngineId());
    // Only the first successful initialization hands the engine ID and boots to the engine; later
    // calls leave them as set then.
    if (!SnmpEngine::IsInitialized()) {
        SnmpEngine::SetLocalEngine(LocalEngineId(), boots);
        if (!SnmpEngine::Initialize())
            RaiseKvError(CannotCreateSession);
    }
    // Runs on every call, so changes made to SessionDefaults since the last call are discarded.
    ResetSessionDefaults();
    SnmpEventProcessor.Start();
}

bool SessionCreated()
{
    return SnmpEngine::IsInitialized();
}

void TSnmpEventProcessor::Start()
{
    SnmpEngine::StartPump();
}

void TSnmpEventProcessor::Stop()
{
    SnmpEngine::StopPump();
}

bool TSnmpEventProcessor::IsRunning() const
{
    return SnmpEngine::PumpRunning();
}
