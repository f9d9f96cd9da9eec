// The generic view window against trxsim, driven as a user drives it.
#include "ViewTestDriver.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "platform/ListView.h"
#include "platform/ViewerAgentAddress.h"
#include "snmp/Engine.h"
#include "snmp/tables/AgentManagementTables.h"
#include "snmp/tables/IfMibTables.h"
#include "support/DialogRecorder.h"
#include "support/SimFixture.h"
#include "support/WaitFor.h"
#include "views/ConfigFormUnit.h"
#include "views/CtrlBtnPanel.h"
#include "views/EditsPanel.h"
#include "views/ListViewPanel.h"
#include "views/MsgPanel.h"
#include "views/SNMPEditorPanel.h"
#include "views/SNMPListViewPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The vendor subtree prefix; the tests append sub-OIDs to it to read back through Sim() what a
// window wrote.
const QString kVendor = QStringLiteral(TRX_VENDOR_ARC);

// The fixture builds each TConfigForm against the simulator that SimTest provides. Its static
// helpers hold no state, so tests may call them in any order.
class ConfigFormTest : public SimTest {
protected:
    // The binding is created with the form as its parent, and its variable list is assigned from a
    // UISnmpVar table; kind and indexCount pass to KvSNMPVarList unchanged. The editor tests pass
    // (0, 0) and the list tests pass (3, 1).
    static KvSNMPRequest2Edits* NewBinding(TConfigForm& form, const UISnmpVar* table, int kind, int indexCount)
    {
        auto* binding = new KvSNMPRequest2Edits(&form);
        binding->request.Vars.Assign(KvSNMPVarList(table, kind, indexCount));
        return binding;
    }
    // A read counts as finished and successful once the message panel text starts with "Get: Ok!".
    // The tests poll this with WaitFor after show(), since the read has not ended when show()
    // returns.
    static bool ReadOk(TSNMPPanel* panel) { return panel->MsgPanel()->Text().startsWith("Get: Ok!"); }
    // Names of the control panel's widgets that are not hidden, in the panel's own order.
    // Comparing this list with a QStringList checks both which buttons show and their order.
    static QStringList VisibleControls(TSNMPPanel* panel)
    {
        QStringList names;
        for (QWidget* w : panel->CtrlBtnPanel()->Controls()) {
            if (!w->isHidden())
                names << w->objectName();
        }
        return names;
    }
    // A missing child is logged by name as a non-fatal failure, so the test output says which
    // control could not be found.
    template <typename T> static T* Child(QWidget* parent, const char* name)
    {
        T* child = parent->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // A linear scan that returns -1 when no caption matches. Tests use it to find a row, and with
    // EXPECT_LT(..., 0) to prove the row is gone.
    static int RowOfCaption(ListView* list, const QString& caption)
    {
        for (int r = 0; r < list->ItemCount(); ++r) {
            if (list->Caption(r) == caption)
                return r;
        }
        return -1;
    }
};

TEST_F(ConfigFormTest, EditorOfReadOnlyVariablesShowsOnlyRefreshAndClose)
{
    TConfigForm form;
    // This binding is built entry by entry with AddEntry, not from a table, so both variables can
    // be marked Access::Read.
    auto* binding = new KvSNMPRequest2Edits(&form);
    binding->request.Vars.AddEntry("1.3.6.1.2.1.1.1", "System Description", Syntax::DisplayString, Access::Read);
    binding->request.Vars.AddEntry("1.3.6.1.2.1.1.5", "System Name", Syntax::DisplayString, Access::Read);
    TSNMPEditorPanel* panel = form.SetEditorView(binding);
    EXPECT_EQ(form.ViewKind(), TConfigForm::ViewEditor);
    form.show();
    ASSERT_TRUE(WaitFor([&] { return ReadOk(panel); })) << panel->MsgPanel()->Text().toStdString();

    // With no writable variable the panel offers only reading and closing.
    EXPECT_EQ(VisibleControls(panel), QStringList({"btnRefresh", "btnClose"}));
    // Row 1 is "System Name", the second entry added above; its value comes from the simulator's
    // device profile.
    auto* name = Child<QLineEdit>(&form, "edRow1");
    EXPECT_EQ(name->text(), "TRX-5504L");
    EXPECT_TRUE(name->isReadOnly());
    // With nothing writable, no row gets a check box to tick.
    EXPECT_TRUE(Child<QCheckBox>(&form, "cbRow0")->isHidden());
    EXPECT_TRUE(Child<QCheckBox>(&form, "cbRow1")->isHidden());
    form.close();
    // Closing the form releases every binding it held.
    EXPECT_EQ(form.BindingCount(), 0);
}

// With exactly one writable variable, the button reads "Set" and the check/clear buttons stay
// away. The row's check box is hidden but already ticked, so Set writes the row without the user
// ticking anything.
TEST_F(ConfigFormTest, OneWritableVariableShowsSetWithoutRowCheckBoxesAndWritesIt)
{
    TConfigForm form;
    TSNMPEditorPanel* panel = form.SetEditorView(NewBinding(form, SaveChangesVars, 0, 0));
    form.show();
    ASSERT_TRUE(WaitFor([&] { return ReadOk(panel); }));

    QPushButton* set = panel->CtrlBtnPanel()->btnSetChecked;
    EXPECT_EQ(VisibleControls(panel), QStringList({"btnRefresh", "btnSetChecked", "btnClose"}));
    EXPECT_EQ(set->text(), "Set");
    EXPECT_TRUE(set->isEnabled());
    auto* check = Child<QCheckBox>(&form, "cbRow0");
    EXPECT_TRUE(check->isHidden());
    EXPECT_TRUE(check->isChecked());
    auto* save = Child<QComboBox>(&form, "cbxRow0");
    EXPECT_EQ(save->currentText(), "other");

    // Choosing "cfg-id1" and pressing Set must reach the simulator, which records the write in its
    // action log as " save 2".
    save->setCurrentIndex(save->findText("cfg-id1"));
    set->click();
    EXPECT_TRUE(panel->MsgPanel()->Text().startsWith("Set: Ok!")) << panel->MsgPanel()->Text().toStdString();
    EXPECT_TRUE(Sim().ActionLog().join("\n").contains(" save 2")) << Sim().ActionLog().join("|").toStdString();
}

TEST_F(ConfigFormTest, SetCheckedWritesOnlyTheCheckedRows)
{
    const QString timeoutOid = kVendor + ".12.1.3.5.0";
    const QString timeoutBefore = Sim().Get(timeoutOid);
    TConfigForm form;
    TSNMPEditorPanel* panel = form.SetEditorView(NewBinding(form, BasicManagementVars, 0, 0));
    // Row 4 is limited to an integer from 1 to 65535 with at most 5 characters (n = minimum, x =
    // maximum, l = length).
    panel->SetRowConstraint(4, "%i{n1x65535l5}");
    form.show();
    ASSERT_TRUE(WaitFor([&] { return ReadOk(panel); }));

    QPushButton* setChecked = panel->CtrlBtnPanel()->btnSetChecked;
    EXPECT_EQ(VisibleControls(panel),
              QStringList({"btnRefresh", "btnSetChecked", "btnCheckAll", "btnClearChecks", "btnClose"}));
    EXPECT_EQ(setChecked->text(), "Set Checked");
    // Set Checked stays disabled until at least one row is ticked.
    EXPECT_FALSE(setChecked->isEnabled());
    EXPECT_TRUE(Child<QCheckBox>(&form, "cbRow0")->isHidden());  // RS232 Port is read-only
    EXPECT_EQ(Child<QLineEdit>(&form, "edRow0")->text(), "console");

    auto* getIpFrom = Child<QComboBox>(&form, "cbxRow3");
    getIpFrom->setCurrentIndex(getIpFrom->findText("dhcp"));
    Child<QLineEdit>(&form, "edRow4")->setText("300");  // changed, but not checked
    // Only row 3 is ticked. Row 4 was edited to 300 but stays unticked, so it must not be written.
    Child<QCheckBox>(&form, "cbRow3")->click();
    EXPECT_TRUE(setChecked->isEnabled());
    setChecked->click();

    EXPECT_TRUE(panel->MsgPanel()->Text().startsWith("Set: Ok!")) << panel->MsgPanel()->Text().toStdString();
    // The "dhcp" choice arrives at the simulator as 4.
    EXPECT_EQ(Sim().Get(kVendor + ".12.1.3.3.0"), "4");
    EXPECT_EQ(Sim().Get(timeoutOid), timeoutBefore);

    // Clear Checks disables Set Checked again. Check All ticks the writable rows but leaves the
    // read-only row 0 unticked.
    panel->CtrlBtnPanel()->btnClearChecks->click();
    EXPECT_FALSE(setChecked->isEnabled());
    panel->CtrlBtnPanel()->btnCheckAll->click();
    EXPECT_TRUE(setChecked->isEnabled());
    EXPECT_TRUE(Child<QCheckBox>(&form, "cbRow4")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(&form, "cbRow0")->isChecked());
}

TEST_F(ConfigFormTest, SetCheckedWithACheckedEmptyRowWarnsAndSendsNothing)
{
    const QString getIpFromOid = kVendor + ".12.1.3.3.0";
    const QString before = Sim().Get(getIpFromOid);
    TConfigForm form;
    TSNMPEditorPanel* panel = form.SetEditorView(NewBinding(form, BasicManagementVars, 0, 0));
    form.show();
    ASSERT_TRUE(WaitFor([&] { return ReadOk(panel); }));
    const QString status = panel->MsgPanel()->Text();

    auto* getIpFrom = Child<QComboBox>(&form, "cbxRow3");
    getIpFrom->setCurrentIndex(getIpFrom->findText(before == "3" ? "dhcp" : "bootp"));
    Child<QCheckBox>(&form, "cbRow3")->click();
    // An emptied row that is also ticked is what makes the whole Set Checked refuse.
    Child<QLineEdit>(&form, "edRow4")->clear();
    Child<QCheckBox>(&form, "cbRow4")->click();

    // The recorder captures message boxes instead of letting them block the test.
    DialogRecorder boxes;
    panel->CtrlBtnPanel()->btnSetChecked->click();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.LastText(), "Some items are empty.");
    EXPECT_EQ(boxes.Seen().back().kind, DialogKind::Warning);
    EXPECT_EQ(boxes.Seen().back().buttons, DialogButtons::Ok);
    // Even the valid, ticked row 3 was not written: one empty ticked row stops the whole write.
    EXPECT_EQ(Sim().Get(getIpFromOid), before);
    EXPECT_EQ(panel->MsgPanel()->Text(), status);  // no set went out
    // The rows are all included again for the next write.
    for (int i = 0; i < panel->Binding()->request.Vars.Count(); ++i)
        EXPECT_FALSE(panel->Binding()->request.Vars.Entry(i).Access & Access::Excluded) << i;
}

TEST_F(ConfigFormTest, ListViewAddsARowThroughTheAddDialogAndDeletesIt)
{
    TConfigForm form;
    TSNMPListViewPanel* panel =
        form.SetListView(NewBinding(form, TrustedHostVars, 3, 1), 3, "createAndGo", 3, "destroy");
    panel->HideEditButton();
    form.setWindowTitle("Trusted Host Table: 127.0.0.1");
    EXPECT_EQ(form.ViewKind(), TConfigForm::ViewList);
    form.show();
    ListView* list = panel->ListViewPanel()->listView();
    ASSERT_TRUE(WaitFor([&] { return ReadOk(panel); }));
    const int rowsBefore = list->ItemCount();
    ASSERT_GT(rowsBefore, 0);
    TCtrlBtnPanel* buttons = panel->CtrlBtnPanel();
    EXPECT_EQ(buttons->lblCount->text(), QString::number(rowsBefore));
    EXPECT_TRUE(VisibleControls(panel).contains("btnAdd"));
    EXPECT_TRUE(VisibleControls(panel).contains("btnDelete"));
    EXPECT_FALSE(VisibleControls(panel).contains("btnEdit"));
    // Delete is disabled while no row is selected.
    EXPECT_FALSE(buttons->btnDelete->isEnabled());

    QString caption;
    // The checks run inside the dialog and are copied out into these flags, because the dialog is
    // already closed when btnAdd->click() returns.
    bool keysFixed = false, statusFixed = false, refreshHidden = false;
    ModalDriver add("AddDialog", [&](QDialog* d) {
        caption = d->windowTitle();
        auto* keyCheck = d->findChild<QCheckBox*>("cbRow0");
        // The index row is ticked and locked, so the key is always sent with a new row.
        keysFixed = keyCheck && keyCheck->isChecked() && !keyCheck->isEnabled();
        auto* status = d->findChild<QComboBox*>("cbxRow3");
        statusFixed = status && status->currentText() == "createAndGo" && !status->isEnabled();
        refreshHidden = d->findChild<QPushButton*>("btnRefresh")->isHidden();
        d->findChild<QLineEdit*>("edRow0")->setText("7");
        d->findChild<QLineEdit*>("edRow1")->setText("10.1.2.3");
        d->findChild<QLineEdit*>("edRow2")->setText("255.255.255.0");
        // Rows 1 and 2 are ticked by hand; rows 0 and 3 are already fixed ticked.
        d->findChild<QCheckBox*>("cbRow1")->click();
        d->findChild<QCheckBox*>("cbRow2")->click();
        d->findChild<QPushButton*>("btnSetChecked")->click();  // closes the dialog when it worked
        EXPECT_FALSE(d->isVisible());
    });
    buttons->btnAdd->click();
    ASSERT_TRUE(add.Ran());
    EXPECT_EQ(caption, "Trusted Host Table: 127.0.0.1 (Add)");
    EXPECT_TRUE(keysFixed);
    EXPECT_TRUE(statusFixed);
    EXPECT_TRUE(refreshHidden);
    EXPECT_EQ(Sim().Get(kVendor + ".12.1.2.10.1.1.2.7"), "10.1.2.3");
    EXPECT_EQ(Sim().Get(kVendor + ".12.1.2.10.1.1.4.7"), "255.255.255.0");
    // After the add the list is read again; the wait lasts until the binding is idle and one more
    // row shows.
    ASSERT_TRUE(WaitFor([&] { return !panel->Binding()->busy() && list->ItemCount() == rowsBefore + 1; }));
    // The rows went back into the hidden editor.
    EXPECT_EQ(panel->EditsPanel()->parentWidget(), panel);
    EXPECT_TRUE(panel->EditsPanel()->isHidden());

    // The new row is found by its caption, which is the index typed in edRow0.
    const int row = RowOfCaption(list, "7");
    ASSERT_GE(row, 0);
    list->SetSelected(row);
    ASSERT_TRUE(buttons->btnDelete->isEnabled());
    {
        DialogRecorder boxes(DialogButton::Cancel);
        buttons->btnDelete->click();
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.LastText(), "Are you sure to delete it?");
        EXPECT_EQ(boxes.Seen().back().kind, DialogKind::Confirmation);
        EXPECT_EQ(boxes.Seen().back().buttons, DialogButtons::OkCancel);
    }
    EXPECT_EQ(Sim().Get(kVendor + ".12.1.2.10.1.1.2.7"), "10.1.2.3");

    // Answered with OK, the row is destroyed. The check is only that the address is no longer
    // there, not what the simulator answers instead.
    DialogRecorder boxes(DialogButton::Ok);
    buttons->btnDelete->click();
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_NE(Sim().Get(kVendor + ".12.1.2.10.1.1.2.7"), "10.1.2.3");
    ASSERT_TRUE(WaitFor([&] { return !panel->Binding()->busy() && list->ItemCount() == rowsBefore; }));
    EXPECT_LT(RowOfCaption(list, "7"), 0);
    // The count label follows the list back to its old size.
    EXPECT_EQ(buttons->lblCount->text(), QString::number(rowsBefore));
}

TEST_F(ConfigFormTest, PageViewReadsOnlyTheShownPage)
{
    TConfigForm form;
    // The page view is chosen before any page is added; each page then gets its own binding.
    form.SetPageView();
    EXPECT_EQ(form.ViewKind(), TConfigForm::ViewPages);
    KvSNMPRequest2Edits* first = NewBinding(form, BasicManagementVars, 0, 0);
    KvSNMPRequest2Edits* second = NewBinding(form, TrustedHostVars, 3, 1);
    TSNMPEditorPanel* editor = form.AddEditorPage("Basic Management", first);
    TSNMPListViewPanel* table = form.AddListViewPage("Trusted Hosts", second, 3, "createAndGo", 3, "destroy");
    form.show();
    ASSERT_TRUE(WaitFor([&] { return ReadOk(editor); }));
    // Pending events are delivered, so a read that the hidden second page had wrongly started
    // would show in the checks below.
    ProcessMessages();
    EXPECT_EQ(form.ActiveBinding(), first);
    EXPECT_TRUE(first->request.Active);
    EXPECT_FALSE(second->request.Active);
    // The hidden page has neither read nor shown a status.
    EXPECT_EQ(table->ListViewPanel()->listView()->ItemCount(), 0);
    EXPECT_TRUE(table->MsgPanel()->Text().isEmpty());

    // Switching to the second tab makes its binding the active one and deactivates the first, so
    // only the shown page's request is active.
    form.PageControl()->setCurrentIndex(1);
    ASSERT_TRUE(WaitFor([&] { return ReadOk(table); }));
    EXPECT_GT(table->ListViewPanel()->listView()->ItemCount(), 0);
    EXPECT_EQ(form.ActiveBinding(), second);
    EXPECT_FALSE(first->request.Active);
    EXPECT_TRUE(second->request.Active);

    // A page's dialogs take the page's caption and the viewer's agent address.
    const QString saved = ViewerAgentAddress();
    // The viewer address is overridden only around the click and restored before the assertion, so
    // a failing check cannot leave it changed for later tests.
    SetViewerAgentAddress("192.0.2.8");
    QString caption;
    ModalDriver add("AddDialog", [&](QDialog* d) { caption = d->windowTitle(); });
    table->CtrlBtnPanel()->btnAdd->click();
    SetViewerAgentAddress(saved);
    // The page caption is followed directly by the agent address, with no separator, and then "
    // (Add)".
    EXPECT_EQ(caption, "Trusted Hosts192.0.2.8 (Add)");
}

// A view of the interface table (28 rows) on a simulator that answers slowly.
class ConfigFormSlowTest : public ConfigFormTest {
protected:
    // A second simulator is started that delays each answer by 40 ms. Pointing SessionDefaults at
    // its port makes forms created afterwards talk to it, which leaves time to act in the middle
    // of a walk.
    void SetUp() override
    {
        ConfigFormTest::SetUp();
        m_slow = std::make_unique<SimProcess>(SimProcess::Options{.extraArgs = {"--delay-ms", "40"}});
        ASSERT_TRUE(m_slow->Start()) << m_slow->Error().toStdString();
        SessionDefaults.Device.Port = m_slow->Port();
    }
    // The member keeps the slow simulator process alive for the whole test.
    std::unique_ptr<SimProcess> m_slow;
};

TEST_F(ConfigFormSlowTest, ClosingDuringAWalkWaitsForItAndFreesTheBinding)
{
    auto form = std::make_unique<TConfigForm>();
    KvSNMPRequest2Edits* binding = NewBinding(*form, IfXTableVars, 3, 1);
    TSNMPListViewPanel* panel = form->SetListView(binding);
    ListView* list = panel->ListViewPanel()->listView();
    form->show();
    // Two rows with a 10-second bound mean the walk has started but, at 40 ms per answer, is far
    // from its 28 rows.
    ASSERT_TRUE(WaitFor([&] { return list->ItemCount() >= 2; }, 10000));
    EXPECT_TRUE(binding->busy());
    EXPECT_TRUE(panel->CtrlBtnPanel()->btnStop->isEnabled());

    // Closing returns only after the answer in flight is handled. That is why BindingCount and
    // Outstanding are already 0 on the next lines, with no waiting.
    panel->CtrlBtnPanel()->btnClose->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->BindingCount(), 0);
    EXPECT_EQ(SnmpEngine::Outstanding(), 0);  // the answer on its way was waited for
    const int rows = list->ItemCount();
    EXPECT_LT(rows, 28);
    // The predicate never holds, so this is a plain 200 ms pause; the row count must not grow,
    // which shows no late answer added rows.
    WaitFor([] { return false; }, 200);
    EXPECT_EQ(list->ItemCount(), rows);
}

TEST_F(ConfigFormSlowTest, ClosingWhileARowIsShownEndsTheWalk)
{
    auto form = std::make_unique<TConfigForm>();
    TSNMPListViewPanel* panel = form->SetListView(NewBinding(*form, IfXTableVars, 3, 1));
    ListView* list = panel->ListViewPanel()->listView();
    // The user's click arrives while the binding lets the window run between rows.
    QPushButton* close = panel->CtrlBtnPanel()->btnClose;
    bool clicked = false;
    // The close is triggered from the list model's rowsInserted signal, that is, while the binding
    // lets the window run between rows.
    QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, form.get(), [&] {
        // The flag makes the close happen only once, even though the signal fires for every
        // further row.
        if (list->ItemCount() >= 2 && !clicked) {
            clicked = true;
            // A zero-delay timer defers the click from the signal handler to the event loop, as a
            // real user's click would arrive.
            QTimer::singleShot(0, close, [close] { close->click(); });
        }
    });
    form->show();
    // On failure, the message prints the row count and status text, to show where the walk stood.
    ASSERT_TRUE(WaitFor([&] { return !form->isVisible(); }, 10000))
        << list->ItemCount() << " " << panel->MsgPanel()->Text().toStdString();
    EXPECT_EQ(form->BindingCount(), 0);
    const int rows = list->ItemCount();
    EXPECT_GE(rows, 2);
    EXPECT_LT(rows, 28);
    WaitFor([] { return false; }, 300);
    EXPECT_EQ(list->ItemCount(), rows);
    // Here outstanding requests are only expected to drain in time, not to be zero the moment the
    // window hides.
    EXPECT_TRUE(WaitFor([] { return SnmpEngine::Outstanding() == 0; }));
}

} // namespace
