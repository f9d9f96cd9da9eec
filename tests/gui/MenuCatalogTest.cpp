/*
 * Checks the menu catalog as data and then against the main window built from it. As data, it
 * checks that entries form a tree listed parent before child, that item names are unique
 * identifiers, that the counts of views, windows and viewers are fixed, that the expected paths
 * and kinds hold, and that registered descriptor tables match the shape of the parts naming them.
 * Against the form, each entry's action is looked up by item name and expected in its parent's
 * menu or on the menu bar. A parameterized suite opens every available view and window against the
 * simulated agent through ModalStepper, whose callback returns false while a dialog has still to
 * read and true once its checks are taken. SetUpSteps uses the same stepper to check per-entry
 * settings on an opened view.
 */
#include "MainWindowHarness.h"

#include "app/DedicatedWindows.h"
#include "app/MenuCatalog.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "snmp/SessionDefaults.h"
#include "platform/ListView.h"
#include "platform/StatusBar.h"
#include "views/ConfigFormUnit.h"
#include "windows/DedicatedForm.h"
#include "snmp/tables/TableRegistry.h"
#include "support/DialogRecorder.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QTimer>
#include <QMenu>
#include <QDialog>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Works on a copy, because the parameter is const and QString::replace changes its object in
// place. The copy swaps the placeholder text vendorArc for TRX_VENDOR_ARC, so a catalog OID group
// can be matched by prefix against a table's literal OIDs.
QString Substituted(const QString& oid)
{
    QString s = oid;
    return s.replace(QStringLiteral("vendorArc"), QStringLiteral(TRX_VENDOR_ARC));
}

// A single pass over the catalog is enough, because a parent path counts only once an earlier Menu
// entry has added it; a child listed before its parent therefore fails.
TEST(MenuCatalog, IsAMenuTreeInMenuOrderWithUniqueItemNames)
{
    QSet<QString> names;
    QSet<QString> menus;
    // "BasicConfiguration1" matches, while "Basic Configuration" or "1Item" do not.
    const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    for (const CatalogEntry& e : MenuCatalog()) {
        EXPECT_FALSE(names.contains(e.itemName)) << e.itemName.toStdString();
        names.insert(e.itemName);
        EXPECT_TRUE(identifier.match(e.itemName).hasMatch()) << e.itemName.toStdString();
        const QString parent = e.ParentPath();
        // Top-level entries have an empty parent path and skip the order check.
        if (!parent.isEmpty()) {
            EXPECT_TRUE(menus.contains(parent)) << "parent before child: " << e.path.toStdString();
        }
        // Only Menu entries become possible parents, so an entry under a View path also fails the
        // check above.
        if (e.kind == EntryKind::Menu)
            menus.insert(e.path);
    }
    // Every menu holds something.
    for (const QString& menu : menus) {
        // Each collected menu must be the parent path of at least one entry; an empty menu fails
        // here.
        const bool hasChild = std::any_of(MenuCatalog().begin(), MenuCatalog().end(),
                                          [&](const CatalogEntry& e) { return e.ParentPath() == menu; });
        EXPECT_TRUE(hasChild) << menu.toStdString();
    }
}

TEST(MenuCatalog, HoldsEveryViewWindowAndViewerOfTheModule)
{
    int views = 0, windows = 0, viewers = 0;
    for (const CatalogEntry& e : MenuCatalog()) {
        // Each bool adds 1 or 0, and entries of other kinds, such as Menu or Action, count in none
        // of the three.
        views += e.kind == EntryKind::View;
        windows += e.kind == EntryKind::Window;
        viewers += e.kind == EntryKind::Viewer;
    }
    // These totals are fixed, so adding or removing a view, window or viewer in the catalog means
    // changing them.
    EXPECT_EQ(views, 211);
    EXPECT_EQ(windows, 78);
    EXPECT_EQ(viewers, 17);
}

TEST(MenuCatalog, NamesTheEntriesAsTheFormDoes)
{
    const struct {
        const char* item;
        const char* path;
        EntryKind kind;
    } cases[] = {
        {"BasicConfiguration1", "Basic Configuration", EntryKind::Menu},
        {"VACM1", "SNMP V3", EntryKind::Menu},
        {"Statistics1", "RMON > Statistics", EntryKind::Viewer},
        {"History1", "RMON > History", EntryKind::Viewer},
        {"AlarmEvent1", "RMON > Alarm/Event", EntryKind::Viewer},
        {"RMONControl1", "RMON > RMON Control", EntryKind::View},
        {"SaveChanges1", "Basic Configuration > Save Changes", EntryKind::View},
        {"Reboot1", "Basic Configuration > Reboot", EntryKind::Action},
        {"ARPClearAllState1", "Basic Configuration > Agent Management > ARP Clear All State", EntryKind::View},
        {"FDBClearAllState1", "Basic Configuration > Agent Management > FDB Clear All State", EntryKind::View},
        {"DeleteAllState1", "Basic Configuration > Agent Management > Trusted Host > Delete All State",
         EntryKind::View},
        {"ACLMaskDeleteAllState1", "Layer 2 > ACL > ACL Mask Delete All State", EntryKind::View},
        {"NeighborCacheDeleteSettings", "Layer 3 > IPv6 Management > Neighbor Cache Delete Settings",
         EntryKind::View},
        {"BasicConfigure1", "VLAN > 802.1p > Basic Configure", EntryKind::View},
        {"STPControl1", "Bridge > Spanning Tree > STP Control ", EntryKind::Window},
        {"Help2", "Help > Help", EntryKind::Action},
        {"About1", "Help > About", EntryKind::Window},
        {"Refresh1", "Refresh", EntryKind::Action},
        {"IFTable1", "Basic Configuration > MIB II > IF Table", EntryKind::Viewer},
    };
    for (const auto& c : cases) {
        const CatalogEntry* e = FindCatalogEntry(c.item);
        // ASSERT rather than EXPECT, because the next lines dereference the entry.
        ASSERT_NE(e, nullptr) << c.item;
        EXPECT_EQ(e->path, c.path) << c.item;
        EXPECT_EQ(e->kind, c.kind) << c.item;
    }
    // The handler name is the item name with "Click" appended.
    EXPECT_EQ(FindCatalogEntry("SaveChanges1")->HandlerName(), "SaveChanges1Click");
    const CatalogEntry* flash = FindCatalogEntry("FlashUtilizationTable1");
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->Caption(), "Flash Utilization Table\n") << "the caption ends in a line feed";
}

TEST(MenuCatalog, RegisteredTablesHaveTheShapeTheirRowsGive)
{
    int checked = 0;
    for (const CatalogEntry& e : MenuCatalog()) {
        for (const ViewPart& part : e.parts) {
            const DescriptorTableInfo* info = FindDescriptorTable(part.table);
            // Parts whose table is not registered are skipped; the final check that at least one
            // was seen keeps the test from passing with nothing checked.
            if (!info)
                continue;
            ++checked;
            const std::string what = e.path.toStdString() + " / " + part.table.toStdString();
            if (part.IsScalars()) {
                EXPECT_EQ(info->kind, 0) << what;
            } else {
                EXPECT_TRUE(info->kind == 2 || info->kind == 3) << what;
                // Only table parts compare index counts; scalar parts have none.
                EXPECT_EQ(info->indexCount, part.indexCount) << what;
            }
            bool inGroup = false;
            // The object array ends at the first element whose Oid is null.
            for (int i = 0; info->table[i].Oid; ++i)
                inGroup = inGroup || QString::fromLatin1(info->table[i].Oid).startsWith(Substituted(part.oidGroup));
            EXPECT_TRUE(inGroup) << what << ": no object under " << part.oidGroup.toStdString();
        }
    }
    EXPECT_GT(checked, 0);
}

// The main window's menu is the catalog: each entry that can be opened has its item with
// its caption path and name; the others are not there.
TEST(MenuCatalog, MainWindowMenuHasEveryAvailableEntry)
{
    DialogRecorder dialogs;
    // Built with no arguments, because only the menu structure is inspected and no device is
    // contacted.
    TMainForm form({});
    for (const CatalogEntry& e : MenuCatalog()) {
        QAction* item = form.menuItem(e.itemName);
        const bool topLevel = e.ParentPath().isEmpty();
        // Top-level entries must always be present; a nested entry that IsAvailable rejects must
        // have no action at all.
        if (!topLevel && !IsAvailable(e)) {
            EXPECT_EQ(item, nullptr) << e.path.toStdString();
            continue;
        }
        ASSERT_NE(item, nullptr) << e.path.toStdString();
        EXPECT_EQ(item->text(), e.Caption()) << e.itemName.toStdString();
        // The item sits in its parent's menu, which is named after the parent's row.
        if (topLevel) {
            // A top-level item must be one of the menu bar's own actions, with no parent menu to
            // look up.
            EXPECT_TRUE(form.menuBar()->actions().contains(item)) << e.itemName.toStdString();
            continue;
        }
        // The parent entry is found by path, and its item name then locates the QMenu whose title
        // must equal the parent's caption.
        const auto parent = std::find_if(MenuCatalog().begin(), MenuCatalog().end(),
                                         [&](const CatalogEntry& p) { return p.path == e.ParentPath(); });
        ASSERT_NE(parent, MenuCatalog().end());
        QMenu* menu = form.menu(parent->itemName);
        ASSERT_NE(menu, nullptr) << parent->itemName.toStdString();
        EXPECT_EQ(menu->title(), parent->Caption());
        EXPECT_TRUE(menu->actions().contains(item)) << e.itemName.toStdString();
    }
}

// Every generated view and dedicated window of the menu opens against the device, reads,
// and closes.
// Plain strings, so that test listings show the item names.
std::vector<std::string> AvailableEntries()
{
    // Only View and Window entries that are available are kept; menus, actions and viewers open no
    // window to read. Because the first test requires unique identifier names, each name is usable
    // as a gtest parameter name.
    std::vector<std::string> names;
    for (const CatalogEntry& e : MenuCatalog()) {
        if ((e.kind == EntryKind::View || e.kind == EntryKind::Window) && IsAvailable(e))
            names.push_back(e.itemName.toStdString());
    }
    return names;
}

// What a window shows once it has read: list rows and editor fields, and how many of
// their values are real (neither empty nor "(NOTDONE)").
struct ViewValues {
    // Counts items of every list, visible or not, plus each visible field.
    int rows = 0;          // list rows and fields
    // Real values across all lists, plus the real values of visible fields.
    int values = 0;        // real values in both
    int lists = 0;         // lists on screen
    // Items of visible lists only.
    int listRows = 0;
    int listValues = 0;
    // Real values of visible line edits and combo boxes.
    int fieldValues = 0;
};

ViewValues ShownValues(QWidget* window)
{
    ViewValues v;
    // "(NOTDONE)" is treated like an empty text, meaning a value that was never read.
    const auto real = [](const QString& text) { return !text.isEmpty() && text != QLatin1String("(NOTDONE)"); };
    for (ListView* list : window->findChildren<ListView*>()) {
        // Hidden lists add to rows and values but not to the list-only counts. So a window whose
        // only list is hidden has rows but no lists.
        v.rows += list->ItemCount();
        // Lists a window keeps off screen (charts it fills on demand) are not its rows.
        if (list->isVisible()) {
            ++v.lists;
            v.listRows += list->ItemCount();
        }
        for (int row = 0; row < list->ItemCount(); ++row) {
            for (const QString& text : list->RowTexts(row)) {
                v.values += real(text);
                // Adds 1 only for a real text in a visible list.
                v.listValues += real(text) && list->isVisible();
            }
        }
    }
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        // Editable combo boxes hold a QLineEdit child; skipping it avoids counting the same value
        // again in the combo box loop below.
        if (edit->isVisible() && !qobject_cast<QComboBox*>(edit->parentWidget())) {
            ++v.rows;
            v.values += real(edit->text());
            v.fieldValues += real(edit->text());
        }
    }
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
        if (combo->isVisible()) {
            ++v.rows;
            v.values += real(combo->currentText());
            v.fieldValues += real(combo->currentText());
        }
    }
    return v;
}

// Each instance receives one catalog item name from AvailableEntries as its parameter.
class EveryWindow : public SimTest, public ::testing::WithParamInterface<std::string> {
protected:
    bool OnlyReads() const override { return true; }
};

TEST_P(EveryWindow, OpensReadsAndCloses)
{
    const CatalogEntry* entry = FindCatalogEntry(QString::fromStdString(GetParam()));
    ASSERT_NE(entry, nullptr);
    // The agent is set up on the simulator's port, and its arguments point the form at that
    // device.
    AgentSetup agent(Sim().Port());
    DialogRecorder dialogs;
    TMainForm form(agent.Arguments());
    QString status;
    QString caption;
    ViewValues shown;
    bool opened = false;
    bool dedicated = false;
    bool showsValues = true;
    // The view reads once it is shown; its status line tells when the read has ended.
    const auto statusLine = [](QDialog* window) {
        for (StatusBar* bar : window->findChildren<StatusBar*>()) {
            if (!bar->SimpleText().isEmpty())
                return bar->SimpleText();
        }
        return QString();
    };
    QRect placed;
    QRect screen;
    QString focusedReadOnly;
    ModalStepper driver([&](QDialog* window) {
        // As it opens: no read-only field has the focus.
        if (auto* edit = qobject_cast<QLineEdit*>(window->focusWidget()); !opened && edit && edit->isReadOnly())
            focusedReadOnly = edit->objectName();
        opened = true;
        caption = window->windowTitle();
        // Placement and screen are taken on every call, so the values kept are those from the call
        // that ends the wait.
        placed = window->frameGeometry();
        screen = window->screen()->availableGeometry();
        if (entry->kind != EntryKind::View) {
            // A window on the dedicated-window skeleton has read once its bindings are
            // idle; any other window (the about box) only opens and closes.
            auto* form = qobject_cast<DedicatedForm*>(window);
            // A non-view window that is not a DedicatedForm is allowed to close on the first call.
            if (!form)
                return true;
            // Returning false keeps the window open and waiting until its bindings are idle.
            if (!form->Idle())
                return false;
            dedicated = true;
            showsValues = form->ShowsReadValues();
            status = form->StatusText();
            shown = ShownValues(window);
            return true;
        }
        // For a view, an empty status means the read has not ended; values are captured only once
        // it has.
        status = statusLine(window);
        if (!status.isEmpty())
            shown = ShownValues(window);
        return !status.isEmpty();
    });
    // Triggering the action opens the modal window that the callback above drives.
    form.menuItem(entry->itemName)->trigger();
    ASSERT_TRUE(opened);
    // Done stays false if the callback never returned true.
    EXPECT_TRUE(driver.Done()) << "the window did not read within the time limit";
    // On the test's 1366 x 768 screen, the window lies inside it once it has read.
    EXPECT_EQ(screen, QRect(0, 0, 1366, 768));
    EXPECT_TRUE(screen.contains(placed)) << "placed at " << placed.x() << "," << placed.y() << " size "
                                         << placed.width() << "x" << placed.height();
    EXPECT_TRUE(focusedReadOnly.isEmpty()) << "a read-only field has the focus: " << focusedReadOnly.toStdString();
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    if (entry->kind == EntryKind::View) {
        EXPECT_EQ(caption, entry->title + ": 127.0.0.1");
        EXPECT_TRUE(status.startsWith("Get: Ok!")) << status.toStdString();
        EXPECT_GT(shown.rows, 0) << "no row or field shown";
        EXPECT_GT(shown.values, 0) << "every value is empty or (NOTDONE)";
    } else if (!entry->ownCaption) {
        EXPECT_EQ(caption, entry->captionPrefix + "127.0.0.1");
    }
    if (dedicated) {
        EXPECT_TRUE(status.startsWith("Get: Ok!")) << status.toStdString();
        // A dedicated window with visible lists must fill them. Otherwise its fields must show a
        // value, but only if the form says it shows read values.
        if (shown.lists > 0) {
            EXPECT_GT(shown.listRows, 0) << "no list row shown";
            EXPECT_GT(shown.listValues, 0) << "every list value is empty or (NOTDONE)";
        } else if (showsValues) {
            EXPECT_GT(shown.fieldValues, 0) << "every field is empty or (NOTDONE)";
        }
    }
    // Every modal window the test opened must be closed by the end.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The catalog's set-up steps reach the view that the menu opens.
class SetUpSteps : public SimTest {
protected:
    // Opens the entry, runs the check on the view once it has read, closes it.
    void OpenAndCheck(TMainForm& form, const char* item, const std::function<void(TConfigForm&)>& check)
    {
        bool checked = false;
        ModalStepper driver([&](QDialog* window) {
            auto* view = qobject_cast<TConfigForm*>(window);
            // Dialogs other than a TConfigForm are closed at once.
            if (!view)
                return true;
            // Any status text starting with "Get:" counts as a finished read, whether it succeeded
            // or not.
            const auto read = [&] {
                for (StatusBar* bar : view->findChildren<StatusBar*>()) {
                    if (bar->SimpleText().startsWith("Get:"))
                        return true;
                }
                return false;
            };
            // Waits while there is no active binding, while the binding is busy, or while no read
            // has finished.
            if (!view->ActiveBinding() || view->ActiveBinding()->busy() || !read())
                return false;
            check(*view);
            checked = true;
            return true;
        });
        form.menuItem(item)->trigger();
        // False if the view was never opened, or never reached the state tested above.
        EXPECT_TRUE(checked) << item;
    }
};

TEST_F(SetUpSteps, TimeoutRowStatusNoEditAndHeight)
{
    AgentSetup agent(Sim().Port());
    DialogRecorder dialogs;
    TMainForm form(agent.Arguments());
    // All three entries are opened one after another on the same form and agent.
    OpenAndCheck(form, "BasicManagement1", [](TConfigForm& view) {
        EXPECT_EQ(view.ViewKind(), TConfigForm::ViewEditor);
        EXPECT_EQ(view.ActiveBinding()->request.Timeout, 300);
    });
    OpenAndCheck(form, "TrustedHostTable1", [](TConfigForm& view) {
        EXPECT_EQ(view.ViewKind(), TConfigForm::ViewList);
        EXPECT_TRUE(view.findChild<QPushButton*>("btnAdd")->isVisible());
        EXPECT_TRUE(view.findChild<QPushButton*>("btnDelete")->isVisible());
        EXPECT_FALSE(view.findChild<QPushButton*>("btnEdit")->isVisible());
    });
    OpenAndCheck(form, "IfXTable1", [](TConfigForm& view) {
        EXPECT_EQ(view.height(), 450);
        EXPECT_TRUE(view.findChild<QPushButton*>("btnEdit")->isVisible());
        EXPECT_FALSE(view.findChild<QPushButton*>("btnAdd")->isVisible());
    });
    EXPECT_EQ(dialogs.Count(), 0);
}

// 64-bit counters need SNMPv2c: an SNMPv1 module switches while the view is open.
TEST_F(SetUpSteps, Snmpv2cWhileTheIfXTableIsOpen)
{
    // The third argument starts the session at the version that the assertion below reads as 0.
    AgentSetup agent(Sim().Port(), nullptr, "0");
    DialogRecorder dialogs;
    TMainForm form(agent.Arguments());
    ASSERT_EQ(SessionDefaults.Security.Version, 0);
    OpenAndCheck(form, "IfXTable1", [](TConfigForm& view) {
        // While the view is open, both the session default and the binding's own request are at 1.
        EXPECT_EQ(SessionDefaults.Security.Version, 1);
        EXPECT_EQ(view.ActiveBinding()->request.Security.Version, 1);
    });
    // Closing the view puts the session default back to 0.
    EXPECT_EQ(SessionDefaults.Security.Version, 0);
}

// The parameter string itself becomes the test name, for example
// Catalog/EveryWindow.OpensReadsAndCloses/SaveChanges1.
INSTANTIATE_TEST_SUITE_P(Catalog, EveryWindow, ::testing::ValuesIn(AvailableEntries()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
