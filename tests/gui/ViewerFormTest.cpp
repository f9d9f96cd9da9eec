// The viewer windows against trxsim, driven the way a user drives them.
#include "HistoryPanel.h"
#include "HistoryPlot.h"
#include "ViewerForm.h"
#include "ViewerSection.h"
#include "platform/ListView.h"
#include "support/SimFixture.h"
#include "support/WaitFor.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Returns the index of the first column whose header caption matches, or -1 when no column has it.
int Column(ListView* list, const QString& caption)
{
    for (int c = 0; c < list->ColumnCount(); ++c) {
        if (list->ColumnCaption(c) == caption)
            return c;
    }
    return -1;
}

// The list row whose first column reads `key`; -1 when none.
int Row(ListView* list, const QString& key)
{
    for (int r = 0; r < list->ItemCount(); ++r) {
        if (list->Caption(r) == key)
            return r;
    }
    return -1;
}

// Looks up a cell by row key and column caption. If either is absent it returns "(missing)", so a
// failing check shows that word instead of reading out of range.
QString Cell(ListView* list, const QString& key, const QString& caption)
{
    const int row = Row(list, key);
    const int column = Column(list, caption);
    return row >= 0 && column >= 0 ? list->topLevelItem(row)->text(column) : QStringLiteral("(missing)");
}

class ViewerFormTest : public SimTest {
protected:
    // The view name must be one FindViewerView knows, because its result is dereferenced without a
    // check.
    std::unique_ptr<TViewerForm> Open(const char* view)
    {
        auto form = std::make_unique<TViewerForm>(*FindViewerView(QString::fromLatin1(view)), QStringLiteral("127.0.0.1"));
        form->show();
        return form;
    }
};

TEST_F(ViewerFormTest, CountersShowTheirRatesAndPauseHoldsTheRefreshes)
{
    auto form = Open("MIB_IFCounters");
    EXPECT_EQ(form->windowTitle(), "IF Counters: 127.0.0.1");
    // The default interval is 5 s. Setting it to 1 s brings the second reading, and with it the
    // first rates, sooner.
    EXPECT_EQ(form->findChild<QSpinBox*>("seInterval")->value(), 5) << "the default interval";
    form->findChild<QSpinBox*>("seInterval")->setValue(1);
    // Two readings are needed because a rate comes from the difference between consecutive
    // readings.
    ASSERT_TRUE(WaitFor([&] { return form->RefreshCount() >= 2; }, 15000)) << form->StatusText().toStdString();
    ListView* list = form->findChild<TViewerSection*>("Section1")->List();
    // There is one row for each of the simulated agent's 28 interfaces.
    EXPECT_EQ(list->ItemCount(), 28);
    EXPECT_GT(Cell(list, "1", "In Octets/s").toDouble(), 100000) << "port 1 is linked";
    EXPECT_EQ(Cell(list, "5", "In Octets/s"), "0") << "port 5 has no link";
    EXPECT_EQ(form->TimerText(), "Every 1 s");

    form->findChild<QPushButton*>("btnPause")->click();
    EXPECT_TRUE(form->Paused());
    ASSERT_TRUE(WaitFor([&] { return !form->Refreshing(); }, 10000));
    EXPECT_EQ(form->TimerText(), "Paused");
    const int paused = form->RefreshCount();
    // A predicate that is never true turns WaitFor into a 1.8 s wait that keeps the event loop
    // running. Any refresh the timer still fired would therefore raise the count.
    WaitFor([] { return false; }, 1800);
    EXPECT_EQ(form->RefreshCount(), paused);

    // Refresh reads once while paused; Resume reads at once and goes on.
    form->findChild<QPushButton*>("btnRefresh")->click();
    // Refresh while paused adds exactly one reading, so the count must be paused + 1 and no read
    // may still be running.
    ASSERT_TRUE(WaitFor([&] { return form->RefreshCount() == paused + 1 && !form->Refreshing(); }, 10000));
    form->findChild<QPushButton*>("btnPause")->click();
    EXPECT_FALSE(form->Paused());
    // Resuming reads at once and then on the 1 s timer, so at least three more readings should
    // arrive within 15 s.
    EXPECT_TRUE(WaitFor([&] { return form->RefreshCount() >= paused + 3; }, 15000));
}

TEST_F(ViewerFormTest, HistoryPlotFollowsTheChosenEntryAndSeries)
{
    auto form = Open("Rmon_History");
    auto* history = form->findChild<THistoryPanel*>();
    ASSERT_NE(history, nullptr);
    ASSERT_TRUE(WaitFor([&] { return form->RefreshCount() >= 1; }, 15000));
    // The plot and the samples list both hold the 50 samples of the first entry.
    EXPECT_EQ(history->Plot()->Samples().size(), 50u);
    EXPECT_TRUE(history->Plot()->Title().startsWith("Utilization (%), entry 1 (ifIndex.1), 30 s per sample"))
        << history->Plot()->Title().toStdString();
    ListView* samples = history->SamplesSection()->List();
    EXPECT_EQ(samples->ItemCount(), 50);

    // Choosing history entry 4 should plot interface index 6, so the title must name both numbers.
    history->Control()->SelectIndex("4");
    ASSERT_TRUE(WaitFor([&] { return history->Plot()->Title().contains("entry 4 (ifIndex.6)")
                                      && history->Plot()->Samples().size() == 50; }, 10000));
    // Changing the series retitles the plot at once; the check runs without waiting for a refresh.
    history->Series()->setCurrentIndex(history->Series()->findText("Octets"));
    EXPECT_TRUE(history->Plot()->Title().startsWith("Octets, entry 4")) << history->Plot()->Title().toStdString();
    const auto& points = history->Plot()->Samples();
    // Every octets sample must be positive, and the points must be in ascending sample index.
    EXPECT_TRUE(std::all_of(points.begin(), points.end(), [](const THistoryPlot::Sample& s) { return s.value > 0; }));
    EXPECT_TRUE(std::is_sorted(points.begin(), points.end(),
                               [](const THistoryPlot::Sample& a, const THistoryPlot::Sample& b) { return a.index < b.index; }));
    // The next refresh keeps the chosen entry.
    const int count = form->RefreshCount();
    form->RefreshNow();
    ASSERT_TRUE(WaitFor([&] { return form->RefreshCount() > count; }, 10000));
    // After the refresh the same entry stays selected.
    EXPECT_EQ(history->Control()->SelectedIndex(), "4");
    EXPECT_TRUE(history->Plot()->Title().contains("entry 4"));
}

TEST_F(ViewerFormTest, ASortedListStaysSortedAcrossRefreshes)
{
    auto form = Open("Bridge_Forwarding");
    ASSERT_TRUE(WaitFor([&] { return form->RefreshCount() >= 1; }, 15000));
    ListView* fdb = form->findChild<TViewerSection*>("Section2")->List();
    ASSERT_GT(fdb->ItemCount(), 10);
    const int port = Column(fdb, "Port");
    // Sorting by the Port column ascending.
    fdb->sortByColumn(port, Qt::AscendingOrder);
    const auto ports = [&] {
        std::vector<int> values;
        for (int r = 0; r < fdb->ItemCount(); ++r)
            values.push_back(fdb->topLevelItem(r)->text(port).toInt());
        return values;
    };
    const std::vector<int> before = ports();
    // Ports are compared as numbers, so port 16 comes after port 9, not before it as text would
    // put it.
    EXPECT_TRUE(std::is_sorted(before.begin(), before.end())) << "16 after 9, numbers by value";
    form->RefreshNow();
    ASSERT_TRUE(WaitFor([&] { return form->RefreshCount() >= 2; }, 10000));
    // The refreshed list shows the same ports in the same order, so the sort survived the new
    // reading.
    EXPECT_EQ(ports(), before);
}

TEST_F(ViewerFormTest, RoutesComeFromTheForwardingTableWhenTheRouteTableIsEmpty)
{
    QTemporaryDir dir;
    const QString data = dir.filePath("cidr.snmprec");
    {
        QFile f(data);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray row = ".198.51.100.0.255.255.255.0.0.192.0.2.253";
        const char* const columns[] = {"1|64|198.51.100.0", "2|64|255.255.255.0", "3|2|0", "4|64|192.0.2.253",
                                       "5|2|1", "6|2|4", "7|2|3", "8|2|60", "11|2|1", "16|2|1"};
        for (const char* column : columns) {
            const QByteArray text(column);
            const qsizetype bar = text.indexOf('|');
            f.write("1.3.6.1.2.1.4.24.4.1." + text.left(bar) + row + text.mid(bar) + "\n");
        }
    }
    // This agent holds only the forwarding-table rows written above, and the default port is
    // pointed at it so the form reads that agent.
    SimProcess sim({.dataFiles = {data}});
    ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
    SessionDefaults.Device.Port = sim.Port();

    auto form = Open("MIB_IPRouting");
    ASSERT_TRUE(WaitFor([&] { return form->RefreshCount() >= 1; }, 15000));
    auto* section = form->findChild<TViewerSection*>("Section1");
    // The section has to switch to its fallback table to find any routes.
    EXPECT_TRUE(section->UsingFallback());
    ASSERT_EQ(section->List()->ItemCount(), 1);
    // Numeric values are shown as names. Column 6's value 4 reads "remote", column 7's value 3
    // reads "netmgmt" and column 16's value 1 reads "active".
    EXPECT_EQ(section->List()->RowTexts(0),
              QStringList({"198.51.100.0", "255.255.255.0", "0", "192.0.2.253", "1", "remote", "netmgmt", "60", "1",
                           "active"}));
    EXPECT_TRUE(form->StatusText().startsWith("Get: Ok!")) << form->StatusText().toStdString();
}

TEST_F(ViewerFormTest, AnAgentThatDoesNotAnswerIsReportedAndTheWindowStillCloses)
{
    // A simulator is started and destroyed inside the block, keeping only its port. That leaves an
    // address where its agent no longer answers.
    quint16 silent = 0;
    {
        SimProcess gone;
        ASSERT_TRUE(gone.Start()) << gone.Error().toStdString();
        silent = gone.Port();
    }
    SessionDefaults.Device.Port = silent;
    SessionDefaults.Timeout = 30;

    auto form = Open("Rmon_AlarmEvent");
    bool lastOk = true;
    // lastOk starts true, so only a RefreshFinished(false) can make the check below pass.
    QObject::connect(form.get(), &TViewerForm::RefreshFinished, [&](bool ok) { lastOk = ok; });
    ASSERT_TRUE(WaitFor([&] { return form->RefreshCount() >= 1; }, 15000));
    EXPECT_FALSE(lastOk);
    EXPECT_TRUE(form->StatusText().startsWith("Get: ")) << form->StatusText().toStdString();
    EXPECT_FALSE(form->StatusText().contains("Ok!"));
    // The timer keeps running after a failed reading.
    EXPECT_EQ(form->TimerText(), "Every 5 s") << "it goes on trying";

    // Closing while a read is under way ends it within the bound.
    form->RefreshNow();
    // The read must still be running when close is called, so the check below measures closing
    // mid-read.
    ASSERT_TRUE(form->Refreshing());
    const auto start = TickCount();
    form->close();
    // Closing must finish within 7 s even though the agent never answers.
    EXPECT_LT(TickCount() - start, 7000);
    EXPECT_FALSE(form->isVisible());
}

// An agent that restarted between two readings (sysUpTime went back) has counters that
// went down: no rate spans the restart, where a 32-bit wrap would show some 10^8 per second.
TEST_F(ViewerFormTest, RatesStartAfreshAfterTheAgentRestarted)
{
    auto form = Open("MIB_IFCounters");
    form->SetInterval(1);
    ASSERT_TRUE(WaitFor([&] { return form->RefreshCount() >= 2; }, 15000)) << form->StatusText().toStdString();
    ListView* list = form->findChild<TViewerSection*>("Section1")->List();
    ASSERT_GT(Cell(list, "1", "In Octets/s").toDouble(), 0) << "port 1 is linked";
    form->SetPaused(true);
    ASSERT_TRUE(WaitFor([&] { return !form->Refreshing(); }, 10000));
    // This is the counter value before the restart. A lower value afterwards shows the agent began
    // counting again.
    const double before = Cell(list, "1", "In Octets").toDouble();

    // The simulator restarts with its starting data, so its counters and uptime begin again.
    ASSERT_TRUE(Sim().Restart({})) << Sim().Error().toStdString();
    int count = form->RefreshCount();
    form->RefreshNow();
    ASSERT_TRUE(WaitFor([&] { return form->RefreshCount() > count && !form->Refreshing(); }, 10000));
    ASSERT_TRUE(form->StatusText().startsWith("Get: Ok!")) << form->StatusText().toStdString();
    ASSERT_LT(Cell(list, "1", "In Octets").toDouble(), before) << "the restarted agent counts from its start";
    for (const char* key : {"1", "2", "5"}) {
        SCOPED_TRACE(key);
        for (const char* column : {"In Octets/s", "Out Octets/s", "In Unicast/s"})
            EXPECT_EQ(Cell(list, key, column), "") << column;
    }

    // The next reading has its rates again, and sane ones.
    WaitFor([] { return false; }, 1000);
    count = form->RefreshCount();
    form->RefreshNow();
    ASSERT_TRUE(WaitFor([&] { return form->RefreshCount() > count && !form->Refreshing(); }, 10000));
    const double rate = Cell(list, "1", "In Octets/s").toDouble();
    EXPECT_GT(rate, 0);
    // This rate comes from two readings that were both taken after the restart.
    EXPECT_LT(rate, 1e8);
}

// An agent without one object of the system group (the stock agent has no sysServices)
// still shows the others; the missing one is marked. SNMPv1 refuses the whole get with
// noSuchName, SNMPv2c marks the one binding: both come to the same window.
TEST_F(ViewerFormTest, SystemGroupWithoutOneObjectShowsTheOthers)
{
    // The data holds system-group objects 1 to 6 only, so the seventh row, Services, has nothing
    // to read.
    QTemporaryDir dir;
    const QString data = dir.filePath("system.snmprec");
    {
        QFile f(data);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1.3.6.1.2.1.1.1.0|4|Lab agent\n"
                "1.3.6.1.2.1.1.2.0|6|1.3.6.1.4.1.32473.1\n"
                "1.3.6.1.2.1.1.3.0|67|12345\n"
                "1.3.6.1.2.1.1.4.0|4|ops desk\n"
                "1.3.6.1.2.1.1.5.0|4|lab-switch\n"
                "1.3.6.1.2.1.1.6.0|4|rack 3\n");
    }
    SimProcess sim({.dataFiles = {data}});
    ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
    SessionDefaults.Device.Port = sim.Port();

    // Version 0 runs the SNMPv1 case and version 1 the SNMPv2c case, as the trace names them.
    for (const int version : {0, 1}) {
        SCOPED_TRACE(version == 0 ? "SNMPv1" : "SNMPv2c");
        SessionDefaults.Security.Version = std::uint8_t(version);
        // A new form is opened for each version and destroyed at the end of the iteration.
        auto form = Open("MIB_Info");
        bool lastOk = false;
        QObject::connect(form.get(), &TViewerForm::RefreshFinished, [&](bool ok) { lastOk = ok; });
        ASSERT_TRUE(WaitFor([&] { return form->RefreshCount() >= 1; }, 15000));
        EXPECT_TRUE(lastOk);
        EXPECT_TRUE(form->StatusText().startsWith("Get: Ok!")) << form->StatusText().toStdString();
        auto* section = form->findChild<TViewerSection*>("Section1");
        ListView* list = section->List();
        // There are seven rows: the six objects present plus the Services row.
        ASSERT_EQ(list->ItemCount(), 7);
        EXPECT_EQ(list->RowTexts(4), QStringList({"Name", "lab-switch"}));
        EXPECT_EQ(list->RowTexts(5), QStringList({"Location", "rack 3"}));
        // The missing object keeps its row, with a marker in place of a value.
        EXPECT_EQ(list->RowTexts(6), QStringList({"Services", "(not on this agent)"}));
        EXPECT_EQ(section->AbsentObjects(), QStringList({"Services"}));
    }
}

} // namespace
