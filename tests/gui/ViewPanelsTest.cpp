// The panels of the generated views: set-up misuse, sizes, the bit editor, the Edit
// dialog and a long walk.
#include "ViewTestDriver.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "platform/KvException.h"
#include "platform/ListView.h"
#include "snmp/tables/AgentManagementTables.h"
#include "snmp/tables/IfMibTables.h"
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
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Creates a binding parented to the form, loading its variable list from the table with the given
// kind and index count; the form's set-up calls take it over.
KvSNMPRequest2Edits* NewBinding(TConfigForm& form, const UISnmpVar* table, int kind, int indexCount)
{
    auto* binding = new KvSNMPRequest2Edits(&form);
    binding->request.Vars.Assign(KvSNMPVarList(table, kind, indexCount));
    return binding;
}

// A completed read is recognised only by the message panel's text starting with "Get: Ok!".
bool ReadOk(TSNMPPanel* panel)
{
    return panel->MsgPanel()->Text().startsWith("Get: Ok!");
}

// ---- set-up misuse (no agent needed: nothing is shown) -------------------------------

struct MisuseCase {
    const char* name;
    // Performs the misuse on a fresh form; it is expected to throw KvException.
    std::function<void(TConfigForm&)> setUp;
    const char* message;
};

// Each case builds a fresh form that is never shown, so no agent is contacted.
TEST(ViewPanels, SetUpMisuseRaisesItsException)
{
    const MisuseCase cases[] = {
        {"second layout",
         [](TConfigForm& f) {
             f.SetEditorView(NewBinding(f, BasicManagementVars, 0, 0));
             // A second layout call on the same form is refused even when it asks for the same
             // kind of view.
             f.SetEditorView(NewBinding(f, BasicManagementVars, 0, 0));
         },
         "Can not change Type of a Config Form."},
        {"list after editor",
         [](TConfigForm& f) {
             f.SetEditorView(NewBinding(f, BasicManagementVars, 0, 0));
             f.SetListView(NewBinding(f, TrustedHostVars, 3, 1));
         },
         "Can not change Type of a Config Form."},
        {"editor page without pages",
         [](TConfigForm& f) {
             f.SetEditorView(NewBinding(f, BasicManagementVars, 0, 0));
             // AddEditorPage needs a paged form, and SetEditorView makes a plain one.
             f.AddEditorPage("Page", NewBinding(f, BasicManagementVars, 0, 0));
         },
         "Can not add editor page to a none-page pannel."},
        {"list page without pages",
         [](TConfigForm& f) { f.AddListViewPage("Page", NewBinding(f, TrustedHostVars, 3, 1)); },
         "Can not add listview page to a none-page pannel."},
        {"add value missing",
         [](TConfigForm& f) { f.SetListView(NewBinding(f, TrustedHostVars, 3, 1), 3, "bogus", -1, QString()); },
         "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:bogus"},
        {"delete value missing",
         [](TConfigForm& f) {
             // "gone" is not among the status column's values.
             f.SetListView(NewBinding(f, TrustedHostVars, 3, 1))->SetDeleteStatus(3, "gone");
         },
         "TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:gone"},
        {"format of a combo box",
         [](TConfigForm& f) { f.SetEditorView(NewBinding(f, BasicManagementVars, 0, 0))->SetRowConstraint(3, "%s"); },
         "Can not set Var format to a ComboBox."},
        {"bit editor on a combo box",
         [](TConfigForm& f) {
             // Row 3 is shown as a combo box, which takes neither a format nor a bit editor.
             f.SetEditorView(NewBinding(f, BasicManagementVars, 0, 0))->EditsPanel()->SetOctetItem(3, 12, 28);
         },
         "You can only assign Octet Item to a Edit."},
    };
    for (const MisuseCase& c : cases) {
        TConfigForm form;
        // Stays empty when no exception is thrown, so the comparison then fails.
        QString message;
        try {
            c.setUp(form);
        } catch (const KvException& e) {
            message = e.Message();
        }
        EXPECT_EQ(message, c.message) << c.name;
        // Closing frees the bindings, including those handed over before the throw.
        form.FormClose();
        EXPECT_EQ(form.BindingCount(), 0) << c.name;  // the bindings handed over are freed all the same
    }
}

TEST(ViewPanels, ButtonColumnStacksTheVisibleControls)
{
    TCtrlBtnPanel panel;
    // One button is hidden among the visible ones to show that a hidden control takes no room.
    panel.btnEdit->hide();
    panel.Arrange();
    int top = TCtrlBtnPanel::kMargin;
    // Each control, hidden or not, sits at the current top, and only visible ones advance it. For
    // example, a visible button at y 8 with height 23 has bottom 30, so the next top is 31 plus
    // kSpacing.
    for (QWidget* w : panel.Controls()) {
        EXPECT_EQ(w->x(), TCtrlBtnPanel::kMargin) << w->objectName().toStdString();
        EXPECT_EQ(w->y(), top) << w->objectName().toStdString();
        EXPECT_GE(w->width(), TCtrlBtnPanel::kDesignedWidth);
        // No caption is clipped.
        EXPECT_GE(w->width(), w->sizeHint().width()) << w->objectName().toStdString();
        if (!w->isHidden())
            top = w->geometry().bottom() + 1 + TCtrlBtnPanel::kSpacing;
    }
    // geometry().bottom() is inclusive, hence the +1 before the closing margin.
    EXPECT_EQ(panel.height(), panel.btnClose->geometry().bottom() + 1 + TCtrlBtnPanel::kMargin);
    // The width is the close button's width plus a margin on each side.
    EXPECT_EQ(panel.width(), 2 * TCtrlBtnPanel::kMargin + panel.btnClose->width());
    // These controls are hidden by default.
    EXPECT_TRUE(panel.btnAdd->isHidden());
    EXPECT_TRUE(panel.btnDelete->isHidden());
    EXPECT_TRUE(panel.btnStop->isHidden());
    EXPECT_TRUE(panel.lblSpare->isHidden());
}

TEST(ViewPanels, EditorRowsFollowTheirLayoutRules)
{
    TConfigForm form;
    TSNMPEditorPanel* panel = form.SetEditorView(NewBinding(form, BasicManagementVars, 0, 0));
    TEditsPanel* rows = panel->EditsPanel();
    // Rows start 20 pixels down. Each row advances by its value control's height, at least 21,
    // plus 5: a 21-high control puts the next row 26 lower, a 30-high one 35 lower.
    int top = 20;
    for (int i = 0; i < rows->RowCount(); ++i) {
        const auto& r = rows->Row(i);
        EXPECT_EQ(r.valueControl->y(), top) << i;
        EXPECT_EQ(r.checkBox->x(), 20);
        EXPECT_EQ(r.label->x(), 45);
        EXPECT_GE(r.label->width(), r.label->sizeHint().width());
        // All value controls align with the first row's.
        EXPECT_EQ(r.valueControl->x(), rows->Row(0).valueControl->x());
        top += std::max(r.valueControl->height(), 21) + 5;
    }
    EXPECT_EQ(rows->Row(0).kind, 4);  // read-only with options
    EXPECT_EQ(rows->Row(1).kind, 3);
    // A row of kind 2 gets a default value width of 121.
    EXPECT_EQ(rows->Row(4).kind, 2);
    EXPECT_EQ(rows->Row(4).valueControl->width(), 121);
    // Hiding a row sets Hidden on its variable, and the next row moves up into its place.
    rows->HideRow(1);
    EXPECT_TRUE(panel->Binding()->request.Vars.Entry(1).Access & Access::Hidden);
    // Row 2 now follows row 0 directly.
    EXPECT_EQ(rows->Row(2).valueControl->y(), 20 + std::max(rows->Row(0).valueControl->height(), 21) + 5);
    rows->ShowRow(1);
    EXPECT_FALSE(panel->Binding()->request.Vars.Entry(1).Access & Access::Hidden);
    // SetValueWidth resizes the value controls, taking row 4 from 121 to 150.
    panel->SetValueWidth(150);
    EXPECT_EQ(rows->Row(4).valueControl->width(), 150);
}

TEST(ViewPanels, WindowIsNoLargerThan800By550)
{
    {
        TConfigForm form;
        auto* binding = new KvSNMPRequest2Edits(&form);
        // Sixty long rows are far more than 550 pixels can hold.
        for (int i = 1; i <= 60; ++i)
            binding->request.Vars.AddEntry(QStringLiteral("1.3.6.1.4.1.32473.99.1.%1").arg(i),
                                           QStringLiteral("A rather long label of a variable number %1").arg(i),
                                           Syntax::DisplayString, Access::ReadWrite);
        TSNMPEditorPanel* panel = form.SetEditorView(binding);
        EXPECT_LE(form.width(), 800);
        // The height is capped at exactly 550, and the overflow goes to the scroll box's vertical
        // bar.
        EXPECT_EQ(form.height(), 550);
        form.show();
        // The shown form's layout settles before the scroll bar's range is read.
        ProcessMessages();
        auto* scroll = panel->EditsPanel()->findChild<QScrollArea*>("ScrollBox");
        ASSERT_NE(scroll, nullptr);
        EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
        form.close();
    }
    {
        TConfigForm form;
        TSNMPListViewPanel* panel = form.SetListView(NewBinding(form, IfXTableVars, 3, 1));
        // As wide as its many columns, up to the window's 800 pixels.
        EXPECT_EQ(panel->ListViewPanel()->PanelSize(), QSize(800, 350));
        // Within the window's bounds, and at least 450 wide.
        EXPECT_LE(form.width(), 800);
        EXPECT_LE(form.height(), 550);
        EXPECT_GE(form.width(), 450);
    }
}

// ---- against the simulator ----------------------------------------------------------

class ViewPanelsTest : public SimTest {};

TEST_F(ViewPanelsTest, BitEditorShowsItsBitsInLinesAndStoresThem)
{
    // Each case names a column OID, its access, and whether the bit editor may change bits.
    struct Case {
        const char* oid;
        int access;
        bool changeable;
    };
    // sysContact can be written; sysDescr cannot.
    for (const Case c : {Case {"1.3.6.1.2.1.1.4", Access::ReadWrite, true}, Case {"1.3.6.1.2.1.1.1", Access::Read, false}}) {
        TConfigForm form;
        auto* binding = new KvSNMPRequest2Edits(&form);
        binding->request.Vars.AddEntry(c.oid, "Ports", Syntax::HexString, c.access);
        TSNMPEditorPanel* panel = form.SetEditorView(binding);
        // Row 0 becomes a bit item; the test expects 24 check boxes on three lines.
        panel->EditsPanel()->SetOctetItem(0, 8, 24);
        form.show();
        // Waits until the first read has filled the row.
        ASSERT_TRUE(WaitFor([&] { return ReadOk(panel); }));
        auto* edit = form.findChild<QLineEdit*>("edRow0");
        ASSERT_NE(edit, nullptr);
        // Read-only text: bits change only through the bit editor, which opens when the edit is
        // clicked.
        EXPECT_TRUE(edit->isReadOnly());

        int boxes = 0, enabled = 0;
        QSet<int> lines;
        QStringList labels;
        QStringList visibleButtons;
        // Runs once the BitEditorForm dialog is open. It counts the dialog's bit boxes and labels
        // and, if the variable is writable, ticks bits before pressing OK.
        ModalDriver driver("BitEditorForm", [&](QDialog* d) {
            EXPECT_EQ(d->windowTitle(), "Ports");
            for (int n = 1; n <= 24; ++n) {
                auto* box = d->findChild<QCheckBox*>(QStringLiteral("cbBit%1").arg(n));
                auto* label = d->findChild<QLabel*>(QStringLiteral("lblBit%1").arg(n));
                // A missing box or label is skipped, so the count below shows the gap.
                if (!box || !label)
                    continue;
                ++boxes;
                enabled += box->isEnabled() ? 1 : 0;
                // Distinct y positions count the lines of boxes.
                lines.insert(box->y());
                labels << label->text();
                // Each label sits above its box.
                EXPECT_LT(label->y(), box->y());
                EXPECT_EQ(box->width(), 20);
            }
            // No box past the 24th.
            EXPECT_EQ(d->findChild<QCheckBox*>("cbBit25"), nullptr);
            for (const char* name : {"btnOK", "btnCancel", "btnCheckAll", "btnClearChecks"}) {
                if (!d->findChild<QPushButton*>(name)->isHidden())
                    visibleButtons << name;
            }
            if (c.changeable) {
                // Bits 1, 2, 3 and 10 are ticked.
                for (int n : {1, 2, 3, 10})
                    d->findChild<QCheckBox*>(QStringLiteral("cbBit%1").arg(n))->setChecked(true);
            }
            d->findChild<QPushButton*>("btnOK")->click();
        });
        // Clicking the read-only edit opens the bit editor modally.
        ClickWidget(edit);
        ASSERT_TRUE(driver.Ran());
        EXPECT_EQ(boxes, 24);
        EXPECT_EQ(lines.size(), 3);
        EXPECT_EQ(labels.first(), "1");
        EXPECT_EQ(labels.last(), "24");
        if (c.changeable) {
            EXPECT_EQ(enabled, 24);
            EXPECT_EQ(visibleButtons, QStringList({"btnOK", "btnCancel", "btnCheckAll", "btnClearChecks"}));
            // Consecutive bits collapse into a range. Bit 1 is the top bit of the first byte, so
            // bits 1 to 3 give E0, bit 10, the second bit of byte two, gives 40, and byte three
            // stays 00.
            EXPECT_EQ(edit->text(), "1-3,10");
            // The check boxes cover three bytes, which they rebuild alone.
            EXPECT_EQ(binding->request.Vars.Entry(0).Value, "E04000");
        } else {
            EXPECT_EQ(enabled, 0);
            // Read-only variable: no box is enabled and only OK is shown.
            EXPECT_EQ(visibleButtons, QStringList({"btnOK"}));
        }
        // The next case gets a new form.
        form.close();
    }
}

TEST_F(ViewPanelsTest, EditDialogTakesTheStatusValuesOutWhileOpenAndWritesTheCheckedRows)
{
    TConfigForm form;
    form.setWindowTitle("Trusted Host Table: 127.0.0.1");
    // Column 3 is the status column; "createAndGo" is its add value and "destroy" its delete
    // value.
    TSNMPListViewPanel* panel =
        form.SetListView(NewBinding(form, TrustedHostVars, 3, 1), 3, "createAndGo", 3, "destroy");
    form.show();
    ListView* list = panel->ListViewPanel()->listView();
    ASSERT_TRUE(WaitFor([&] { return ReadOk(panel) && list->ItemCount() > 0; }));
    const QString index = list->Caption(0);
    // The status combo's items before the edit, kept for comparison afterwards.
    const QStringList statusBefore = [&] {
        auto* combo = panel->EditsPanel()->findChild<QComboBox*>("cbxRow3");
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }();
    // The hint begins with the "Index" label padded by six spaces, then two more spaces, the row's
    // index and a newline.
    EXPECT_TRUE(panel->ListViewPanel()->RowHint(0).startsWith("Index" + QString(6, ' ') + "  " + index + "\n"));

    list->SetSelected(0);
    EXPECT_TRUE(panel->CtrlBtnPanel()->btnEdit->isEnabled());
    QString caption;
    QStringList statusDuring;
    bool setStartsDisabled = false, keyDisabled = false;
    // Runs inside the modal Edit dialog.
    ModalDriver edit("EditDialog", [&](QDialog* d) {
        caption = d->windowTitle();
        auto* set = d->findChild<QPushButton*>("btnSetChecked");
        setStartsDisabled = !set->isEnabled();
        // Row 0, the index, cannot be edited.
        keyDisabled = !d->findChild<QLineEdit*>("edRow0")->isEnabled();
        auto* combo = d->findChild<QComboBox*>("cbxRow3");
        for (int i = 0; i < combo->count(); ++i)
            statusDuring << combo->itemText(i);
        d->findChild<QLineEdit*>("edRow1")->setText("10.9.8.7");
        // Ticking row 1's check box marks it for writing and enables Set.
        d->findChild<QCheckBox*>("cbRow1")->click();
        EXPECT_TRUE(set->isEnabled());
        set->click();
    });
    panel->CtrlBtnPanel()->btnEdit->click();
    ASSERT_TRUE(edit.Ran());
    EXPECT_EQ(caption, "Trusted Host Table: 127.0.0.1 (Edit)");
    EXPECT_TRUE(setStartsDisabled);
    EXPECT_TRUE(keyDisabled);
    // While the dialog is open, the add and delete status values are taken out of its combo,
    // leaving values such as "active".
    EXPECT_FALSE(statusDuring.contains("createAndGo"));
    EXPECT_FALSE(statusDuring.contains("destroy"));
    EXPECT_TRUE(statusDuring.contains("active"));
    // Column 2 of the row under the vendor arc holds the written address.
    EXPECT_EQ(Sim().Get(QStringLiteral(TRX_VENDOR_ARC ".12.1.2.10.1.1.2.") + index), "10.9.8.7");
    auto* combo = panel->EditsPanel()->findChild<QComboBox*>("cbxRow3");
    QStringList statusAfter;
    for (int i = 0; i < combo->count(); ++i)
        statusAfter << combo->itemText(i);
    // Once the dialog closes, the window's combo holds exactly the items it had before.
    EXPECT_EQ(statusAfter, statusBefore);
    // The write is followed by a new read, which is awaited before closing.
    ASSERT_TRUE(WaitFor([&] { return ReadOk(panel) && list->ItemCount() > 0; }));
    form.close();
}

// ---- a long walk --------------------------------------------------------------------

constexpr int kLongRows = 2000;

// A three-column table with an index, ended by a null row.
const UISnmpVar kLongTable[] = {
    {"1.3.6.1.4.1.32473.99.10.1.1.1", "Index", Syntax::Integer, Access::Index | Access::Read},
    {"1.3.6.1.4.1.32473.99.10.1.1.2", "Name", Syntax::DisplayString, Access::Read},
    {"1.3.6.1.4.1.32473.99.10.1.1.3", "Count", Syntax::Counter32, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Starts its own simulator over a generated data file with 2000 rows in each column.
class LongTableTest : public SimTest {
protected:
    // The base set-up runs first; the session port is then pointed at this simulator.
    void SetUp() override
    {
        SimTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        const QString data = m_dir.filePath("long.snmprec");
        QFile f(data);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (int c = 1; c <= 3; ++c) {
            for (int r = 1; r <= kLongRows; ++r) {
                // Type tags match the Integer, DisplayString and Counter32 columns; for column 3,
                // row 5 the line is "1.3.6.1.4.1.32473.99.10.1.1.3.5|65|35".
                const QByteArray value = c == 1 ? "2|" + QByteArray::number(r)
                                         : c == 2 ? "4|port-" + QByteArray::number(r)
                                                  : "65|" + QByteArray::number(r * 7);
                // Written column by column, so the file follows the OIDs' order.
                f.write("1.3.6.1.4.1.32473.99.10.1.1." + QByteArray::number(c) + "." + QByteArray::number(r) + "|"
                        + value + "\n");
            }
        }
        f.close();
        m_sim = std::make_unique<SimProcess>(SimProcess::Options{.dataFiles = {data}});
        ASSERT_TRUE(m_sim->Start()) << m_sim->Error().toStdString();
        SessionDefaults.Device.Port = m_sim->Port();
    }
    // Declared before m_sim, so the simulator is destroyed first and the directory holding its
    // data is removed after.
    QTemporaryDir m_dir;
    std::unique_ptr<SimProcess> m_sim;
};

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        // Returns false so every paint still reaches the viewport.
        return false;
    }
};

TEST_F(LongTableTest, TwoThousandRowsFillWhileTheWindowRepaintsAndStopWorks)
{
    TConfigForm form;
    KvSNMPRequest2Edits* binding = NewBinding(form, kLongTable, 2, 1);
    TSNMPListViewPanel* panel = form.SetListView(binding);
    ListView* list = panel->ListViewPanel()->listView();
    PaintCounter counter;
    // Items are painted on the viewport, so its Paint events are the ones counted.
    list->viewport()->installEventFilter(&counter);
    form.show();

    // Up to 30 seconds for the first 100 rows, and the walk must still be busy then.
    ASSERT_TRUE(WaitFor([&] { return list->ItemCount() >= 100; }, 30000));
    ASSERT_TRUE(binding->busy());
    const int paintsWhileWalking = counter.paints;
    // Paints occur while the walk runs, not only at its end.
    EXPECT_GT(paintsWhileWalking, 0);
    EXPECT_TRUE(panel->CtrlBtnPanel()->btnStop->isEnabled());
    EXPECT_FALSE(panel->CtrlBtnPanel()->btnRefresh->isHidden());

    // Stop ends the walk partway.
    panel->CtrlBtnPanel()->btnStop->click();
    ASSERT_TRUE(WaitFor([&] { return !binding->busy(); }, 10000));
    const int stoppedAt = list->ItemCount();
    EXPECT_LT(stoppedAt, kLongRows);
    EXPECT_TRUE(panel->MsgPanel()->Text().contains("Stop, SNMP Request is not active."))
        << panel->MsgPanel()->Text().toStdString();
    EXPECT_FALSE(panel->CtrlBtnPanel()->btnStop->isEnabled());
    // The count label matches the rows received before the stop.
    EXPECT_EQ(panel->CtrlBtnPanel()->lblCount->text(), QString::number(stoppedAt));

    // Refresh reads the table again, and all 2000 rows must arrive within 60 seconds.
    panel->CtrlBtnPanel()->btnRefresh->click();
    ASSERT_TRUE(WaitFor([&] { return ReadOk(panel); }, 60000)) << panel->MsgPanel()->Text().toStdString();
    EXPECT_EQ(list->ItemCount(), kLongRows);
    EXPECT_EQ(panel->CtrlBtnPanel()->lblCount->text(), QString::number(kLongRows));
    // The last row's Name cell, "port-" plus 2000.
    EXPECT_EQ(list->SubItem(kLongRows - 1, 0), "port-2000");
    // More paints since the stop show that the window kept repainting during the second walk.
    EXPECT_GT(counter.paints, paintsWhileWalking);
    form.close();
}

} // namespace
