// Table walk rates of the request engine against trxsim, beside net-snmp's own tools on
// the same table: 2,000 rows of 5 columns, SNMPv2c and SNMPv3 authPriv; and the generic
// view window walking it into its list (SNMPv2c). Prints "key: value" lines; rates are
// rows per second, ratios are rate divided by rate (medians over the repetitions).
//
//   bench/walk [repetitions]      each figure is the median of that many runs (default 7)
#include "support/BenchSupport.h"
#include "snmp/Engine.h"
#include "snmp/KvSNMPRequest.h"
#include "snmp/Session.h"
#include "support/SimFixture.h"
#include "support/TestSession.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "platform/ListView.h"
#include "platform/StatusBar.h"
#include "views/ConfigFormUnit.h"
#include "views/ListViewPanel.h"
#include "views/MsgPanel.h"
#include "views/SNMPListViewPanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int kRows = 2000;
constexpr char kTableOid[] = "1.3.6.1.4.1.32473.99.10.1";
const char* const kMibDir = TRX_SOURCE_DIR "/bench";

const UISnmpVar kBenchTable[] = {
    {"1.3.6.1.4.1.32473.99.10.1.1.1", "Index", Syntax::Integer, Access::Index | Access::Read},
    {"1.3.6.1.4.1.32473.99.10.1.1.2", "Name", Syntax::DisplayString, Access::Read},
    {"1.3.6.1.4.1.32473.99.10.1.1.3", "Count", Syntax::Counter32, Access::Read},
    {"1.3.6.1.4.1.32473.99.10.1.1.4", "Address", Syntax::IpAddress, Access::Read},
    {"1.3.6.1.4.1.32473.99.10.1.1.5", "Uptime", Syntax::TimeTicks, Access::Read},
    {nullptr, nullptr, 0, 0},
};

bool WriteData(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    for (int c = 1; c <= 5; ++c) {
        for (int r = 1; r <= kRows; ++r) {
            QByteArray value;
            switch (c) {
            case 1: value = "2|" + QByteArray::number(r); break;
            case 2: value = "4|port-" + QByteArray::number(r); break;
            case 3: value = "65|" + QByteArray::number(r * 1000); break;
            case 4: value = "64|10.0." + QByteArray::number(r / 256) + "." + QByteArray::number(r % 256); break;
            default: value = "67|" + QByteArray::number(r * 100); break;
            }
            f.write(kTableOid + QByteArray(".1.") + QByteArray::number(c) + "." + QByteArray::number(r) + "|" + value + "\n");
        }
    }
    return true;
}

void UseVersion(KvSNMPRequest& r, bool v3)
{
    if (!v3)
        return;
    r.Security.Version = 3;
    r.Security.SecurityModel = 3;
    r.Security.SecurityName = QString::fromLatin1(SimUsers::Md5Des.name);
    r.Security.SecurityLevel = 3;
    r.Security.AuthProtocol = 2;
    r.Security.AuthPassword = QString::fromLatin1(SimUsers::Md5Des.authPassword);
    r.Security.PrivProtocol = 2;
    r.Security.PrivPassword = QString::fromLatin1(SimUsers::Md5Des.privPassword);
}

// Seconds for one synchronous walk; -1 when it did not read every row.
double SyncWalk(bool v3)
{
    KvSNMPRequest r;
    UseVersion(r, v3);
    r.Vars.Assign(KvSNMPVarList(kBenchTable, ListKind::Table, 1));
    QElapsedTimer t;
    t.start();
    int rows = 0;
    bool more = false;
    for (bool ok = r.Read(true, more); ok && more; ok = r.Read(false, more))
        ++rows;
    const double s = t.nsecsElapsed() / 1e9;
    return rows == kRows ? s : -1;
}

// Seconds for one asynchronous walk inside the Qt event loop.
double AsyncWalk(bool v3)
{
    KvSNMPRequest r;
    UseVersion(r, v3);
    r.Vars.Assign(KvSNMPVarList(kBenchTable, ListKind::Table, 1));
    return Bench::AsyncWalkSeconds(r, kRows, 120000);
}

double ProcessCpuSeconds();

// Seconds for the view window to walk the table into its list: a list view shown
// offscreen, from pressing Refresh until the walk has ended (the status line says so);
// -1 when it did not show every row. The window's first read runs before, untimed.
double ViewWalk(double& cpuSeconds)
{
    TConfigForm form;
    auto* binding = new KvSNMPRequest2Edits(&form);
    binding->request.Vars.Assign(KvSNMPVarList(kBenchTable, ListKind::Table, 1));
    TSNMPListViewPanel* panel = form.SetListView(binding);
    QEventLoop loop;
    QObject::connect(panel->StatusTarget(), &QStatusBar::messageChanged, &loop, [&loop](const QString& text) {
        if (text.startsWith(QLatin1String("Get: ")))
            loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    form.show();
    limit.start(120000);
    loop.exec();
    // A status line equal to the last one (same second) would not be announced.
    panel->MsgPanel()->statusBar()->SetSimpleText(QString());
    QElapsedTimer t;
    t.start();
    const double cpuBefore = ProcessCpuSeconds();
    limit.start(120000);
    panel->RefreshClick();
    loop.exec();
    const double s = t.nsecsElapsed() / 1e9;
    cpuSeconds = ProcessCpuSeconds() - cpuBefore;
    const bool complete = panel->MsgPanel()->Text().startsWith(QLatin1String("Get: Ok!"))
                          && panel->ListViewPanel()->listView()->ItemCount() == kRows;
    form.close();
    return complete ? s : -1;
}

QStringList ToolSecurity(bool v3)
{
    if (!v3)
        return {QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("public")};
    const SimV3User& u = SimUsers::Md5Des;
    return {QStringLiteral("-v3"), QStringLiteral("-u"), QString::fromLatin1(u.name), QStringLiteral("-l"),
            QStringLiteral("authPriv"), QStringLiteral("-a"), QStringLiteral("MD5"), QStringLiteral("-A"),
            QString::fromLatin1(u.authPassword), QStringLiteral("-x"), QStringLiteral("DES"), QStringLiteral("-X"),
            QString::fromLatin1(u.privPassword)};
}

// Seconds for one run of a tool; -1 when it failed or printed fewer lines than expected.
double ToolRun(const SimProcess& sim, const QString& tool, const QStringList& options, const QStringList& args,
               int expectedLines)
{
    QElapsedTimer t;
    t.start();
    const SnmpToolResult result = sim.Tool(tool, options, args, 120000);
    const double s = t.nsecsElapsed() / 1e9;
    if (!result.Ok()) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(tool), qPrintable(result.err));
        return -1;
    }
    const int lines = int(result.out.count(QLatin1Char('\n')));
    if (lines < expectedLines) {
        std::fprintf(stderr, "%s printed %d lines, expected %d\n", qPrintable(tool), lines, expectedLines);
        return -1;
    }
    return s;
}

double ProcessCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + ts.tv_nsec / 1e9;
}

void Print(const char* key, double value)
{
    std::printf("%s: %.3f\n", key, value);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("bench.snmprec"));
    if (!WriteData(data)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(data));
        return 1;
    }
    SimProcess::Options options;
    options.dataFiles = {data};
    options.users = {SimUsers::Md5Des.Switch()};
    SimProcess sim(options);
    if (!sim.Start()) {
        std::fprintf(stderr, "trxsim: %s\n", qPrintable(sim.Error()));
        return 1;
    }
    Bench::UseSimOverV2c(sim);

    std::printf("rows: %d\ncolumns: 5\nrepetitions: %d\n", kRows, repetitions);
    const QStringList mib = {QStringLiteral("-M"), QString::fromLatin1(kMibDir), QStringLiteral("-m"),
                             QStringLiteral("TRX-BENCH-MIB")};
    double worstAsyncVsSync = 1e9, worstSyncVsTable = 1e9, worstAsyncVsTable = 1e9;
    double worstSyncVsWalk = 1e9, worstAsyncVsWalk = 1e9;
    bool complete = true;
    for (const bool v3 : {false, true}) {
        const std::string prefix = v3 ? "v3_authpriv_" : "v2c_";
        const std::function<double()> methods[] = {
            [&] { return SyncWalk(v3); },
            [&] { return AsyncWalk(v3); },
            [&] {
                return ToolRun(sim, QStringLiteral("snmptable"),
                               mib + ToolSecurity(v3) + QStringList{QStringLiteral("-Cb"), QStringLiteral("-CB"),
                                                                     QStringLiteral("-Cf"), QStringLiteral(",")},
                               {QStringLiteral("TRX-BENCH-MIB::benchTable")}, kRows);
            },
            [&] {
                return ToolRun(sim, QStringLiteral("snmpwalk"), ToolSecurity(v3) + QStringList{QStringLiteral("-On")},
                               {QString::fromLatin1(kTableOid)}, kRows * 5);
            },
        };
        // The machine is shared and noisy: the methods take turns, in a rotating order, and
        // each rate is the median of its runs, so that neither a lucky quiet moment nor a
        // burst of someone else's work decides a figure.
        std::vector<double> times[4];
        double cpu[2] = {1e9, 1e9};  // our process's CPU seconds per walk, sync and async
        bool failed = false;
        for (int rep = 0; rep < repetitions && !failed; ++rep) {
            for (int k = 0; k < 4; ++k) {
                const int m = (k + rep) % 4;
                const double cpuBefore = ProcessCpuSeconds();
                const double s = methods[m]();
                if (m < 2)
                    cpu[m] = std::min(cpu[m], ProcessCpuSeconds() - cpuBefore);
                if (s < 0) {
                    failed = true;
                    break;
                }
                times[m].push_back(s);
            }
        }
        const double sync = failed ? -1 : Bench::Median(times[0]);
        const double async = failed ? -1 : Bench::Median(times[1]);
        const double table = failed ? -1 : Bench::Median(times[2]);
        const double walk = failed ? -1 : Bench::Median(times[3]);
        if (sync < 0 || async < 0 || table < 0 || walk < 0) {
            std::fprintf(stderr, "%s: a walk did not complete\n", prefix.c_str());
            complete = false;
            continue;
        }
        const double rSync = kRows / sync, rAsync = kRows / async, rTable = kRows / table, rWalk = kRows / walk;
        // A ratio compares runs of the same repetition, which ran side by side under the
        // same load; the figure is the median over the repetitions.
        auto ratio = [&](int a, int b) {
            std::vector<double> r;
            for (std::size_t k = 0; k < times[a].size(); ++k)
                r.push_back(times[b][k] / times[a][k]);
            return Bench::Median(r);
        };
        const double asyncVsSync = ratio(1, 0), syncVsTable = ratio(0, 2), asyncVsTable = ratio(1, 2);
        const double syncVsWalk = ratio(0, 3), asyncVsWalk = ratio(1, 3);
        Print((prefix + "sync_rows_per_s").c_str(), rSync);
        Print((prefix + "async_rows_per_s").c_str(), rAsync);
        Print((prefix + "snmptable_rows_per_s").c_str(), rTable);
        Print((prefix + "snmpwalk_rows_per_s").c_str(), rWalk);
        Print((prefix + "sync_cpu_us_per_row").c_str(), cpu[0] * 1e6 / kRows);
        Print((prefix + "async_cpu_us_per_row").c_str(), cpu[1] * 1e6 / kRows);
        Print((prefix + "async_vs_sync").c_str(), asyncVsSync);
        Print((prefix + "sync_vs_snmptable").c_str(), syncVsTable);
        Print((prefix + "async_vs_snmptable").c_str(), asyncVsTable);
        Print((prefix + "sync_vs_snmpwalk").c_str(), syncVsWalk);
        Print((prefix + "async_vs_snmpwalk").c_str(), asyncVsWalk);
        worstAsyncVsSync = std::min(worstAsyncVsSync, asyncVsSync);
        worstSyncVsTable = std::min(worstSyncVsTable, syncVsTable);
        worstAsyncVsTable = std::min(worstAsyncVsTable, asyncVsTable);
        worstSyncVsWalk = std::min(worstSyncVsWalk, syncVsWalk);
        worstAsyncVsWalk = std::min(worstAsyncVsWalk, asyncVsWalk);
    }
    if (!complete)
        return 1;

    // The worse of the two versions.
    Print("async_vs_sync", worstAsyncVsSync);
    Print("sync_vs_snmptable", worstSyncVsTable);
    Print("async_vs_snmptable", worstAsyncVsTable);
    Print("sync_vs_snmpwalk", worstSyncVsWalk);
    Print("async_vs_snmpwalk", worstAsyncVsWalk);

    // The view window against the bare asynchronous walk, taking turns; each keeps its best.
    double bestView = -1, bestAsync = -1;
    double viewCpu = 1e9, asyncCpu = 1e9;
    for (int rep = 0; rep < repetitions; ++rep) {
        const double cpuBefore = ProcessCpuSeconds();
        const double a = AsyncWalk(false);
        asyncCpu = std::min(asyncCpu, ProcessCpuSeconds() - cpuBefore);
        double cpu = 0;
        const double v = ViewWalk(cpu);
        viewCpu = std::min(viewCpu, cpu);
        if (a < 0 || v < 0) {
            std::fprintf(stderr, "view: a walk did not complete\n");
            return 1;
        }
        bestAsync = bestAsync < 0 ? a : std::min(bestAsync, a);
        bestView = bestView < 0 ? v : std::min(bestView, v);
    }
    const double viewVsAsync = (kRows / bestView) / (kRows / bestAsync);
    Print("view_rows_per_s", kRows / bestView);
    Print("view_cpu_us_per_row", viewCpu * 1e6 / kRows);
    Print("view_async_cpu_us_per_row", asyncCpu * 1e6 / kRows);
    Print("view_vs_async", viewVsAsync);

    // With nothing outstanding, the pump must cost nothing: a second of idle event loop.
    QEventLoop idle;
    QTimer::singleShot(1000, &idle, &QEventLoop::quit);
    const double cpuBefore = ProcessCpuSeconds();
    idle.exec();
    const double idleCpuMs = (ProcessCpuSeconds() - cpuBefore) * 1000;
    Print("idle_cpu_ms_per_s", idleCpuMs);
    std::printf("outstanding_after: %d\n", SnmpEngine::Outstanding());

    const bool met = worstAsyncVsSync >= 0.9 && worstSyncVsTable >= 0.9 && worstAsyncVsTable >= 0.9
        && worstSyncVsWalk > 1.0 && worstAsyncVsWalk > 1.0;
    std::printf("targets_met: %s\n", met ? "yes" : "no");
    // The view window within 1.5 x of the bare walk.
    std::printf("view_target_met: %s\n", viewVsAsync >= 1 / 1.5 ? "yes" : "no");
    return 0;
}
