/*
 * Runs the module without a window to snapshot, compare or restore a device's configuration. Parse
 * turns the arguments into a Request, and RunSnapshotCommandLine dispatches it to TakeSnapshot,
 * Compare or Restore. Each operation that talks to the device calls StartSession first and then
 * ReadDevice. Progress, plans and errors go to stderr; difference lines go to stdout, and the Exit
 * code tells success, remaining differences and failure apart.
 */
#include "SnapshotCommandLine.h"

#include "SnapshotPlaces.h"
#include "config/ConfigObjects.h"
#include "config/RestorePlan.h"
#include "config/SnapshotCompare.h"
#include "config/SnapshotReader.h"
#include "snmp/Session.h"
#include "snmp/SessionDefaults.h"
#include "startup/AgentConfiguration.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>
#include <exception>

namespace {

// Differences (1) lets a script tell "read fine but not equal" from a failure (2).
enum Exit { Success = 0, Differences = 1, Failure = 2 };

void Err(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    // Flushed so that progress lines appear while a long read is still running.
    std::fflush(stderr);
}

void Out(const QString& text)
{
    std::fprintf(stdout, "%s\n", text.toLocal8Bit().constData());
}

struct Request {
    QString operation;       // --snapshot, --compare, --restore
    QStringList files;
    bool yes = false;
    QStringList hostArguments;
};

bool Parse(const QStringList& arguments, Request& r, QString& error)
{
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--snapshot") || a == QLatin1String("--compare") || a == QLatin1String("--restore")) {
            if (!r.operation.isEmpty()) {
                error = QStringLiteral("%1 and %2 cannot be given together").arg(r.operation, a);
                return false;
            }
            r.operation = a;
            // A following switch is not taken as the file name, so "--snapshot --yes" is reported
            // as a missing file.
            if (i + 1 >= arguments.size() || arguments[i + 1].startsWith(QLatin1String("--"))) {
                error = QStringLiteral("%1 needs a file name").arg(a);
                return false;
            }
            r.files << arguments[++i];
            // A second snapshot to compare with instead of the device: an existing file
            // (an absolute path begins with "/" like the host's switches).
            if (a == QLatin1String("--compare") && i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1String("--"))
                && QFileInfo(arguments[i + 1]).isFile())
                r.files << arguments[++i];
        } else if (a == QLatin1String("--yes")) {
            r.yes = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            // Only the part before "=" is named, so "--port=161" is reported as "--port".
            error = QStringLiteral("unknown switch %1").arg(a.section(QLatin1Char('='), 0, 0));
            return false;
        } else {
            // Anything not starting with "--" is passed on to the host as a session argument.
            r.hostArguments << a;
        }
    }
    // The restore confirmation is checked before any session exists, so a refused restore never
    // reaches the device.
    if (r.operation == QLatin1String("--restore") && !r.yes) {
        error = QStringLiteral("--restore changes the device: give --yes to confirm (nothing was sent)");
        return false;
    }
    if (r.yes && r.operation != QLatin1String("--restore")) {
        error = QStringLiteral("--yes belongs to --restore");
        return false;
    }
    return true;
}

// The host's switches into SessionDefaults, as the module's start-up reads them.
bool StartSession(const QStringList& hostArguments, QString& error)
{
    // With no host arguments there is no device to address, so the session is never created.
    if (hostArguments.isEmpty()) {
        error = QStringLiteral("No parameter input");
        return false;
    }
    CreateSession(QString());
    SessionDefaults.Security.Version = 0;
    AgentConfiguration::LoadCatalogs(AgentConfiguration::CatalogDirectory());
    AgentParameters texts;
    AgentConfiguration::ProcessArguments(hostArguments, AgentConfiguration::ConfigDirectory(), texts);
    return true;
}

bool ReadDevice(Snapshot& snapshot, QString& error)
{
    SnapshotReader reader(SessionTarget(false), ConfigObjectSet::Device());
    QElapsedTimer shown;
    shown.start();
    // Reports the object count on stderr at most about once a second. The callback always returns
    // true.
    reader.Progress = [&shown](int objects) {
        if (shown.elapsed() >= 1000) {
            Err(QStringLiteral("reading the device: %1 objects").arg(objects));
            shown.restart();
        }
        return true;
    };
    QElapsedTimer t;
    t.start();
    if (!reader.Read(snapshot, error)) {
        // Prefixes the reader's message with the session's address and port, giving "address:port:
        // message".
        error = QStringLiteral("%1:%2: %3").arg(SessionDefaults.Device.Address).arg(SessionDefaults.Device.Port).arg(error);
        return false;
    }
    Err(QStringLiteral("read %1 objects in %2 requests (%3 ms); %4 tables or groups are empty or absent on the agent")
            .arg(snapshot.objects.size())
            .arg(reader.Requests())
            .arg(t.elapsed())
            .arg(snapshot.header.absentTables));
    return true;
}

int PrintDifferences(const std::vector<SnapshotDifference>& differences)
{
    for (const SnapshotDifference& d : differences)
        Out(SnapshotCompare::Line(d, ConfigObjectSet::Device()));
    Err(QStringLiteral("%1 differences").arg(differences.size()));
    // Every difference is printed before the exit code is chosen; an empty list gives Success.
    return differences.empty() ? Success : Differences;
}

int TakeSnapshot(const Request& r)
{
    QString error;
    Snapshot snapshot;
    // Short-circuits, so the device is read only after the session has started.
    if (!StartSession(r.hostArguments, error) || !ReadDevice(snapshot, error)) {
        Err(error);
        return Failure;
    }
    if (!SnapshotFile::Write(r.files.front(), snapshot, ConfigObjectSet::Device(), error)) {
        Err(error);
        return Failure;
    }
    Err(QStringLiteral("%1: snapshot written").arg(r.files.front()));
    return Success;
}

int Compare(const Request& r)
{
    QString error;
    Snapshot before;
    if (!SnapshotFile::Read(r.files.front(), before, error)) {
        Err(error);
        return Failure;
    }
    Snapshot after;
    // Two files are compared with each other without any session. Their models must match first.
    if (r.files.size() > 1) {
        if (!SnapshotFile::Read(r.files[1], after, error)
            || !SnapshotCompare::SameModel(before.header, after.header, r.files[0], r.files[1], error)) {
            Err(error);
            return Failure;
        }
    } else if (!StartSession(r.hostArguments, error)
               || !CheckSnapshotModel(SessionTarget(false), before.header, r.files.front(), error)
               || !ReadDevice(after, error)) {
        Err(error);
        return Failure;
    }
    return PrintDifferences(SnapshotCompare::Compare(before.objects, after.objects, ConfigObjectSet::Device()));
}

int Restore(const Request& r)
{
    QString error;
    Snapshot target;
    Snapshot current;
    if (!SnapshotFile::Read(r.files.front(), target, error) || !StartSession(r.hostArguments, error)
        || !CheckSnapshotModel(SessionTarget(false), target.header, r.files.front(), error) || !ReadDevice(current, error)) {
        Err(error);
        return Failure;
    }
    const ConfigObjectSet& set = ConfigObjectSet::Device();
    // The plan runs from the device's current objects to the snapshot's objects, and the steps are
    // listed on stderr before any is applied.
    const std::vector<RestoreStep> steps = RestorePlan::Plan(current.objects, target.objects, set);
    const RestorePlan::Summary s = RestorePlan::Summarize(steps);
    Err(QStringLiteral("plan: %1 objects to set, %2 rows to create, %3 rows to destroy").arg(s.objects).arg(s.creates).arg(s.destroys));
    for (const RestoreStep& step : steps)
        Err(QStringLiteral("  ") + step.what);
    // Only the apply step uses SessionTarget(true); every read goes through SessionTarget(false).
    const RestoreResult result = RestorePlan::Apply(SessionTarget(true), steps, set);
    if (!result.ok) {
        Err(result.error);
        return Failure;
    }
    Err(QStringLiteral("applied %1 steps; comparing again").arg(result.applied));
    Snapshot after;
    // Reads the device again and compares it with the target. Differences left after a successful
    // apply give exit code 1.
    if (!ReadDevice(after, error)) {
        Err(error);
        return Failure;
    }
    return PrintDifferences(SnapshotCompare::Compare(target.objects, after.objects, set));
}

} // namespace

bool IsSnapshotCommandLine(const QStringList& arguments)
{
    for (const QString& a : arguments) {
        // A bare "--yes" also selects this mode, so Parse rejects it with a message.
        if (a == QLatin1String("--snapshot") || a == QLatin1String("--compare") || a == QLatin1String("--restore")
            || a == QLatin1String("--yes"))
            return true;
    }
    return false;
}

int RunSnapshotCommandLine(const QStringList& arguments)
{
    Request r;
    QString error;
    if (!Parse(arguments, r, error)) {
        Err(error);
        return Failure;
    }
    // Runs only after parsing succeeds, so argument errors are reported before this setup.
    InstallSnapshotPlaces();
    try {
        if (r.operation == QLatin1String("--snapshot"))
            return TakeSnapshot(r);
        if (r.operation == QLatin1String("--compare"))
            return Compare(r);
        return Restore(r);
    } catch (const std::exception& e) {
        Err(QString::fromUtf8(e.what()));
        return Failure;
    }
}
