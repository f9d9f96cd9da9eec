// The generic view window filling its list from long tables, beside the bare asynchronous
// walk of the same table: 2,000, 16,000 and 128,000 rows of five columns from one trxsim.
// Prints "key: value" lines per size N:
//   rowsN_view_vs_async     rate of the view's refresh over the bare walk's (median of the
//                           ratios of runs taken side by side)
//   rowsN_view_us_per_row   the view's wall time per row
//   rowsN_longest_pause_ms  longest time the event loop did not turn during the refresh
//   rowsN_close_ms          closing and destroying the filled window
// and view_per_row_largest_vs_16000 (per-row wall time at the largest size over 16,000 rows)
// with the same figure of the bare walk beside it.
//
//   bench/fill [--repetitions N] [--rows N[,N...]]
#include "support/BenchSupport.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "platform/Application.h"
#include "platform/ListView.h"
#include "platform/StatusBar.h"
#include "snmp/KvSNMPRequest.h"
#include "snmp/Session.h"
#include "support/SimFixture.h"
#include "support/TestSession.h"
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
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// One table per size, each under its own arc so that a walk ends at its table's end.
QByteArray TableOid(int rows)
{
    return "1.3.6.1.4.1.32473.99.20." + QByteArray::number(rows) + ".1";
}

struct Columns {
    std::vector<std::string> oids;
    std::vector<UISnmpVar> vars;
};

// Descriptors of the table of one size (the strings stay where the descriptors point).
Columns Descriptors(int rows)
{
    Columns c;
    const char* labels[] = {"Index", "Name", "Count", "Address", "Uptime"};
    const int syntaxes[] = {Syntax::Integer, Syntax::DisplayString, Syntax::Counter32, Syntax::IpAddress,
                            Syntax::TimeTicks};
    for (int k = 1; k <= 5; ++k)
        c.oids.push_back((TableOid(rows) + ".1." + QByteArray::number(k)).toStdString());
    for (int k = 0; k < 5; ++k)
        c.vars.push_back({c.oids[std::size_t(k)].c_str(), labels[k], syntaxes[k],
                          k == 0 ? Access::Index | Access::Read : Access::Read});
    c.vars.push_back({nullptr, nullptr, 0, 0});
    return c;
}

bool WriteData(QFile& f, int rows)
{
    for (int c = 1; c <= 5; ++c) {
        for (int r = 1; r <= rows; ++r) {
            QByteArray value;
            switch (c) {
            case 1: value = "2|" + QByteArray::number(r); break;
            case 2: value = "4|port-" + QByteArray::number(r); break;
            case 3: value = "65|" + QByteArray::number(r * 1000); break;
            case 4: value = "64|10." + QByteArray::number(r / 65536) + "." + QByteArray::number(r / 256 % 256) + "."
                      + QByteArray::number(r % 256); break;
            default: value = "67|" + QByteArray::number(r * 100); break;
            }
            if (f.write(TableOid(rows) + ".1." + QByteArray::number(c) + "." + QByteArray::number(r) + "|" + value
                        + "\n") < 0)
                return false;
        }
    }
    return true;
}

// Seconds for one bare asynchronous walk; -1 when it did not read every row.
double AsyncWalk(const Columns& c, int rows)
{
    KvSNMPRequest r;
    r.Vars.Assign(KvSNMPVarList(c.vars.data(), ListKind::Table, 1));
    return Bench::AsyncWalkSeconds(r, rows, 600000);
}

// The longest time between two turns of the event loop while it lives (a 2 ms timer).
class LoopPauses {
public:
    LoopPauses()
    {
        m_timer.setInterval(2);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    double LongestMs() const { return m_longest / 1e6; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

struct ViewRun {
    double seconds = -1;
    double pauseMs = 0;
    double closeMs = 0;
};

// The view window walking the table: shown offscreen, its first read untimed, then
// Refresh timed until the status line says that the walk has ended; then closed.
ViewRun ViewWalk(const Columns& c, int rows)
{
    ViewRun run;
    auto form = std::make_unique<TConfigForm>();
    auto* binding = new KvSNMPRequest2Edits(form.get());
    binding->request.Vars.Assign(KvSNMPVarList(c.vars.data(), ListKind::Table, 1));
    TSNMPListViewPanel* panel = form->SetListView(binding);
    QEventLoop loop;
    QObject::connect(panel->StatusTarget(), &QStatusBar::messageChanged, &loop, [&loop](const QString& text) {
        if (text.startsWith(QLatin1String("Get: ")))
            loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    form->show();
    limit.start(600000);
    loop.exec();
    panel->MsgPanel()->statusBar()->SetSimpleText(QString());
    {
        LoopPauses pauses;
        QElapsedTimer t;
        t.start();
        limit.start(600000);
        panel->RefreshClick();
        loop.exec();
        run.seconds = t.nsecsElapsed() / 1e9;
        run.pauseMs = pauses.LongestMs();
    }
    const bool complete = panel->MsgPanel()->Text().startsWith(QLatin1String("Get: Ok!"))
                          && panel->ListViewPanel()->listView()->ItemCount() == rows;
    QElapsedTimer t;
    t.start();
    form->close();
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    run.closeMs = t.nsecsElapsed() / 1e6;
    if (!complete)
        run.seconds = -1;
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int repetitions = 5;
    std::vector<int> sizes = {2000, 16000, 128000};
    const QStringList args = app.arguments().mid(1);
    for (int k = 0; k < args.size(); ++k) {
        if (args[k] == QLatin1String("--repetitions") && k + 1 < args.size()) {
            repetitions = std::max(1, args[++k].toInt());
        } else if (args[k] == QLatin1String("--rows") && k + 1 < args.size()) {
            sizes.clear();
            for (const QString& n : args[++k].split(QLatin1Char(',')))
                sizes.push_back(std::max(1, n.toInt()));
        } else {
            std::fprintf(stderr, "usage: fill [--repetitions N] [--rows N[,N...]]\n");
            return 2;
        }
    }

    QTemporaryDir dir;
    QFile data(dir.filePath(QStringLiteral("fill.snmprec")));
    if (!data.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(data.fileName()));
        return 1;
    }
    std::vector<int> ordered = sizes;
    std::sort(ordered.begin(), ordered.end());
    ordered.erase(std::unique(ordered.begin(), ordered.end()), ordered.end());
    for (const int rows : ordered) {
        if (!WriteData(data, rows))
            return 1;
    }
    data.close();
    SimProcess sim({.dataFiles = {data.fileName()}, .communities = {QStringLiteral("public:ro")}});
    if (!sim.Start(120000)) {
        std::fprintf(stderr, "trxsim: %s\n", qPrintable(sim.Error()));
        return 1;
    }
    Bench::UseSimOverV2c(sim);

    std::printf("repetitions: %d\n", repetitions);
    std::map<int, double> viewPerRow, asyncPerRow;
    for (const int rows : ordered) {
        const Columns c = Descriptors(rows);
        std::vector<double> ratios, views, asyncs, pauses, closes;
        for (int rep = 0; rep < repetitions; ++rep) {
            // Alternating which goes first, so that neither always meets the other's wake.
            double a = -1;
            ViewRun v;
            if (rep % 2) {
                v = ViewWalk(c, rows);
                a = AsyncWalk(c, rows);
            } else {
                a = AsyncWalk(c, rows);
                v = ViewWalk(c, rows);
            }
            if (a < 0 || v.seconds < 0) {
                std::fprintf(stderr, "%d rows: a walk did not complete\n", rows);
                return 1;
            }
            ratios.push_back(a / v.seconds);
            views.push_back(v.seconds);
            asyncs.push_back(a);
            pauses.push_back(v.pauseMs);
            closes.push_back(v.closeMs);
        }
        const std::string p = "rows" + std::to_string(rows) + "_";
        viewPerRow[rows] = Bench::Median(views) / rows;
        asyncPerRow[rows] = Bench::Median(asyncs) / rows;
        std::printf("%sview_vs_async: %.3f\n", p.c_str(), Bench::Median(ratios));
        std::printf("%sview_us_per_row: %.1f\n", p.c_str(), viewPerRow[rows] * 1e6);
        std::printf("%sasync_us_per_row: %.1f\n", p.c_str(), asyncPerRow[rows] * 1e6);
        std::printf("%slongest_pause_ms: %.1f\n", p.c_str(), Bench::Median(pauses));
        std::printf("%slongest_pause_max_ms: %.1f\n", p.c_str(), *std::max_element(pauses.begin(), pauses.end()));
        std::printf("%sclose_ms: %.1f\n", p.c_str(), Bench::Median(closes));
        std::fflush(stdout);
    }
    const int largest = ordered.back();
    if (viewPerRow.count(16000) && largest > 16000) {
        std::printf("view_per_row_largest_vs_16000: %.3f\n", viewPerRow[largest] / viewPerRow[16000]);
        std::printf("async_per_row_largest_vs_16000: %.3f\n", asyncPerRow[largest] / asyncPerRow[16000]);
    }
    return 0;
}
