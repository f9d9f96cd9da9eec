// Configuration snapshot of trxsim beside net-snmp's tools walking the same subtrees (each
// writable column of a table and each writable scalar, one tool process per subtree, as a
// hand-made backup script runs them): snmpbulkwalk and snmpwalk over SNMPv2c, and the same
// against a device with real latency (trxsim --delay-ms 1). Also the time per
// max-repetitions, from which the reader's default was chosen, and the memory a snapshot
// takes per object. Prints "key: value" lines; times are seconds (medians).
//
//   bench/snapshot [repetitions]      default 3
#include "support/BenchSupport.h"
#include "config/ConfigObjects.h"
#include "config/SnapshotReader.h"
#include "snmp/SessionDefaults.h"
#include "support/SimFixture.h"
#include "support/TestSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <vector>

namespace {

void Print(const char* key, double value)
{
    std::printf("%s: %.3f\n", key, value);
    std::fflush(stdout);
}

QStringList Subtrees()
{
    QStringList out;
    for (const ConfigColumn& c : ConfigObjectSet::Device().Columns())
        out << c.oid;
    return out;
}

// Seconds for one snapshot; -1 on an error. objects and requests of the last run.
double Snapshot1(int maxRepetitions, std::size_t& objects, int& requests)
{
    SnapshotReader reader(SessionTarget(false), ConfigObjectSet::Device());
    reader.MaxRepetitions = maxRepetitions;
    Snapshot s;
    QString error;
    QElapsedTimer t;
    t.start();
    if (!reader.Read(s, error)) {
        std::fprintf(stderr, "snapshot: %s\n", qPrintable(error));
        return -1;
    }
    objects = s.objects.size();
    requests = reader.Requests();
    return t.nsecsElapsed() / 1e9;
}

// Seconds for the tool over every subtree; the objects it printed.
double Tool(const SimProcess& sim, const QString& tool, const QStringList& subtrees, int& lines)
{
    lines = 0;
    QElapsedTimer t;
    t.start();
    for (const QString& oid : subtrees) {
        const SnmpToolResult r = sim.Tool(tool, {"-v2c", "-c", "public", "-On", "-Oq"}, {oid}, 60000);
        if (!r.finished) {
            std::fprintf(stderr, "%s %s did not finish\n", qPrintable(tool), qPrintable(oid));
            return -1;
        }
        for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            lines += line.startsWith(QLatin1Char('.')) ? 1 : 0;
    }
    return t.nsecsElapsed() / 1e9;
}

bool Measure(const char* prefix, const SimProcess& sim, int repetitions, bool sweep)
{
    SessionDefaults.Device.Address = sim.Address();
    SessionDefaults.Device.Port = sim.Port();
    SessionDefaults.Security.Version = 1;
    SessionDefaults.Security.SecurityModel = 2;
    SessionDefaults.Security.ReadCommunity = QStringLiteral("public");
    SessionDefaults.Timeout = 300;
    const std::string p(prefix);
    std::size_t objects = 0;
    int requests = 0;
    if (sweep) {
        for (const int r : {5, 10, 20, 40, 80}) {
            std::vector<double> times;
            for (int i = 0; i < repetitions; ++i)
                times.push_back(Snapshot1(r, objects, requests));
            Print((p + "snapshot_seconds_maxrep_" + std::to_string(r)).c_str(), Bench::Median(times));
            std::printf("%srequests_maxrep_%d: %d\n", prefix, r, requests);
        }
    }
    std::vector<double> ours, bulk, walk;
    int bulkLines = 0, walkLines = 0;
    const QStringList subtrees = Subtrees();
    for (int i = 0; i < repetitions; ++i) {
        ours.push_back(Snapshot1(SnapshotReader::kDefaultMaxRepetitions, objects, requests));
        bulk.push_back(Tool(sim, QStringLiteral("snmpbulkwalk"), subtrees, bulkLines));
        walk.push_back(Tool(sim, QStringLiteral("snmpwalk"), subtrees, walkLines));
    }
    if (std::count(ours.begin(), ours.end(), -1.0) || std::count(bulk.begin(), bulk.end(), -1.0))
        return false;
    std::printf("%sobjects: %zu\n%srequests: %d\n%ssubtrees: %lld\n%stool_objects: %d\n", prefix, objects, prefix, requests,
                prefix, qlonglong(subtrees.size()), prefix, bulkLines);
    Print((p + "snapshot_seconds").c_str(), Bench::Median(ours));
    Print((p + "snmpbulkwalk_seconds").c_str(), Bench::Median(bulk));
    Print((p + "snmpwalk_seconds").c_str(), Bench::Median(walk));
    Print((p + "snapshot_vs_snmpbulkwalk").c_str(), Bench::Median(ours) / Bench::Median(bulk));
    Print((p + "snapshot_vs_snmpwalk").c_str(), Bench::Median(ours) / Bench::Median(walk));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    EnsureTestSession();

    SimProcess sim;
    if (!sim.Start()) {
        std::fprintf(stderr, "trxsim: %s\n", qPrintable(sim.Error()));
        return 2;
    }
    std::printf("repetitions: %d\nmax_repetitions: %d\n", repetitions, SnapshotReader::kDefaultMaxRepetitions);

    // Memory: the heap a snapshot holds, per object.
    {
        SessionDefaults.Device.Address = sim.Address();
        SessionDefaults.Device.Port = sim.Port();
        SessionDefaults.Security.Version = 1;
        SessionDefaults.Security.ReadCommunity = QStringLiteral("public");
        SnapshotReader warm(SessionTarget(false), ConfigObjectSet::Device());
        Snapshot s;
        QString error;
        warm.Read(s, error);   // the object set and the engine's session are made here
        s = Snapshot();
        malloc_trim(0);
        const std::size_t before = mallinfo2().uordblks;
        SnapshotReader reader(SessionTarget(false), ConfigObjectSet::Device());
        if (!reader.Read(s, error))
            return 2;
        const std::size_t after = mallinfo2().uordblks;
        std::printf("memory_bytes: %zu\nmemory_bytes_per_object: %.1f\n", after - before,
                    double(after - before) / double(std::max<std::size_t>(1, s.objects.size())));
    }

    bool ok = Measure("v2c_", sim, repetitions, true);
    SimProcess slow({.extraArgs = {"--delay-ms", "1"}});
    if (!slow.Start()) {
        std::fprintf(stderr, "trxsim --delay-ms 1: %s\n", qPrintable(slow.Error()));
        return 2;
    }
    ok = Measure("delay1_", slow, repetitions, false) && ok;
    return ok ? 0 : 2;
}
