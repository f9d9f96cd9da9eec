// Soak: the main window with its front panel polling while every generated view and
// dedicated window of the menu is opened, read (a few also written with what they read)
// and closed, pass after pass, against a trxsim whose faults come and go: answers
// dropped, answers delayed, the agent stopped and started again.
//   soak [--minutes N] [--min-passes K] [--stride S] [--slack-ms MS] [--report-rss]
// --report-rss prints the RSS growth without counting it as a missed goal (CI, until the
// growth left by the style's pixmap cache is mended).
// The run ends with the first pass that ends after N minutes (default 30), but not before
// K passes (default 3: the first, whose caches and pools fill, and two to measure on).
// With a stride S > 1 a pass opens every S-th window only (always the same ones), so that
// a short run still has passes enough to measure growth on.
// Prints one line per pass and "key: value" figures; exits 1 when a goal is missed:
//   - RSS after the first pass grows by less than 1 MB per hour;
//   - no request waits past its time-out x (retries + 1), give or take MS of event-loop
//     latency (default 1000, for a loaded machine), and none is left uncompleted;
//   - once a fault ends, every window reads again and no error stays shown.
#include "gui/MainWindowHarness.h"

#include "app/MenuCatalog.h"
#include "platform/StatusBar.h"
#include "snmp/Engine.h"
#include "snmp/SessionDefaults.h"
#include "support/DialogRecorder.h"
#include "support/TestSession.h"
#include "views/ConfigFormUnit.h"
#include "windows/DedicatedForm.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kCleanWindows = 12;          // windows opened between two faults
constexpr int kFaultWindows = 3;           // windows opened while a fault is on
constexpr int kTimeoutCs = 50;             // short time-outs keep a faulty phase short
constexpr int kWindowLimitMs = 90000;      // one window's open-read-close, under faults
constexpr int kRecoveryLimitMs = 20000;    // the main window's errors clear within this
constexpr double kGoalMbPerHour = 1.0;

enum class Fault { None, Drop, Delay, Stopped };

// The faults in the order they come; a clean phase before each.
const Fault kFaults[] = {Fault::Drop, Fault::Delay, Fault::Stopped};

QStringList FaultSwitches(Fault f)
{
    switch (f) {
    case Fault::Drop: return {"--drop-every", "4"};
    case Fault::Delay: return {"--delay-ms", "200"};
    default: return {};
    }
}

// Generated views whose write sends back what they read: a write that changes nothing.
const char* const kHarmlessWrites[] = {"BasicInformation1", "GlobalSettings1", "ConsoleModeControl1"};

bool WritesBack(const QString& item)
{
    return std::any_of(std::begin(kHarmlessWrites), std::end(kHarmlessWrites),
                       [&](const char* name) { return item == QLatin1String(name); });
}

// Resident set and heap in use, after handing freed pages back to the system so that the
// figures follow what is held rather than what the allocator keeps in reserve.
struct Memory {
    long rssKb = 0;
    long heapKb = 0;
};

Memory Measure()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
    Memory m;
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    m.rssKb = resident * (sysconf(_SC_PAGESIZE) / 1024);
    m.heapKb = long(mallinfo2().uordblks / 1024);
    return m;
}

// Least-squares slope of value over time, per hour.
double SlopePerHour(const std::vector<std::pair<double, double>>& points)
{
    if (points.size() < 2)
        return 0;
    double st = 0, sv = 0;
    for (const auto& [t, v] : points) {
        st += t;
        sv += v;
    }
    const double n = double(points.size());
    const double mt = st / n, mv = sv / n;
    double num = 0, den = 0;
    for (const auto& [t, v] : points) {
        num += (t - mt) * (v - mv);
        den += (t - mt) * (t - mt);
    }
    return den > 0 ? num / den * 3600.0 : 0;
}

bool IsErrorLine(const QString& text)
{
    return !text.isEmpty() && !text.startsWith(QLatin1String("Get: Ok!")) && !text.startsWith(QLatin1String("Set: Ok!"));
}

struct WindowResult {
    bool opened = false;
    bool finished = false;
    QString status;
};

class Soak {
public:
    Soak(SimProcess& sim, TMainForm& form, DialogRecorder& dialogs, EventLoopGaps& gaps, int stride)
        : m_sim(sim), m_form(form), m_dialogs(dialogs), m_gaps(gaps)
    {
        int n = 0;
        for (const CatalogEntry& e : MenuCatalog()) {
            if ((e.kind == EntryKind::View || e.kind == EntryKind::Window) && IsAvailable(e) && n++ % stride == 0)
                m_entries.push_back(&e);
        }
    }

    int Windows() const { return int(m_entries.size()); }

    // One rotation through every window, the front panel rebuilt once on the way.
    void Pass()
    {
        for (const CatalogEntry* e : m_entries) {
            NextWindow();
            const WindowResult r = Open(*e);
            Judge(*e, r);
        }
        m_dialogs.Answer(DialogButton::Ok);
        m_form.menuItem(QStringLiteral("Refresh1"))->trigger();
        m_dialogs.Clear();
    }

    // Back to a clean agent at the end of the run.
    void EndFaults()
    {
        if (m_fault != Fault::None)
            SetFault(Fault::None);
        ExpectMainWindowClear();
    }

    int windowsOpened = 0;
    int failedAfterFault = 0;
    int boxesAfterFault = 0;
    int errorsLeftShown = 0;
    int notFinished = 0;
    int faultChanges = 0;

private:
    void NextWindow()
    {
        const int cycle = kCleanWindows + kFaultWindows;
        const int n = windowsOpened % cycle;
        const Fault wanted = n < kCleanWindows ? Fault::None
                                               : kFaults[(windowsOpened / cycle) % int(std::size(kFaults))];
        if (wanted != m_fault) {
            const bool ending = m_fault != Fault::None;
            SetFault(wanted);
            if (ending)
                ExpectMainWindowClear();
        }
        ++windowsOpened;
    }

    void SetFault(Fault f)
    {
        const auto pause = m_gaps.Paused();   // the benchmark itself blocks here
        bool ok = true;
        if (f == Fault::Stopped)
            m_sim.Stop();
        else
            ok = m_sim.Restart(FaultSwitches(f));
        if (!ok)
            std::fprintf(stderr, "trxsim did not start again: %s\n", qPrintable(m_sim.Error()));
        m_fault = f;
        ++faultChanges;
    }

    // Once a fault has ended, the main window's status panel shows no error after its
    // next reads (the front panel polls every few seconds).
    void ExpectMainWindowClear()
    {
        if (WaitFor([&] { return !IsErrorLine(m_form.StatusPanel0()->text()); }, kRecoveryLimitMs))
            return;
        ++errorsLeftShown;
        std::printf("error left shown: %s\n", qPrintable(m_form.StatusPanel0()->text()));
    }

    WindowResult Open(const CatalogEntry& entry)
    {
        WindowResult r;
        bool wrote = false;
        ModalStepper driver(
            [&](QDialog* window) {
                r.opened = true;
                if (auto* view = qobject_cast<TConfigForm*>(window)) {
                    if (!view->HasRead())
                        return false;
                    r.status = view->ActiveStatus();
                    if (wrote)
                        return r.status.startsWith(QLatin1String("Set:"));
                    if (WritesBack(entry.itemName) && r.status.startsWith(QLatin1String("Get: Ok!"))) {
                        auto* set = view->findChild<QPushButton*>(QStringLiteral("btnSetChecked"));
                        if (set && set->isVisible() && set->isEnabled()) {
                            wrote = true;
                            set->click();
                            r.status = view->ActiveStatus();
                            return r.status.startsWith(QLatin1String("Set:"));
                        }
                    }
                    return true;
                }
                if (auto* form = qobject_cast<DedicatedForm*>(window)) {
                    if (!form->Idle())
                        return false;
                    r.status = form->StatusText();
                }
                return true;   // the about box and the like only open and close
            },
            kWindowLimitMs);
        m_form.menuItem(entry.itemName)->trigger();
        r.finished = driver.Done();
        return r;
    }

    void Judge(const CatalogEntry& entry, const WindowResult& r)
    {
        if (!r.opened || !r.finished)
            ++notFinished;
        if (m_fault == Fault::None) {
            // A window that says nothing (the about box) has nothing to fail.
            const bool failed = !r.opened || !r.finished || IsErrorLine(r.status);
            if (failed) {
                ++failedAfterFault;
                std::printf("window failed without a fault: %s: %s\n", qPrintable(entry.itemName),
                            qPrintable(r.opened ? r.status : QStringLiteral("did not open")));
            }
            if (m_dialogs.Count() > 0) {
                ++boxesAfterFault;
                std::printf("message box without a fault: %s: %s\n", qPrintable(entry.itemName),
                            qPrintable(m_dialogs.LastText()));
            }
        }
        m_dialogs.Clear();   // the recorder would grow with the run
    }

    SimProcess& m_sim;
    TMainForm& m_form;
    DialogRecorder& m_dialogs;
    EventLoopGaps& m_gaps;
    std::vector<const CatalogEntry*> m_entries;
    Fault m_fault = Fault::None;
};

} // namespace

// The offscreen platform says this for every window shown.
QtMessageHandler g_previousHandler = nullptr;

void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.contains(QLatin1String("propagateSizeHints")) && g_previousHandler)
        g_previousHandler(type, context, text);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A settings store of its own: AgentSetup writes the per-agent file's location there.
    QTemporaryDir settingsDir;
    qputenv("TRX_SETTINGS_FILE", QDir(settingsDir.path()).filePath(QStringLiteral("settings.ini")).toUtf8());
    g_previousHandler = qInstallMessageHandler(QuietHandler);
    QApplication app(argc, argv);

    double minutes = 30;
    int minPasses = 3;
    int slackMs = 1000;
    int stride = 1;
    bool enforceRss = true;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        bool ok = false;
        if (args[i] == QLatin1String("--report-rss")) {
            enforceRss = false;
            continue;
        }
        if (args[i] == QLatin1String("--minutes") && i + 1 < args.size())
            minutes = args[++i].toDouble(&ok);
        else if (args[i] == QLatin1String("--min-passes") && i + 1 < args.size())
            minPasses = args[++i].toInt(&ok);
        else if (args[i] == QLatin1String("--slack-ms") && i + 1 < args.size())
            slackMs = args[++i].toInt(&ok);
        else if (args[i] == QLatin1String("--stride") && i + 1 < args.size())
            stride = args[++i].toInt(&ok);
        if (!ok || minutes <= 0 || minPasses < 2 || slackMs < 0 || stride < 1) {
            std::fprintf(stderr, "usage: soak [--minutes N] [--min-passes K>=2] [--stride S] [--slack-ms MS] [--report-rss]\n");
            return 2;
        }
    }

    EnsureTestSession();
    SimProcess sim;
    if (!sim.Start()) {
        std::fprintf(stderr, "trxsim did not start: %s\n", qPrintable(sim.Error()));
        return 1;
    }
    AgentSetup agent(sim.Port());
    DialogRecorder dialogs;
    EventLoopGaps gaps;
    int failures = 0;
    std::vector<std::pair<double, double>> rssPoints, heapPoints;
    Memory first, last;
    int passes = 0;
    {
        TMainForm form(agent.Arguments());
        if (!ShowAndActivate(form)) {
            std::fprintf(stderr, "the main window did not end its first reads\n");
            return 1;
        }
        SessionDefaults.Timeout = kTimeoutCs;
        Soak soak(sim, form, dialogs, gaps, stride);
        std::printf("windows_per_pass: %d\n", soak.Windows());
        std::fflush(stdout);
        gaps.Reset();
        SnmpEngine::ResetLongestWait();
        const auto start = TickCount();
        const auto seconds = [&] { return double(TickCount() - start) / 1000.0; };
        first = Measure();
        while (passes < minPasses || seconds() < minutes * 60) {
            const Memory before = Measure();
            const double t0 = seconds();
            soak.Pass();
            ++passes;
            last = Measure();
            const double t1 = seconds();
            if (passes >= 1) {
                rssPoints.emplace_back(t1, last.rssKb / 1024.0);
                heapPoints.emplace_back(t1, last.heapKb / 1024.0);
            }
            std::printf("pass %d: %.0f s, rss_kb %ld -> %ld, heap_kb %ld -> %ld\n", passes, t1 - t0, before.rssKb,
                        last.rssKb, before.heapKb, last.heapKb);
            std::fflush(stdout);
        }
        soak.EndFaults();
        const std::int64_t overrun = SnmpEngine::LongestOverrunMs();
        WaitFor([] { return SnmpEngine::Outstanding() == 0; }, 10000);
        const int neverCompleted = SnmpEngine::Outstanding();
        const double hours = seconds() / 3600.0;
        // Growth from the end of the first pass on.
        const double rssPerHour = SlopePerHour(rssPoints);
        const double heapPerHour = SlopePerHour(heapPoints);

        std::printf("minutes: %.1f\n", hours * 60);
        std::printf("passes: %d\n", passes);
        std::printf("windows_opened: %d\n", soak.windowsOpened);
        std::printf("fault_changes: %d\n", soak.faultChanges);
        std::printf("rss_start_kb: %ld\n", first.rssKb);
        std::printf("rss_after_first_pass_kb: %.0f\n", rssPoints.front().second * 1024);
        std::printf("rss_end_kb: %ld\n", last.rssKb);
        std::printf("rss_growth_mb_per_hour: %.2f\n", rssPerHour);
        std::printf("heap_growth_mb_per_hour: %.2f\n", heapPerHour);
        std::printf("longest_event_loop_pause_ms: %lld\n", static_cast<long long>(gaps.Longest()));
        std::printf("longest_wait_ms: %lld\n", static_cast<long long>(SnmpEngine::LongestWaitMs()));
        std::printf("longest_wait_past_budget_ms: %lld\n", static_cast<long long>(overrun));
        std::printf("requests_never_completed: %d\n", neverCompleted);
        std::printf("windows_not_finished: %d\n", soak.notFinished);
        std::printf("windows_failed_without_fault: %d\n", soak.failedAfterFault);
        std::printf("message_boxes_without_fault: %d\n", soak.boxesAfterFault);
        std::printf("errors_left_shown: %d\n", soak.errorsLeftShown);

        const auto goal = [&](bool met, const char* what) {
            if (!met) {
                ++failures;
                std::printf("goal missed: %s\n", what);
            }
        };
        if (enforceRss)
            goal(rssPerHour < kGoalMbPerHour, "RSS growth below 1 MB per hour after the first pass");
        else if (rssPerHour >= kGoalMbPerHour)
            std::printf("goal reported only: RSS growth below 1 MB per hour after the first pass\n");
        goal(overrun <= slackMs, "no request waits past its time-out x (retries + 1)");
        goal(neverCompleted == 0, "every request completes");
        goal(soak.notFinished == 0, "every window opens, reads and closes in time");
        goal(soak.failedAfterFault == 0 && soak.boxesAfterFault == 0, "every window works once a fault ends");
        goal(soak.errorsLeftShown == 0, "no error stays shown once its fault ends");
    }
    std::printf("goals: %s\n", failures == 0 ? "met" : "missed");
    return failures == 0 ? 0 : 1;
}
