// Opens every generated view and dedicated window of the menu, one after the other, in
// the main window against trxsim, the way a user opens them; and walks the whole device
// with snmpwalk in the same run. Prints "key: value" lines:
//   entry_NAME: first_read_ms F cpu_ms C paints P paints_before_read B requests R
//     (medians over the repetitions; F from the menu click until the window's first read
//     has ended, C the module's CPU for it, P the paint events of the whole open-read-close,
//     B those before the read ended, R the SNMP requests sent)
//   windows_total_s, snmpwalk_s, windows_vs_snmpwalk_same_requests (the windows' time over
//     snmpwalk's for as many objects as the windows sent requests), ...
//
//   bench/windows [--repetitions N] [--delay-ms MS] [--quiet] [ITEM_NAME...]
//
// Item names choose some entries (their object names in the menu, e.g. "StaticTable1").
#include "support/BenchSupport.h"
#include "app/DedicatedWindows.h"
#include "app/MainFormUnit.h"
#include "app/MenuCatalog.h"
#include "platform/StatusBar.h"
#include "support/DialogRecorder.h"
#include "support/SimFixture.h"
#include "windows/DedicatedForm.h"
#include "gui/MainWindowHarness.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <dlfcn.h>
#include <map>
#include <string>
#include <sys/socket.h>
#include <vector>

// Every SNMP request of the module leaves through one of these; counting them here keeps
// the count out of the engine.
namespace {
std::atomic<long> g_datagrams{0};
}

extern "C" ssize_t sendto(int fd, const void* buf, size_t len, int flags, const sockaddr* to, socklen_t tolen)
{
    using Fn = ssize_t (*)(int, const void*, size_t, int, const sockaddr*, socklen_t);
    static const Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "sendto"));
    ++g_datagrams;
    return real(fd, buf, len, flags, to, tolen);
}

extern "C" ssize_t sendmsg(int fd, const msghdr* msg, int flags)
{
    using Fn = ssize_t (*)(int, const msghdr*, int);
    static const Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "sendmsg"));
    ++g_datagrams;
    return real(fd, msg, flags);
}

namespace {

double CpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + ts.tv_nsec / 1e9;
}

// Paint events of any widget, counted while an entry is open.
class PaintCounter : public QObject {
public:
    long paints = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(o, e);
    }
};

struct EntryRun {
    double firstReadMs = -1;
    double totalMs = 0;   // click until the window has closed
    double cpuMs = 0;
    long paints = 0;
    long paintsBeforeRead = 0;
    long requests = 0;
    bool read = false;
};

// The window has read once: a generated view's status line says so, a window on the
// dedicated skeleton is idle; any other window (the about box) counts once it is shown.
bool FirstReadEnded(QDialog* window, bool view)
{
    if (view) {
        for (StatusBar* bar : window->findChildren<StatusBar*>()) {
            if (bar->SimpleText().startsWith(QLatin1String("Get:")))
                return true;
        }
        return false;
    }
    auto* form = qobject_cast<DedicatedForm*>(window);
    return !form || form->Idle();
}

EntryRun OpenEntry(TMainForm& form, const CatalogEntry& entry, PaintCounter& paints)
{
    EntryRun run;
    QElapsedTimer clock;
    const double cpuBefore = CpuSeconds();
    const long paintsBefore = paints.paints;
    const long requestsBefore = g_datagrams;
    // A 1 ms poll finds the end of the first read; it closes the window at once.
    QTimer poll;
    poll.setInterval(1);
    const bool view = entry.kind == EntryKind::View;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        if (!run.read && FirstReadEnded(dialog, view)) {
            run.read = true;
            run.firstReadMs = clock.nsecsElapsed() / 1e6;
            run.paintsBeforeRead = paints.paints - paintsBefore;
            poll.stop();
            dialog->reject();
        } else if (clock.elapsed() > 60000) {
            poll.stop();
            dialog->reject();
        }
    });
    poll.start();
    clock.start();
    form.menuItem(entry.itemName)->trigger();
    poll.stop();
    // The window has closed; what it posted on its way out belongs to it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    run.totalMs = clock.nsecsElapsed() / 1e6;
    run.cpuMs = (CpuSeconds() - cpuBefore) * 1e3;
    run.paints = paints.paints - paintsBefore;
    run.requests = g_datagrams - requestsBefore;
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settingsDir;
    qputenv("TRX_SETTINGS_FILE", QDir(settingsDir.path()).filePath("settings.ini").toUtf8());
    QApplication app(argc, argv);

    int repetitions = 3;
    int delayMs = 0;
    bool quiet = false;
    QStringList only;
    const QStringList args = app.arguments().mid(1);
    for (int k = 0; k < args.size(); ++k) {
        if (args[k] == QLatin1String("--repetitions") && k + 1 < args.size())
            repetitions = std::max(1, args[++k].toInt());
        else if (args[k] == QLatin1String("--delay-ms") && k + 1 < args.size())
            delayMs = std::max(0, args[++k].toInt());
        else if (args[k] == QLatin1String("--quiet"))
            quiet = true;
        else if (args[k].startsWith(QLatin1String("--"))) {
            std::fprintf(stderr, "usage: windows [--repetitions N] [--delay-ms MS] [--quiet] [ITEM_NAME...]\n");
            return 2;
        } else
            only << args[k];
    }

    SimProcess::Options options;
    if (delayMs > 0)
        options.extraArgs = {QStringLiteral("--delay-ms"), QString::number(delayMs)};
    SimProcess sim(options);
    if (!sim.Start()) {
        std::fprintf(stderr, "trxsim: %s\n", qPrintable(sim.Error()));
        return 1;
    }

    std::vector<const CatalogEntry*> entries;
    for (const CatalogEntry& e : MenuCatalog()) {
        if ((e.kind == EntryKind::View || e.kind == EntryKind::Window) && IsAvailable(e)
            && (only.isEmpty() || only.contains(e.itemName)))
            entries.push_back(&e);
    }
    if (entries.empty()) {
        std::fprintf(stderr, "no such menu entry\n");
        return 2;
    }

    AgentSetup agent(sim.Port());
    DialogRecorder dialogs;
    TMainForm form(agent.Arguments());
    if (!ShowAndActivate(form)) {
        std::fprintf(stderr, "the main window did not read its first states\n");
        return 1;
    }
    // The front panel polls on its own; its reads are part of every figure alike.
    PaintCounter paints;
    app.installEventFilter(&paints);

    std::map<const CatalogEntry*, std::vector<EntryRun>> runs;
    std::vector<double> totals, totalCpu, walks;
    std::vector<long> totalRequests;
    int walkLines = 0;
    int failures = 0;
    for (int rep = 0; rep < repetitions; ++rep) {
        // The device walk and the windows take turns, so that both meet the same load.
        QElapsedTimer walkClock;
        walkClock.start();
        const SnmpToolResult walk = sim.Tool(QStringLiteral("snmpwalk"),
                                             {QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("public"),
                                              QStringLiteral("-On")},
                                             {QStringLiteral(".1")}, 600000);
        walks.push_back(walkClock.nsecsElapsed() / 1e9);
        if (!walk.Ok()) {
            std::fprintf(stderr, "snmpwalk failed: %s\n", qPrintable(walk.err));
            return 1;
        }
        walkLines = int(walk.out.count(QLatin1Char('\n')));

        double total = 0, cpu = 0;
        long requests = 0;
        for (const CatalogEntry* e : entries) {
            const EntryRun run = OpenEntry(form, *e, paints);
            if (!run.read) {
                std::fprintf(stderr, "%s: did not read within the time limit\n", qPrintable(e->itemName));
                ++failures;
            }
            total += run.totalMs / 1e3;
            cpu += run.cpuMs / 1e3;
            requests += run.requests;
            runs[e].push_back(run);
        }
        totals.push_back(total);
        totalCpu.push_back(cpu);
        totalRequests.push_back(requests);
    }

    std::printf("entries: %d\nrepetitions: %d\ndelay_ms: %d\n", int(entries.size()), repetitions, delayMs);
    double sumFirstRead = 0;
    long sumPaints = 0, sumPaintsBefore = 0;
    for (const CatalogEntry* e : entries) {
        std::vector<double> first, cpu, paintsAll, paintsBefore, requests;
        for (const EntryRun& r : runs[e]) {
            first.push_back(r.firstReadMs);
            cpu.push_back(r.cpuMs);
            paintsAll.push_back(double(r.paints));
            paintsBefore.push_back(double(r.paintsBeforeRead));
            requests.push_back(double(r.requests));
        }
        sumFirstRead += Bench::Median(first);
        sumPaints += long(Bench::Median(paintsAll));
        sumPaintsBefore += long(Bench::Median(paintsBefore));
        if (!quiet)
            std::printf("entry_%s: first_read_ms %.1f cpu_ms %.1f paints %.0f paints_before_read %.0f requests %.0f\n",
                        qPrintable(e->itemName), Bench::Median(first), Bench::Median(cpu), Bench::Median(paintsAll), Bench::Median(paintsBefore),
                        Bench::Median(requests));
    }
    // The windows send one request per answer as snmpwalk does, but not for every object
    // of the device: the walk is scaled to the windows' number of requests.
    std::vector<double> ratios;
    for (std::size_t k = 0; k < totals.size(); ++k)
        ratios.push_back(totals[k] / (walks[k] * double(totalRequests[k]) / std::max(1, walkLines)));
    std::printf("first_read_sum_s: %.3f\n", sumFirstRead / 1e3);
    std::printf("windows_total_s: %.3f\n", Bench::Median(totals));
    std::printf("windows_cpu_s: %.3f\n", Bench::Median(totalCpu));
    std::printf("windows_requests: %ld\n", totalRequests.empty() ? 0 : totalRequests.front());
    std::printf("paints: %ld\npaints_before_read: %ld\n", sumPaints, sumPaintsBefore);
    std::printf("snmpwalk_objects: %d\n", walkLines);
    std::printf("snmpwalk_s: %.3f\n", Bench::Median(walks));
    // Ratios of the turns taken side by side; the figure is their median.
    std::printf("windows_vs_snmpwalk_same_requests: %.3f\n", Bench::Median(ratios));
    std::printf("message_boxes: %d\n", dialogs.Count());
    std::printf("failures: %d\n", failures);
    return failures ? 1 : 0;
}
