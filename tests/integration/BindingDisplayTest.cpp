/*
 * Drives KvSNMPRequest2Controls against the simulator set up by BindingSimTest and checks what it
 * reports. Probe overrides each hook so that it appends its name, and one value of the row, to
 * calls. This lets tests compare the order of hooks, and its onRow callback lets a test stop,
 * throw or destroy the binding in the middle of a walk. A case sets up the variable list, the mode
 * and a status target, calls ReadVariables or WriteVariables, then waits with Finish until the
 * binding is no longer busy. Most cases run twice, asynchronously and synchronously, through the
 * parameter of BindingDisplayTest.
 */
#include "binding/KvSNMPRequest2Controls.h"
#include "platform/Application.h"
#include "platform/KvException.h"
#include "platform/StatusBar.h"
#include "support/DialogRecorder.h"
#include "support/SimFixture.h"
#include "support/TestSession.h"
#include "support/WaitFor.h"
#include "values/KvOptionList.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Option list attached to the State column of kTable, pairing the numbers 2 and 3 with names.
const KvOptionList kState{{2, "disabled"}, {3, "enabled"}};

// The three-row table of tests/data/binding.snmprec.
const UISnmpVar kTable[] = {
    {"1.3.6.1.4.1.32473.98.2.1.1", "Index", Syntax::Integer, Access::Index},
    {"1.3.6.1.4.1.32473.98.2.1.2", "Name", Syntax::DisplayString, Access::ReadWrite},
    {"1.3.6.1.4.1.32473.98.2.1.3", "Ports", Syntax::HexString, Access::ReadWrite},
    {"1.3.6.1.4.1.32473.98.2.1.4", "State", Syntax::Integer, Access::ReadWrite, &kState},
    {nullptr, nullptr, 0, 0},
};

// Two scalars read as one group. Like kTable it ends with an all-null entry, since KvSNMPVarList
// is handed the array without a count.
const UISnmpVar kScalars[] = {
    {"1.3.6.1.4.1.32473.98.1.6", "Level", Syntax::Integer, Access::ReadWrite},
    {"1.3.6.1.4.1.32473.98.1.7", "Name", Syntax::DisplayString, Access::ReadWrite},
    {nullptr, nullptr, 0, 0},
};

// Instance of the Name column for the row with index 2, written by the table set test and put back
// afterwards.
const char* const kRow2Name = "1.3.6.1.4.1.32473.98.2.1.2.2";
// The Level scalar's instance with its .0 suffix. The data gives it 10, which the set tests
// restore.
const char* const kLevel = "1.3.6.1.4.1.32473.98.1.6.0";

// Records the hooks in the order the base calls them.
class Probe : public KvSNMPRequest2Controls {
public:
    using KvSNMPRequest2Controls::KvSNMPRequest2Controls;

    // Hook names in call order; OnRowRead entries also carry one value of the row.
    QStringList calls;
    // Runs after each row is recorded. Tests use it to deactivate the request, throw, or destroy
    // the binding.
    std::function<void(Probe&)> onRow;

    void BeforeRead() override { calls << QStringLiteral("BeforeRead"); }
    void BeforeWrite() override { calls << QStringLiteral("BeforeWrite"); }
    void OnRowRead() override
    {
        // A table records entry 1, the Name column, because entry 0 is the Index. A scalar group
        // records entry 0, Level, which is why the scalar cases expect OnRowRead:10.
        calls << QStringLiteral("OnRowRead:") + request.Vars.Entry(request.Vars.IsTable() ? 1 : 0).Value;
        if (onRow)
            onRow(*this);  // may destroy this binding
    }
    void PrepareWrite() override { calls << QStringLiteral("PrepareWrite"); }
    void OnReadError(const KvSNMPError& e) override
    {
        calls << QStringLiteral("OnReadError:") + e.Message;
        // Passing on to the base keeps its own reporting, so a test sees both the hook and the
        // status line or message box.
        KvSNMPRequest2Controls::OnReadError(e);
    }
    void OnWriteResult(const KvSNMPError& r) override
    {
        calls << QStringLiteral("OnWriteResult:") + r.Message;
        KvSNMPRequest2Controls::OnWriteResult(r);
    }
    void AfterRead() override { calls << QStringLiteral("AfterRead"); }
    void AfterWrite() override { calls << QStringLiteral("AfterWrite"); }

    void UseTable()
    {
        request.Vars.Assign(KvSNMPVarList(kTable, ListKind::Table, 1));
        // This name appears in the status line as " Request:Ports.".
        request.Vars.Name = QStringLiteral("Ports");
    }
    // The default name ends up in the status line; an empty one leaves the Request part out.
    void UseScalars(const QString& name = QStringLiteral("Levels"))
    {
        request.Vars.Assign(KvSNMPVarList(kScalars, ListKind::ScalarGroup, 0));
        request.Vars.Name = name;
    }
};

// Expected OnRowRead entries, in walk order, for the given row values.
QStringList Rows(std::initializer_list<const char*> names)
{
    QStringList rows;
    for (const char* n : names)
        rows << QStringLiteral("OnRowRead:") + QLatin1String(n);
    return rows;
}

// "Get: MESSAGE Request:NAME. Receive at hh:nn:ss."
QRegularExpression StatusLine(const QString& operation, const QString& message, const QString& name)
{
    // With no name the Request part is left out entirely. Message and name are escaped so that
    // their dots and parentheses match literally, while operation is used as a pattern as given.
    const QString list = name.isEmpty() ? QString() : QStringLiteral(" Request:") + QRegularExpression::escape(name) + QStringLiteral("\\.");
    // Anchored at both ends, so any text before or after the line fails the match; hours run 00 to
    // 23.
    return QRegularExpression(QStringLiteral("^") + operation + QStringLiteral(": ") + QRegularExpression::escape(message)
                              + list + QStringLiteral(" Receive at ([01]\\d|2[0-3]):[0-5]\\d:[0-5]\\d\\.$"));
}

QString LastLine(const QPlainTextEdit& memo)
{
    const QStringList lines = memo.toPlainText().split(QLatin1Char('\n'));
    // Only the newest line is checked, so earlier lines in the memo do not matter.
    return lines.isEmpty() ? QString() : lines.back();
}

bool Finish(const KvSNMPRequest2Controls& b)
{
    // Gives up after 10 s and returns false if the binding is still busy, so a hung read fails the
    // case instead of stalling it.
    return WaitFor([&] { return !b.busy(); }, 10000);
}

// Every case in both modes.
class BindingDisplayTest : public BindingSimTest, public ::testing::WithParamInterface<bool> {
protected:
    // true runs the binding synchronously; the instantiation at the end names the two runs.
    bool Synchronous() const { return GetParam(); }
};

// Unparameterised, for cases that run in the binding's default mode only.
class BindingDisplayOnceTest : public BindingSimTest {};

TEST_P(BindingDisplayTest, TableOfThreeRowsCallsTheHooksInOrderAndReportsOk)
{
    Probe b(nullptr);
    b.UseTable();
    b.synchronous = Synchronous();
    QPlainTextEdit memo;
    b.SetStatusTarget(&memo);

    // ReadVariables returns true for a read that started, and Finish then waits for it in either
    // mode.
    ASSERT_TRUE(b.ReadVariables());
    ASSERT_TRUE(Finish(b));

    // BeforeRead once, then one OnRowRead per row in walk order, then AfterRead once.
    EXPECT_EQ(b.calls, QStringList {QStringLiteral("BeforeRead")} + Rows({"port-1", "port-2", "port-3"})
                           + QStringList {QStringLiteral("AfterRead")});
    EXPECT_EQ(b.rowCount(), 3);
    // One status line for the whole read, not one per row.
    EXPECT_EQ(memo.blockCount(), 1);
    EXPECT_TRUE(StatusLine(QStringLiteral("Get"), QStringLiteral("Ok!"), QStringLiteral("Ports")).match(LastLine(memo)).hasMatch())
        << LastLine(memo).toStdString();
}

TEST_P(BindingDisplayTest, EveryStatusTargetGetsTheLineAndAnEmptyNameLeavesTheListOut)
{
    enum Target { Memo, Bar, Panel };
    for (const Target target : {Memo, Bar, Panel}) {
        SCOPED_TRACE(int(target));
        Probe b(nullptr);
        b.UseScalars(QString());
        b.synchronous = Synchronous();
        QPlainTextEdit memo;
        StatusBar bar;
        // Creates panel 0, which the Panel target needs.
        bar.AddPanel(0);
        if (target == Memo)
            b.SetStatusTarget(&memo);
        else if (target == Bar)
            b.SetStatusTarget(static_cast<QStatusBar*>(&bar));
        else
            b.SetStatusTarget(bar.Panel(0));

        ASSERT_TRUE(b.ReadVariables());
        ASSERT_TRUE(Finish(b));

        const QString line = target == Memo ? LastLine(memo) : target == Bar ? bar.SimpleText() : bar.PanelText(0);
        EXPECT_TRUE(StatusLine(QStringLiteral("Get"), QStringLiteral("Ok!"), QString()).match(line).hasMatch())
            << line.toStdString();
        // A scalar group arrives as one row, with Level's value of 10.
        EXPECT_EQ(b.calls, QStringList({QStringLiteral("BeforeRead"), QStringLiteral("OnRowRead:10"), QStringLiteral("AfterRead")}));
    }
}

TEST_P(BindingDisplayTest, FilterAndRowConditionChooseTheRows)
{
    struct Case {
        const char* sourceValue;  // entry 0 of the filter source; null: no source
        const char* filter;
        const char* condition;
        QStringList rows;
    };
    // As the cases show, $ with a number picks a column of the row (0 Index, 1 Name, 3 State), and
    // #0 picks the value in entry 0 of the filter source. The filter applies only when a source is
    // given, while the row condition applies either way.
    const Case cases[] = {
        {nullptr, "", "", Rows({"port-1", "port-2", "port-3"})},
        {nullptr, "", "$0 <> 2", Rows({"port-1", "port-3"})},
        {"3", "$3 = #0", "", Rows({"port-1", "port-3"})},
        {"2", "$3 = #0", "", Rows({"port-2"})},
        {"3", "$3 = #0", "$1 <> \"port-1\"", Rows({"port-3"})},
        {nullptr, "$3 = 2", "", Rows({"port-1", "port-2", "port-3"})},  // no source: no filter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.filter << " / " << c.condition);
        KvSNMPRequest source;
        source.Vars.AddEntry(QStringLiteral("1.3.6.1.4.1.32473.98.1.4"), QStringLiteral("State"), Syntax::Integer,
                             Access::Read);
        // A null case still gives the entry a value, though the source is then not passed.
        source.Vars.Entry(0).Value = QString::fromLatin1(c.sourceValue ? c.sourceValue : "");
        Probe b(nullptr);
        b.UseTable();
        b.synchronous = Synchronous();
        b.SetFilter(c.sourceValue ? &source : nullptr, QString::fromLatin1(c.filter));
        b.request.Condition = QString::fromLatin1(c.condition);

        ASSERT_TRUE(b.ReadVariables());
        ASSERT_TRUE(Finish(b));
        // Drops the first and last calls, BeforeRead and AfterRead, so only the rows are compared.
        EXPECT_EQ(b.calls.mid(1, b.calls.size() - 2), c.rows);
        // Rows left out by the filter or condition are not kept in the view either.
        EXPECT_EQ(b.rowCount(), c.rows.size());
    }
}

TEST_P(BindingDisplayTest, WalkStoppedByDeactivatingTheRequestReportsStop)
{
    Probe b(nullptr);
    b.UseTable();
    b.synchronous = Synchronous();
    QPlainTextEdit memo;
    b.SetStatusTarget(&memo);
    std::vector<KvSNMPError> ends;
    b.SetReadErrorHandler([&](KvSNMPRequest2Controls&, const KvSNMPError& e) { ends.push_back(e); });
    b.onRow = [](Probe& p) { p.request.Active = false; };  // the Stop button during row 1

    b.ReadVariables();
    ASSERT_TRUE(Finish(b));

    // The walk stops after row 1, yet AfterRead still runs and the end is reported with the Stop
    // message.
    EXPECT_EQ(b.calls, QStringList {QStringLiteral("BeforeRead")} + Rows({"port-1"}) + QStringList {QStringLiteral("AfterRead")});
    EXPECT_TRUE(StatusLine(QStringLiteral("Get"), QStringLiteral("Stop, SNMP Request is not active."), QStringLiteral("Ports"))
                    .match(LastLine(memo))
                    .hasMatch())
        << LastLine(memo).toStdString();
    if (!Synchronous()) {
        // Asynchronous windows learn there that the read is over.
        ASSERT_EQ(ends.size(), 1u);
        // A stopped walk still ends with code 0 here, like a read that finished.
        EXPECT_EQ(ends[0].Code, 0);
    }
}

TEST_F(BindingDisplayOnceTest, StopGoesToTheRequestsErrorHookWhenItHasOne)
{
    Probe b(nullptr);
    b.UseTable();
    QPlainTextEdit memo;
    b.SetStatusTarget(&memo);
    QStringList reported;
    b.request.OnError = [&](const KvSNMPError& e) { reported << e.Message; };
    b.onRow = [](Probe& p) { p.request.Active = false; };

    ASSERT_TRUE(b.ReadVariables());
    ASSERT_TRUE(Finish(b));
    EXPECT_EQ(reported, QStringList {QStringLiteral("Stop, SNMP Request is not active.")});
    // The memo stays empty because the request's hook took the report in its place.
    EXPECT_TRUE(memo.toPlainText().isEmpty());
}

TEST_P(BindingDisplayTest, AsynchronousReadEndCallsTheReadErrorHandlerWithCodeZero)
{
    Probe b(nullptr);
    b.UseTable();
    b.synchronous = Synchronous();
    QLabel panel;
    b.SetStatusTarget(&panel);
    std::vector<KvSNMPError> ends;
    b.SetReadErrorHandler([&](KvSNMPRequest2Controls&, const KvSNMPError& e) { ends.push_back(e); });

    ASSERT_TRUE(b.ReadVariables());
    ASSERT_TRUE(Finish(b));
    // A synchronous read only returns; the handler is called only to end an asynchronous one.
    if (Synchronous()) {
        EXPECT_TRUE(ends.empty());
    } else {
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].Code, 0);
        EXPECT_TRUE(ends[0].Done);
    }
    // The successful end never reaches the OnReadError hook.
    EXPECT_FALSE(b.calls.contains(QStringLiteral("OnReadError:Ok!")));
}

TEST_P(BindingDisplayTest, ReadErrorGoesToTheStatusLineOrAMessageBox)
{
    SessionDefaults.Device.Port = 9;  // nothing answers there
    for (const bool withTarget : {true, false}) {
        SCOPED_TRACE(withTarget);
        DialogRecorder dialogs;
        Probe b(nullptr);
        b.UseScalars();
        b.synchronous = Synchronous();
        // Timeout counts centiseconds, as the budget in RequestFaultTest shows, so 10 limits each
        // attempt to 100 ms.
        b.request.Timeout = 10;
        QPlainTextEdit memo;
        // Without a target the error is shown in a message box instead, which DialogRecorder
        // counts.
        if (withTarget)
            b.SetStatusTarget(&memo);

        b.ReadVariables();
        ASSERT_TRUE(Finish(b));

        const QString timedOut = QStringLiteral("(SNMPClass) SNMP request timed out!");
        // The same text reaches OnReadError and then either the status line or the box.
        EXPECT_TRUE(b.calls.contains(QStringLiteral("OnReadError:") + timedOut)) << b.calls.join(QLatin1Char('|')).toStdString();
        if (withTarget) {
            EXPECT_TRUE(StatusLine(QStringLiteral("Get"), timedOut, QStringLiteral("Levels")).match(LastLine(memo)).hasMatch())
                << LastLine(memo).toStdString();
            EXPECT_EQ(dialogs.Count(), 0);
        } else {
            ASSERT_EQ(dialogs.Count(), 1);
            EXPECT_EQ(dialogs.LastText(), timedOut);
            EXPECT_EQ(dialogs.LastTitle(), AppTitle());
        }
    }
}

// SNMPv1 fails a get of an absent object with noSuchName, SNMPv2c answers it with an
// exception in its binding: the status line says the same for both, never "Ok!".
TEST_P(BindingDisplayTest, AbsentObjectDoesNotExistOverSnmpV1AndV2c)
{
    const UISnmpVar withAbsent[] = {
        {"1.3.6.1.4.1.32473.98.1.6", "Level", Syntax::Integer, Access::Read},
        {"1.3.6.1.4.1.32473.98.1.99", "Absent", Syntax::Integer, Access::Read},
        {nullptr, nullptr, 0, 0},
    };
    // Security.Version 0 selects SNMPv1 and 1 selects SNMPv2c, as the trace names show.
    for (const int version : {0, 1}) {
        SCOPED_TRACE(version == 0 ? "SNMPv1" : "SNMPv2c");
        DialogRecorder dialogs;
        Probe b(nullptr);
        b.request.Vars.Assign(KvSNMPVarList(withAbsent, ListKind::ScalarGroup, 0));
        b.request.Vars.Name = QStringLiteral("Levels");
        b.request.Security.Version = std::uint8_t(version);
        b.synchronous = Synchronous();
        QPlainTextEdit memo;
        b.SetStatusTarget(&memo);

        b.ReadVariables();
        ASSERT_TRUE(Finish(b));

        const QString absent = QStringLiteral("(SNMP) Variable does not exist!");
        EXPECT_TRUE(StatusLine(QStringLiteral("Get"), absent, QStringLiteral("Levels")).match(LastLine(memo)).hasMatch())
            << LastLine(memo).toStdString();
        EXPECT_TRUE(b.calls.contains(QStringLiteral("OnReadError:") + absent)) << b.calls.join(QLatin1Char('|')).toStdString();
        // Neither version keeps a row for the failed get.
        EXPECT_EQ(b.rowCount(), 0);
        EXPECT_EQ(dialogs.Count(), 0);
    }
}

// An agent whose get-next answers the OID it was asked never moves a walk on: the walk
// ends with the error, not with "Ok!" over an empty view.
TEST_P(BindingDisplayTest, WalkThatDoesNotAdvanceEndsWithAnError)
{
    // A simulator of its own, so --repeat-oid cannot affect the other cases; the binding is
    // pointed at its port below.
    SimProcess sim({.dataFiles = {QStringLiteral(TRX_SOURCE_DIR "/tests/data/binding.snmprec")},
                    .extraArgs = {QStringLiteral("--repeat-oid")}});
    ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
    DialogRecorder dialogs;
    Probe b(nullptr);
    b.UseTable();
    b.request.Device.Port = sim.Port();
    b.synchronous = Synchronous();
    QPlainTextEdit memo;
    b.SetStatusTarget(&memo);

    b.ReadVariables();
    ASSERT_TRUE(Finish(b));

    EXPECT_TRUE(StatusLine(QStringLiteral("Get"), QStringLiteral("OID not increasing!"), QStringLiteral("Ports"))
                    .match(LastLine(memo))
                    .hasMatch())
        << LastLine(memo).toStdString();
    // No row is kept, and no message box is raised while a status target is set.
    EXPECT_EQ(b.rowCount(), 0);
    EXPECT_EQ(dialogs.Count(), 0);
}

TEST_P(BindingDisplayTest, ExceptionInARowHookEndsTheReadAndIsShown)
{
    for (const bool withHandler : {false, true}) {
        SCOPED_TRACE(withHandler);
        Probe b(nullptr);
        b.UseTable();
        b.synchronous = Synchronous();
        QPlainTextEdit memo;
        b.SetStatusTarget(&memo);
        std::vector<KvSNMPError> ends;
        if (withHandler)
            b.SetReadErrorHandler([&](KvSNMPRequest2Controls&, const KvSNMPError& e) { ends.push_back(e); });
        b.onRow = [](Probe& p) {
            // calls then holds BeforeRead and two OnRowRead entries, because each entry is
            // appended before onRow runs, so the throw comes on the second row.
            if (p.calls.size() == 3)  // the second row
                throw KvException(QStringLiteral("Bad value of the row"), -518);
        };

        b.ReadVariables();
        ASSERT_TRUE(Finish(b));

        EXPECT_FALSE(b.busy());
        // Only the first row stays, and AfterRead is skipped for a read ended by the exception.
        EXPECT_EQ(b.rowCount(), 1);
        EXPECT_FALSE(b.calls.contains(QStringLiteral("AfterRead")));
        // Synchronous: reported like a read error, so a handler takes the place of the
        // status line. Asynchronous: shown, and the handler learns that the read ended.
        const bool shown = !withHandler || !Synchronous();
        if (shown) {
            EXPECT_TRUE(StatusLine(QStringLiteral("Get"), QStringLiteral("Bad value of the row"), QStringLiteral("Ports"))
                            .match(LastLine(memo))
                            .hasMatch())
                << LastLine(memo).toStdString();
        } else {
            EXPECT_TRUE(memo.toPlainText().isEmpty());
        }
        if (withHandler) {
            ASSERT_EQ(ends.size(), 1u);
            // The exception's second argument becomes the error code.
            EXPECT_EQ(ends[0].Code, -518);
            EXPECT_EQ(ends[0].Message, QStringLiteral("Bad value of the row"));
        }
        // The binding is usable again.
        b.onRow = nullptr;
        b.calls.clear();
        ASSERT_TRUE(b.ReadVariables());
        ASSERT_TRUE(Finish(b));
        EXPECT_EQ(b.rowCount(), 3);
    }
}

TEST_P(BindingDisplayTest, FailingSetWithoutStatusTargetShowsAMessageBoxTitledWithTheApplication)
{
    DialogRecorder dialogs;
    Probe b(nullptr);
    b.UseScalars();
    b.synchronous = Synchronous();
    b.request.Vars.Entry(0).Value = QStringLiteral("500");  // the agent takes 0 to 100
    b.request.Vars.Entry(1).Value = QStringLiteral("sw1");

    const bool ok = b.WriteVariables(false, false);
    ASSERT_TRUE(Finish(b));

    if (Synchronous()) {
        // A synchronous call returns the failure; the asynchronous one is checked only through the
        // box.
        EXPECT_FALSE(ok);
    }
    ASSERT_EQ(dialogs.Count(), 1);
    EXPECT_EQ(dialogs.LastText(), QStringLiteral("(SNMP) Cannot create/set variable, Wrong Value!"));
    EXPECT_EQ(dialogs.LastTitle(), QStringLiteral("TRX binding test"));
    // The rejected set leaves Level at 10.
    EXPECT_EQ(Sim().Get(QString::fromLatin1(kLevel)), QStringLiteral("10"));
}

TEST_P(BindingDisplayTest, SuccessfulSetShowsSetOk)
{
    Probe b(nullptr);
    b.UseScalars();
    b.synchronous = Synchronous();
    QPlainTextEdit memo;
    b.SetStatusTarget(&memo);
    b.request.Vars.Entry(0).Value = QStringLiteral("42");
    b.request.Vars.Entry(1).Value = QStringLiteral("sw1");

    ASSERT_TRUE(b.WriteVariables(true, true));
    ASSERT_TRUE(Finish(b));

    EXPECT_EQ(Sim().Get(QString::fromLatin1(kLevel)), QStringLiteral("42"));
    EXPECT_TRUE(StatusLine(QStringLiteral("Set"), QStringLiteral("Ok!"), QStringLiteral("Levels")).match(LastLine(memo)).hasMatch())
        << LastLine(memo).toStdString();
    // A scalar group is not read again.
    EXPECT_EQ(b.calls.first(), QStringLiteral("BeforeWrite"));
    // Unlike the table set below, this path calls PrepareWrite after BeforeWrite.
    EXPECT_EQ(b.calls.at(1), QStringLiteral("PrepareWrite"));
    EXPECT_FALSE(b.calls.contains(QStringLiteral("BeforeRead")));
    // Restores Level to 10 so that later cases find the data's value.
    ASSERT_TRUE(Sim().Set(QString::fromLatin1(kLevel), QStringLiteral("i"), QStringLiteral("10")).Ok());
}

TEST_F(BindingDisplayOnceTest, AsynchronousSetOnATableReadsItAgain)
{
    for (const bool reRead : {true, false}) {
        SCOPED_TRACE(reRead);
        Probe b(nullptr);
        b.UseTable();
        QPlainTextEdit memo;
        b.SetStatusTarget(&memo);
        // With entry 0, the Index, set to 2, row 2's Name becomes the single value in name, as the
        // check of kRow2Name shows.
        b.request.Vars.Entry(0).Value = QStringLiteral("2");
        const ValueList name({QStringLiteral("renamed")});

        ASSERT_TRUE(b.WriteVariables(reRead, false, QStringLiteral("1"), &name));
        ASSERT_TRUE(Finish(b));

        EXPECT_EQ(Sim().Get(QString::fromLatin1(kRow2Name)), QStringLiteral("renamed"));
        // AfterWrite comes before OnWriteResult, and this path has no PrepareWrite.
        QStringList expected {QStringLiteral("BeforeWrite"), QStringLiteral("AfterWrite"), QStringLiteral("OnWriteResult:Ok!")};
        if (reRead)
            expected << QStringLiteral("BeforeRead") << Rows({"port-1", "renamed", "port-3"}) << QStringLiteral("AfterRead");
        EXPECT_EQ(b.calls, expected);
        // Puts row 2's name back for the next pass.
        ASSERT_TRUE(Sim().Set(QString::fromLatin1(kRow2Name), QStringLiteral("s"), QStringLiteral("port-2")).Ok());
    }
}

TEST_F(BindingDisplayOnceTest, NothingStartsWhileBusy)
{
    Probe b(nullptr);
    b.UseTable();
    ASSERT_TRUE(b.ReadVariables());
    ASSERT_TRUE(b.busy());
    // While the first read is running, both calls refuse and start nothing.
    EXPECT_FALSE(b.ReadVariables());
    EXPECT_FALSE(b.WriteVariables());
    ASSERT_TRUE(Finish(b));
    EXPECT_EQ(b.calls.count(QStringLiteral("BeforeRead")), 1);
    EXPECT_FALSE(b.calls.contains(QStringLiteral("BeforeWrite")));
    // The first read still completes with all three rows.
    EXPECT_EQ(b.rowCount(), 3);
}

TEST_P(BindingDisplayTest, BindingDestroyedByARowHookStopsTheWalkQuietly)
{
    // Held through a unique_ptr so that the hook can destroy it with reset.
    auto holder = std::make_unique<Probe>(nullptr);
    holder->UseTable();
    holder->synchronous = Synchronous();
    QPlainTextEdit memo;
    holder->SetStatusTarget(&memo);
    int rows = 0;
    holder->onRow = [&](Probe&) {
        ++rows;
        holder.reset();  // a click that closed the window
    };

    holder->ReadVariables();
    ASSERT_TRUE(WaitFor([&] { return !holder; }, 5000));
    // Nothing more arrives for the destroyed binding.
    for (int i = 0; i < 20; ++i)
        ProcessMessages();
    EXPECT_EQ(rows, 1);
    // No status line is written for a walk whose binding is gone.
    EXPECT_TRUE(memo.toPlainText().isEmpty());
}

TEST_F(BindingDisplayOnceTest, InactiveRequestSendsNothing)
{
    Probe b(nullptr);
    b.UseScalars();
    b.request.Active = false;
    // An inactive request is refused before anything is sent, and the binding never becomes busy.
    EXPECT_FALSE(b.ReadVariables());
    EXPECT_FALSE(b.busy());
    EXPECT_FALSE(b.WriteVariables(false, false));
    EXPECT_FALSE(b.busy());
}

TEST_P(BindingDisplayTest, LongWalkDoesNotGrowTheStack)
{
    // A table of 300 rows of our own, on a simulator of its own.
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("long.snmprec"));
    {
        QFile f(data);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 300 rows in each of two columns, every value being the row number.
        for (int column = 1; column <= 2; ++column) {
            for (int row = 1; row <= 300; ++row)
                f.write(QStringLiteral("1.3.6.1.4.1.32473.98.5.1.%1.%2|2|%2\n").arg(column).arg(row).toLatin1());
        }
    }
    SimProcess::Options options;
    options.dataFiles = {data};
    SimProcess sim(options);
    ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
    // The binding built below takes this port from the session defaults.
    SessionDefaults.Device.Port = sim.Port();

    Probe b(nullptr);
    b.request.Vars.AddEntry(QStringLiteral("1.3.6.1.4.1.32473.98.5.1.1"), QStringLiteral("Index"), Syntax::Integer, Access::Index);
    b.request.Vars.AddEntry(QStringLiteral("1.3.6.1.4.1.32473.98.5.1.2"), QStringLiteral("Value"), Syntax::Integer, Access::Read);
    b.request.Vars.Kind = ListKind::Table;
    b.request.Vars.IndexCount = 1;
    b.synchronous = Synchronous();
    std::uintptr_t deepest = UINTPTR_MAX;
    std::uintptr_t first = 0;
    // Notes the address of a local in each row. The lowest address seen stands for the deepest
    // stack, as on stacks that grow downward.
    b.onRow = [&](Probe&) {
        int local = 0;
        const auto here = reinterpret_cast<std::uintptr_t>(&local);
        if (!first)
            first = here;
        deepest = std::min(deepest, here);
    };
    b.ReadVariables();
    ASSERT_TRUE(Finish(b));
    EXPECT_EQ(b.rowCount(), 300);
    // Each row continues from the event loop, not from inside the previous row.
    EXPECT_LT(first - deepest, 16u * 1024u);
}

INSTANTIATE_TEST_SUITE_P(Modes, BindingDisplayTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // Names the runs Synchronous and Asynchronous after the parameter.
                             return info.param ? std::string("Synchronous") : std::string("Asynchronous");
                         });

} // namespace
