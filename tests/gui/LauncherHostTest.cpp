// The launchers reach the window that opens them only through LauncherHost: a host of
// their own, without any main window, records what each kind of entry asks of it and in
// which order (before the entry's window appears, or after it has closed).

#include "MainWindowHarness.h"

#include "app/LauncherHost.h"
#include "app/MenuCatalog.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "support/DialogRecorder.h"
#include "views/ConfigFormUnit.h"
#include "windows/DedicatedForm.h"

#include <QDialog>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class RecordingHost : public LauncherHost {
public:
    RecordingHost() { m_params.Address = QStringLiteral("127.0.0.1"); }

    QWidget* HostWidget() override { return &widget; }
    const AgentParameters& Parameters() const override { return m_params; }
    void SetViewTitle(const QString& title) override { calls << QStringLiteral("title ") + title; }
    void ShowStatusError(const QString& text) override { calls << QStringLiteral("error ") + text; }
    void RefreshRmonState() override { calls << QStringLiteral("rmon"); }
    void RefreshStpVersion() override { calls << QStringLiteral("stp"); }
    void RunAction(const CatalogEntry& entry) override { calls << QStringLiteral("action ") + entry.itemName; }

    QWidget widget;
    QStringList calls;

private:
    AgentParameters m_params;
};

struct HostCase {
    const char* item;           // a catalog entry, or null for the entry below
    CatalogEntry own;           // used when item is null
    QStringList expected;       // "window" stands where the entry's window appeared
    const char* errorStart;     // the start of a status error, or null for none
};

class Launchers : public SimTest {};

// Waits until every binding of the window has ended its first read, then closes it.
bool ReadAndClose(QDialog* window)
{
    if (auto* form = qobject_cast<DedicatedForm*>(window))
        return form->Idle();
    if (auto* view = qobject_cast<TConfigForm*>(window))
        return view->ActiveBinding() && !view->ActiveBinding()->busy();
    return true;
}

TEST_F(Launchers, AskTheHostOnlyForWhatTheirEntryNeeds)
{
    CatalogEntry missingViewer;
    missingViewer.kind = EntryKind::Viewer;
    missingViewer.path = QStringLiteral("Test > Missing Viewer");
    missingViewer.itemName = QStringLiteral("MissingViewer1");
    missingViewer.viewerArgument = QStringLiteral("/TNoSuchViewerProgram_Table");
    CatalogEntry action;
    action.kind = EntryKind::Action;
    action.path = QStringLiteral("Test > Action");
    action.itemName = QStringLiteral("Action1");

    const HostCase cases[] = {
        {"RMONControl1", {}, {"title RMON State", "window", "rmon"}, nullptr},
        {"STPControl1", {}, {"stp", "window"}, nullptr},
        {"IfXTable1", {}, {"title IfX Table", "window"}, nullptr},
        {nullptr, missingViewer, {}, "error "},
        {nullptr, action, {"action Action1"}, nullptr},
    };
    DialogRecorder dialogs;
    for (const HostCase& c : cases) {
        const CatalogEntry* entry = c.item ? FindCatalogEntry(QString::fromLatin1(c.item)) : &c.own;
        ASSERT_NE(entry, nullptr) << c.item;
        SCOPED_TRACE(entry->itemName.toStdString());
        RecordingHost host;
        QWidget* parent = nullptr;
        ModalStepper driver([&](QDialog* window) {
            if (!ReadAndClose(window))
                return false;
            if (!host.calls.contains(QStringLiteral("window")))
                host.calls << QStringLiteral("window");
            parent = window->parentWidget();
            return true;
        });
        RunCatalogEntry(*entry, host);
        if (c.errorStart) {
            ASSERT_EQ(host.calls.size(), 1) << host.calls.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(host.calls.front().startsWith(QLatin1String(c.errorStart))) << host.calls.front().toStdString();
            EXPECT_TRUE(host.calls.front().size() > 6);
            continue;
        }
        EXPECT_EQ(host.calls, c.expected);
        if (c.expected.contains(QStringLiteral("window")))
            EXPECT_EQ(parent, &host.widget);
    }
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

} // namespace
