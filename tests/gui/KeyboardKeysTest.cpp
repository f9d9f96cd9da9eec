// Keys every window answers alike (F1, Return on a list row, Escape, Ctrl+W), the menus'
// access keys, and the "Readable values" switch of the Tools menu.
#include "KeyInput.h"
#include "MainWindowHarness.h"
#include "PortTableFixture.h"

#include "app/MenuAccessKeys.h"
#include "app/ToolsMenu.h"
#include "platform/HelpViewer.h"
#include "platform/KeyboardKeys.h"
#include "support/DialogRecorder.h"
#include "values/ReadableValues.h"
#include "ViewerCatalog.h"
#include "ViewerForm.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The key goes to the focus widget of the window, or to the window when the focus is
// elsewhere.
QWidget* KeyTarget(QWidget* window)
{
    // Uses the application-wide focus widget only when it lies in the given window; when the focus
    // is in another window or nowhere, the key goes to the window itself instead.
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == window ? focus : window;
}

HelpViewer* OpenHelpViewer()
{
    // Scans every widget of the application and returns the first visible HelpViewer, so a viewer
    // that was opened and then closed is not found again.
    for (QWidget* w : QApplication::allWidgets()) {
        if (auto* viewer = qobject_cast<HelpViewer*>(w); viewer && viewer->isVisible())
            return viewer;
    }
    return nullptr;
}

class RowKeys : public PortTableTest {};

TEST_F(RowKeys, ReturnOnASelectedRowEditsItAndEscapeClosesLikeTheCloseButton)
{
    // Installs the shared key handling that Return and Escape rely on here.
    KeyboardKeys::Install();
    DialogRecorder dialogs;
    TConfigForm form;
    TSNMPListViewPanel* panel = OpenView(form);
    ListView* list = panel->ListViewPanel()->listView();
    ASSERT_TRUE(FocusForKeys(list));

    // No row selected: Return does nothing.
    list->clearSelection();
    {
        // The driver's body does nothing; the test only asks whether an EditDialog appeared at all
        // after Return with no selection.
        ModalDriver none("EditDialog", [](QDialog*) {}, 1000);
        PressKey(list, Qt::Key_Return);
        EXPECT_FALSE(none.Ran());
    }

    // Selects the third row (index 2), whose Edit dialog must show 3 in its first field.
    list->SetSelected(2);
    QString key;
    bool closedByEscape = false;
    ModalDriver edit("EditDialog", [&](QDialog* d) {
        key = d->findChild<QLineEdit*>("edRow0")->text();
        PressKey(KeyTarget(d), Qt::Key_Escape);
        // Visibility is checked inside the callback, right after Escape, so the dialog must close
        // at once and not later from the event loop.
        closedByEscape = !d->isVisible();
    });
    PressKey(list, Qt::Key_Return);
    ASSERT_TRUE(edit.Ran());
    EXPECT_EQ(key, "3");
    EXPECT_TRUE(closedByEscape);

    // The Edit dialog took the focus, so the panel is first left to finish its work and the list
    // is focused again before the final Escape.
    ASSERT_TRUE(WaitFor([&] { return Idle(panel); }));
    ASSERT_TRUE(FocusForKeys(list));
    // Escape on the list closes the whole form, the same as its Close button.
    PressKey(list, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    // Any message box raised during Return or Escape counts as a failure.
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

class MainWindowKeys : public SimTest {
protected:
    void TearDown() override
    {
        // Resets the help file and the Readable values switch so the next test starts from the
        // defaults.
        SetHelpFileOfKeys(QString());
        SetReadableValuesShown(false);
        SimTest::TearDown();
    }
};

TEST_F(MainWindowKeys, F1OpensTheHelpPageOfTheOpenWindow)
{
    SetHelpFileOfKeys(QStringLiteral(TRX_BINARY_DIR "/bin/") + HelpFileName());
    AgentSetup agent(Sim().Port());
    DialogRecorder dialogs;
    TMainForm form(agent.Arguments());
    form.show();
    ASSERT_TRUE(FocusForKeys(&form));
    PressKey(&form, Qt::Key_F1);
    // The first F1 goes to the main window with no other window open, so the help file itself is
    // shown.
    ASSERT_NE(OpenHelpViewer(), nullptr);
    EXPECT_TRUE(OpenHelpViewer()->CurrentFile().endsWith("/bin/" + HelpFileName()));
    OpenHelpViewer()->close();

    const struct {
        const char* item;
        const char* page;
    } cases[] = {
        {"PortUtilization1", "/TRX-5500-04L-help/views.html"},
        {"UnicastFDBSettings1", "/TRX-5500-04L-help/windows.html"},
    };
    for (const auto& c : cases) {
        QString shown;
        // Runs inside each window that the menu item opens: F1 goes to that window's focus widget
        // and the viewer's page is read while the window is still open.
        ModalStepper driver([&](QDialog* window) {
            PressKey(KeyTarget(window), Qt::Key_F1);
            if (HelpViewer* viewer = OpenHelpViewer())
                shown = viewer->CurrentFile();
            return true;
        });
        form.menuItem(QString::fromLatin1(c.item))->trigger();
        EXPECT_TRUE(shown.endsWith(c.page)) << c.item << ": " << shown.toStdString();
    }
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

TEST_F(MainWindowKeys, CtrlWAndEscapeCloseAViewerWindowButNeverTheMainWindow)
{
    AgentSetup agent(Sim().Port());
    DialogRecorder dialogs;
    TMainForm form(agent.Arguments());
    form.show();
    ASSERT_TRUE(FocusForKeys(&form));
    // Sends Ctrl+W and then Escape to the main window; neither key may close it.
    PressKey(&form, Qt::Key_W, Qt::ControlModifier);
    PressKey(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());

    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {{Qt::Key_W, Qt::ControlModifier}, {Qt::Key_Escape, Qt::NoModifier}};
    for (const auto& c : cases) {
        // A new viewer for each key, since the previous case closed its own.
        TViewerForm viewer(*FindViewerView(QStringLiteral("MIB_Info")), QStringLiteral("127.0.0.1"));
        viewer.show();
        ASSERT_TRUE(FocusForKeys(&viewer));
        PressKey(KeyTarget(&viewer), c.key, c.modifiers);
        EXPECT_FALSE(viewer.isVisible()) << c.key;
    }
}

TEST_F(MainWindowKeys, AccessKeysOpenMenusAndChooseEntriesWithTheCaptionsUnchanged)
{
    AgentSetup agent(Sim().Port());
    DialogRecorder dialogs;
    TMainForm form(agent.Arguments());
    form.show();
    // Every top-level menu has its own key; no caption gained an "&".
    QSet<QChar> keys;
    // Collects the access key of each top-level menu; seeing a key twice means two menus share it.
    for (QAction* a : form.menuBar()->actions()) {
        EXPECT_FALSE(a->text().contains('&')) << a->text().toStdString();
        const QChar key = AccessKeyOf(a);
        EXPECT_FALSE(key.isNull()) << a->text().toStdString();
        EXPECT_FALSE(keys.contains(key)) << a->text().toStdString();
        keys.insert(key);
    }
    QAction* tools = form.menuItem(QStringLiteral("Tools1"));
    QAction* readable = form.menuItem(QStringLiteral("Readablevalues1"));
    ASSERT_NE(tools, nullptr);
    ASSERT_NE(readable, nullptr);
    // A word's first letter where it is free: "Tools" takes its T.
    EXPECT_EQ(AccessKeyOf(tools), 't');
    const QChar readableKey = AccessKeyOf(readable);
    ASSERT_TRUE(readableKey.isLetter());
    QSet<QChar> inTools;
    // Separators are skipped because they carry no caption and so no key.
    for (QAction* a : form.menu(QStringLiteral("Tools1"))->actions()) {
        if (!a->isSeparator()) {
            EXPECT_FALSE(inTools.contains(AccessKeyOf(a))) << a->text().toStdString();
            inTools.insert(AccessKeyOf(a));
        }
    }
    EXPECT_FALSE(readable->isChecked());

    ASSERT_TRUE(FocusForKeys(&form));
    // Alt+T with its text "t" must open the Tools menu as a popup.
    PressKey(&form, Qt::Key_T, Qt::AltModifier, "t");
    QMenu* menu = form.menu(QStringLiteral("Tools1"));
    ASSERT_TRUE(WaitFor([&] { return QApplication::activePopupWidget() == menu; }, 3000));
    // Turns the lowercase letter into Qt's key code, since Key_A to Key_Z are consecutive: for
    // 'v', Key_A + 21 gives Key_V.
    PressKey(menu, Qt::Key_A + (readableKey.unicode() - 'a'), Qt::NoModifier, QString(readableKey));
    // The menu closing shows that the letter chose an entry, not just moved the highlight.
    EXPECT_TRUE(WaitFor([&] { return !menu->isVisible(); }, 3000));
    EXPECT_TRUE(readable->isChecked());
    EXPECT_TRUE(ReadableValuesShown());
}

TEST_F(MainWindowKeys, ReadableValuesIsOffByDefaultAndRememberedForTheUserNotTheHost)
{
    // Deleting the user's settings file and reloading makes the test start from the default off
    // state.
    QFile::remove(ReadableValuesSettingsFile());
    ReloadReadableValuesSetting();
    AgentSetup agent(Sim().Port());
    DialogRecorder dialogs;
    {
        TMainForm form(agent.Arguments());
        QAction* readable = form.menuItem(QStringLiteral("Readablevalues1"));
        ASSERT_NE(readable, nullptr);
        EXPECT_TRUE(readable->isCheckable());
        EXPECT_FALSE(readable->isChecked());
        readable->trigger();
        EXPECT_TRUE(ReadableValuesShown());
    }
    // Reloading makes the second window read the switch back from the file and not from the value
    // held in memory.
    ReloadReadableValuesSetting();
    TMainForm again(agent.Arguments());
    EXPECT_TRUE(again.menuItem(QStringLiteral("Readablevalues1"))->isChecked());
    QFile user(ReadableValuesSettingsFile());
    ASSERT_TRUE(user.open(QIODevice::ReadOnly));
    EXPECT_TRUE(user.readAll().contains("ReadableValues=true"));
    // The expectation holds when the host settings file is missing or unreadable, or when it never
    // mentions Readable.
    QFile host(QString::fromLocal8Bit(qgetenv("TRX_SETTINGS_FILE")));
    EXPECT_FALSE(host.open(QIODevice::ReadOnly) && host.readAll().contains("Readable"));
}

} // namespace
