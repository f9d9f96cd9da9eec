// "Find in Menu": the box over every entry of the main menu, what it finds, what it opens,
// and what it refuses to open.
#include "KeyInput.h"
#include "MainWindowHarness.h"

#include "app/MenuSearch.h"
#include "support/DialogRecorder.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The middle member is left null, since these cases compare only the paths found.
MenuSearchEntry Entry(const char* path, bool enabled = true)
{
    return {QString::fromUtf8(path), nullptr, enabled};
}

// Keeps the order of the entries, so that comparisons also check the ranking.
QStringList Paths(const QList<MenuSearchEntry>& entries)
{
    QStringList paths;
    for (const MenuSearchEntry& e : entries)
        paths << e.path;
    return paths;
}

TEST(MenuSearch, WordsMatchInAnyOrderAndCaseAndTheEntrysOwnCaptionComesFirst)
{
    const QList<MenuSearchEntry> entries = {
        Entry("Layer 2 > Port Management > Port Security Table > Port Security Control"),
        Entry("Basic Configuration > Agent Management > Port Utilization"),
        Entry("Security > Traffic Segmentation"),
        Entry("Layer 2 > Port Management > Port Security Table > Port Security Trap Log State"),
    };
    const struct {
        const char* query;
        QStringList found;
    } cases[] = {
        {"control security port", {"Layer 2 > Port Management > Port Security Table > Port Security Control"}},
        {"  UTILIZATION   agent  ", {"Basic Configuration > Agent Management > Port Utilization"}},
        // "security" also names a top-level menu: the entries called so come first.
        {"security",
         {"Layer 2 > Port Management > Port Security Table > Port Security Control",
          "Layer 2 > Port Management > Port Security Table > Port Security Trap Log State",
          "Security > Traffic Segmentation"}},
        {"segment > security", {"Security > Traffic Segmentation"}},
        {"port utilization layer", {}},
        {"", Paths(entries)},
    };
    // Every query word must occur in one entry: "port utilization layer" finds nothing because no
    // path holds all three words. An empty query returns all entries in their given order.
    for (const auto& c : cases)
        EXPECT_EQ(Paths(FindMenuEntries(entries, QString::fromUtf8(c.query))), c.found) << c.query;
}

class MenuSearchForm : public SimTest {
protected:
    void SetUp() override
    {
        SimTest::SetUp();
        m_path = qgetenv("PATH");
        // Prepends the temporary directory, with POSIX ":" as the separator, so a program written
        // there is found before any other of the same name. TearDown restores the saved value.
        qputenv("PATH", m_bin.path().toUtf8() + ":" + m_path);
    }
    void TearDown() override
    {
        qputenv("PATH", m_path);
        SimTest::TearDown();
    }
    // A stand-in viewer program that writes its arguments, one per line, to NAME.args.
    void StandInViewer(const QString& name)
    {
        QFile script(m_bin.filePath(name));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script writes to NAME.part and then renames the file to NAME.args, so a file that
        // exists under the final name is already complete.
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0.args\"\n");
        script.close();
        // Owner execute permission is needed for the shell to run the file when it is found on
        // PATH.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QTemporaryDir m_bin;
    QByteArray m_path;
};

// Types into the box, checks what it lists first, and opens that entry with Return.
struct Opened {
    QString firstFound;
    QString caption;   // of the window the entry opened
    bool boxShown = false;
};

Opened SearchAndOpen(TMainForm& form, const QString& query)
{
    Opened result;
    ModalStepper driver([&](QDialog* window) {
        if (auto* box = qobject_cast<TMenuSearchForm*>(window)) {
            result.boxShown = true;
            // Setting the text filters the list; the current item afterwards is the first entry
            // found, if any.
            box->edFind()->setText(query);
            if (box->lstEntries()->currentItem())
                result.firstFound = box->lstEntries()->currentItem()->text();
            // Return in the box opens the current entry; the box closes first.
            PressKey(box->edFind(), Qt::Key_Return);
            // Returning false leaves the box to close itself on Return. The next dialog is the
            // opened window, whose caption is recorded before it is closed.
            return false;
        }
        result.caption = window->windowTitle();
        return true;
    });
    // Opens the box through its menu action, looked up by item name.
    form.menuItem(QStringLiteral("FindinMenu1"))->trigger();
    return result;
}

TEST_F(MenuSearchForm, FindsAViewAWindowAndAViewerByWordsOutOfOrderAndOpensEach)
{
    // The script is named MIB, so that starting a viewer entry runs it and records its arguments.
    StandInViewer(QStringLiteral("MIB"));
    AgentSetup agent(Sim().Port());
    DialogRecorder dialogs;
    TMainForm form(agent.Arguments());
    const struct {
        const char* query;
        const char* found;
        const char* caption;
    } cases[] = {
        {"utilization PORT agent", "Basic Configuration > Agent Management > Port Utilization",
         "Port Utilization Table: 127.0.0.1"},
        {"fdb Unicast nlb", "Layer 2 > NLB > Unicast FDB Settings", "NLB Unicast FDB Settings: 127.0.0.1"},
    };
    for (const auto& c : cases) {
        const Opened opened = SearchAndOpen(form, QString::fromUtf8(c.query));
        EXPECT_TRUE(opened.boxShown);
        EXPECT_EQ(opened.firstFound, c.found) << c.query;
        EXPECT_EQ(opened.caption, c.caption) << c.query;
    }

    // A viewer entry starts the viewer program with the entry's view, as the menu does.
    const Opened viewer = SearchAndOpen(form, QStringLiteral("table ii IF mib"));
    EXPECT_EQ(viewer.firstFound, "Basic Configuration > MIB II > IF Table");
    QFile recorded(m_bin.filePath(QStringLiteral("MIB.args")));
    ASSERT_TRUE(WaitFor([&] { return recorded.exists(); }, 10000));
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    // The last argument written is the entry's view name.
    EXPECT_EQ(QString::fromUtf8(recorded.readAll()).split('\n', Qt::SkipEmptyParts).last(), "/TMIB_IFTable");
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MenuSearchForm, SnmpV3EntriesAreListedDisabledAndDoNotOpenOutsideAnSnmpV3Session)
{
    const struct {
        const SimV3User* user;
        bool enabled;
    } cases[] = {{nullptr, false}, {&SimUsers::ShaDes, true}};
    for (const auto& c : cases) {
        // Without a user the session is not SNMPv3; with the ShaDes user it is.
        AgentSetup agent(Sim().Port(), c.user);
        DialogRecorder dialogs;
        TMainForm form(agent.Arguments());
        // Builds the box directly from the collected menu bar entries, without opening it modally.
        TMenuSearchForm box(CollectMenuEntries(form.menuBar()), &form);
        box.edFind()->setText(QStringLiteral("engine snmp"));
        ASSERT_GE(box.Shown().size(), 1);
        EXPECT_EQ(box.Shown().first().path, "SNMP V3 > SNMP Engine");
        const QListWidgetItem* item = box.lstEntries()->item(0);
        EXPECT_EQ(bool(item->flags() & Qt::ItemIsEnabled), c.enabled);
        if (!c.enabled) {
            // Neither choosing it nor Return in the box opens it; the box stays open.
            box.show();
            EXPECT_FALSE(box.OpenRow(0));
            PressKey(box.edFind(), Qt::Key_Return);
            EXPECT_TRUE(box.isVisible());
            EXPECT_EQ(box.Chosen(), nullptr);
            // A result of 0 means the box was never accepted.
            EXPECT_EQ(box.result(), 0);
        } else {
            EXPECT_EQ(box.lstEntries()->currentRow(), 0);
        }
    }
}

TEST_F(MenuSearchForm, CtrlKOpensTheBoxAndArrowKeysChooseTheEntryToOpen)
{
    AgentSetup agent(Sim().Port());
    DialogRecorder dialogs;
    TMainForm form(agent.Arguments());
    form.show();
    // Ctrl+K is sent to the form, so the form must first be able to receive keys.
    ASSERT_TRUE(FocusForKeys(&form));
    const QString shortcut = form.menuItem(QStringLiteral("FindinMenu1"))->shortcut().toString();
    EXPECT_EQ(shortcut, "Ctrl+K");
    QStringList listed;
    QString caption;
    ModalStepper driver([&](QDialog* window) {
        if (auto* box = qobject_cast<TMenuSearchForm*>(window)) {
            box->edFind()->setText(QStringLiteral("utilization management"));
            for (const MenuSearchEntry& e : box->Shown())
                listed << e.path;
            // Down moves to the second entry found, and Return opens that one.
            PressKey(box->edFind(), Qt::Key_Down);
            PressKey(box->edFind(), Qt::Key_Return);
            return false;
        }
        caption = window->windowTitle();
        return true;
    });
    PressKey(&form, Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(driver.Done());
    ASSERT_GE(listed.size(), 2);
    // Both utilization entries under Agent Management match; Down then selects the second, DRAM
    // Utilization.
    EXPECT_EQ(listed.mid(0, 2), QStringList({"Basic Configuration > Agent Management > CPU Utilization",
                                             "Basic Configuration > Agent Management > DRAM Utilization"}));
    EXPECT_EQ(caption, "DRAM Utilization Table: 127.0.0.1");
}

} // namespace
