// Edit on several selected rows of a table view: one dialog, the ticked fields written to
// every selected row, progress and Stop, the first refusal ends the run, the table read
// again with the same rows selected.
#include "KeyInput.h"
#include "PortTableFixture.h"
#include "support/DialogRecorder.h"
#include "views/BulkEditUnit.h"
#include "views/CtrlBtnPanel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class BulkEdit : public PortTableTest {
protected:
    // Selects the ports (1-based) as Ctrl clicks would.
    static void SelectPorts(ListView* list, const QList<int>& ports)
    {
        list->clearSelection();
        for (int p : ports)
            list->topLevelItem(p - 1)->setSelected(true);
        list->setCurrentItem(list->topLevelItem(ports.first() - 1), 0, QItemSelectionModel::NoUpdate);
    }
    static QList<int> SelectedPorts(ListView* list)
    {
        QList<int> ports;
        for (int row = 0; row < list->ItemCount(); ++row) {
            if (list->topLevelItem(row)->isSelected())
                ports << list->Caption(row).toInt();
        }
        return ports;
    }
};

// What the edit dialog showed and what the run reported.
struct Seen {
    QString caption;
    QString keyText;
    QString status;
    int progressMaximum = 0;
};

// In the dialog: types a limit and ticks it, changes the state without ticking it, Set.
Seen EditLimit(TSNMPListViewPanel* panel, const QString& limit)
{
    Seen seen;
    QPointer<TBulkEditProgress> progress;
    ModalDriver edit("EditDialog", [&](QDialog* d) {
        seen.caption = d->windowTitle();
        seen.keyText = d->findChild<QLineEdit*>("edRow0")->text();
        d->findChild<QLineEdit*>("edRow1")->setText("2");
        d->findChild<QLineEdit*>("edRow2")->setText(limit);
        d->findChild<QCheckBox*>("cbRow2")->click();
        d->findChild<QPushButton*>("btnSetChecked")->click();
    });
    panel->CtrlBtnPanel()->btnEdit->click();
    EXPECT_TRUE(edit.Ran());
    seen.status = panel->MsgPanel()->Text();
    return seen;
}

TEST_F(BulkEdit, FivePortsGetExactlyTheTickedColumnAndARefusalStopsTheRunAtItsRow)
{
    DialogRecorder dialogs;
    TConfigForm form;
    TSNMPListViewPanel* panel = OpenView(form);
    ListView* list = panel->ListViewPanel()->listView();
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);

    const struct {
        const char* limit;
        QStringList limits;   // of ports 1 to 8 afterwards
        const char* status;
    } cases[] = {
        // Below every port's cap: all five ports written.
        {"7", {"7", "7", "7", "7", "7", "5", "5", "5"}, "Set: 5 rows written."},
        // Above port 3's cap: ports 1 and 2 written, port 3 refused, 4 and 5 left alone.
        {"50", {"50", "50", "7", "7", "7", "5", "5", "5"}, "Port 3 refused (2 of 5 rows written, the rest left as they were): "},
    };
    for (const auto& c : cases) {
        SelectPorts(list, {1, 2, 3, 4, 5});
        const Seen seen = EditLimit(panel, c.limit);
        EXPECT_EQ(seen.caption, "Port Table: 127.0.0.1 (Edit 5 rows)");
        EXPECT_EQ(seen.keyText, "1, 2, 3, 4, 5");
        EXPECT_TRUE(seen.status.startsWith(c.status)) << seen.status.toStdString();
        QStringList limits, states;
        for (int p = 1; p <= kPorts; ++p) {
            limits << Value(3, p);
            states << Value(2, p);
        }
        EXPECT_EQ(limits, c.limits) << c.limit;
        EXPECT_EQ(states, QStringList(kPorts, "1")) << "the unticked State went out";
        // Read again, with the same rows selected.
        EXPECT_EQ(SelectedPorts(list), QList<int>({1, 2, 3, 4, 5}));
        EXPECT_EQ(list->RowTexts(0).at(Column(panel, 2)), c.limits.first());
    }
    // The refusal keeps the device's own message after the row's name.
    SelectPorts(list, {1, 2, 3, 4, 5});
    const Seen refused = EditLimit(panel, "60");
    const QString device = refused.status.section("): ", 1);
    EXPECT_FALSE(device.isEmpty()) << refused.status.toStdString();
    EXPECT_TRUE(refused.status.contains("Port 3")) << refused.status.toStdString();
    EXPECT_EQ(dialogs.Count(), 0) << "a refusal is a status line, not a box: " << dialogs.LastText().toStdString();
    form.close();
}

TEST_F(BulkEdit, OneSelectedRowIsEditedAsBeforeAndDeleteNeverActsOnSeveralRows)
{
    DialogRecorder dialogs;
    TConfigForm form;
    TSNMPListViewPanel* panel = OpenView(form);
    ListView* list = panel->ListViewPanel()->listView();
    SelectPorts(list, {4});
    const Seen seen = EditLimit(panel, "9");
    EXPECT_EQ(seen.caption, "Port Table: 127.0.0.1 (Edit)");
    EXPECT_EQ(seen.keyText, "4");
    EXPECT_EQ(Value(3, 4), "9");
    EXPECT_EQ(Value(3, 3), "5");
    EXPECT_EQ(Value(2, 4), "1");
    ASSERT_TRUE(WaitFor([&] { return Idle(panel); }));

    // Ctrl+A selects every row; Edit stays, Delete (when a view has it) would not.
    ASSERT_TRUE(FocusForKeys(list));
    PressKey(list, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(SelectedPorts(list).size(), kPorts);
    EXPECT_TRUE(panel->CtrlBtnPanel()->btnEdit->isEnabled());
    EXPECT_FALSE(panel->CtrlBtnPanel()->btnDelete->isEnabled());
    form.close();
}

// With a slow device the run can be watched and stopped between two rows.
class BulkEditSlow : public BulkEdit {
public:
    static void SetUpTestSuite()
    {
        StartSuiteSim({.dataFiles = {SuiteData()}, .extraArgs = {"--delay-ms", "40"}});
    }
};

TEST_F(BulkEditSlow, ProgressShowsTheRowsAndStopEndsTheRunAfterTheRowUnderWay)
{
    DialogRecorder dialogs;
    TConfigForm form;
    TSNMPListViewPanel* panel = OpenView(form);
    ListView* list = panel->ListViewPanel()->listView();
    SelectPorts(list, {2, 4, 5, 6, 7});
    QStringList labels;
    int maximum = 0;
    // Stop once two rows are written.
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<TBulkEditProgress*>(w);
            if (!progress || !progress->isVisible())
                continue;
            maximum = progress->pbRows()->maximum();
            if (!labels.contains(progress->lblRow()->text()))
                labels << progress->lblRow()->text();
            if (progress->pbRows()->value() >= 2 && progress->btnStop()->isEnabled())
                progress->btnStop()->click();
        }
    });
    watch.start();
    const Seen seen = EditLimit(panel, "8");
    watch.stop();
    EXPECT_EQ(maximum, 5);
    EXPECT_TRUE(labels.contains("Writing Port 2 (1 of 5)...")) << labels.join(" | ").toStdString();
    EXPECT_EQ(seen.status, "Stopped: 2 of 5 rows written.");
    QStringList limits;
    for (int p = 1; p <= kPorts; ++p)
        limits << Value(3, p);
    EXPECT_EQ(limits, QStringList({"5", "8", "5", "8", "5", "5", "5", "5"}));
    form.close();
}

} // namespace
