// Readable values: the readable form of a MAC, IPv4 or port bitmap column in the cell's
// tooltip, and, with the user's switch on, in the cells and the CSV export; what is
// written stays the octets.
#include "PortTableFixture.h"
#include "binding/ReadableCells.h"
#include "support/DialogRecorder.h"
#include "values/ReadableValues.h"
#include "views/CtrlBtnPanel.h"

#include <QCheckBox>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

class ReadableCellsTest : public PortTableTest {
protected:
    void TearDown() override
    {
        SetReadableValuesShown(false);
        PortTableTest::TearDown();
    }
    static QString TipOver(ListView* list, int row, int column)
    {
        QToolTip::hideText();
        const QRect cell = list->visualRect(list->model()->index(row, column));
        QHelpEvent help(QEvent::ToolTip, cell.center(), list->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(list->viewport(), &help);
        return QToolTip::text();
    }
    static QString Exported(ListView* list, const QString& file)
    {
        EXPECT_TRUE(list->ExportCsv(file));
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

TEST_F(ReadableCellsTest, TooltipAlwaysThenCellsAndExportWithTheSwitchOn)
{
    SetReadableValuesShown(false);
    DialogRecorder dialogs;
    TConfigForm form;
    TSNMPListViewPanel* panel = OpenView(form);
    ListView* list = panel->ListViewPanel()->listView();
    const int station = Column(panel, 4);
    const int limit = Column(panel, 2);
    ASSERT_GE(station, 0);
    QTemporaryDir dir;

    const struct {
        bool on;
        const char* exportedStation;   // of port 2
    } cases[] = {{false, "001122334452"}, {true, "00:11:22:33:44:52"}};
    int widthOff = 0;
    for (const auto& c : cases) {
        SetReadableValuesShown(c.on);
        list->FitAutoColumns();
        // The cell keeps the octets: the row gives them back to the variables.
        EXPECT_EQ(list->topLevelItem(1)->text(station), "001122334452");
        EXPECT_TRUE(TipOver(list, 1, station).startsWith("00:11:22:33:44:52")) << c.on;
        auto* cells = qobject_cast<ReadableCells*>(list->itemDelegate());
        ASSERT_NE(cells, nullptr);
        EXPECT_EQ(cells->Readable(list->model()->index(1, limit)), "") << "a column without a readable form";
        const QStringList lines = Exported(list, dir.filePath(c.on ? "on.csv" : "off.csv")).split('\n');
        ASSERT_GE(lines.size(), 3);
        EXPECT_TRUE(lines[2].contains(c.exportedStation)) << lines[2].toStdString();
        // The cell shows what the export writes: the column widens to the longer form.
        if (!c.on)
            widthOff = list->columnWidth(station);
        else
            EXPECT_GT(list->columnWidth(station), widthOff);
    }

    // What goes to the device is still the octets: a row written with the switch on.
    const QString before = Value(5, 2);
    list->SetSelected(1);
    QString fieldTip;
    ModalDriver edit("EditDialog", [&](QDialog* d) {
        auto* field = d->findChild<QLineEdit*>("edRow4");
        EXPECT_EQ(field->text(), "001122334452");
        fieldTip = field->toolTip();
        d->findChild<QCheckBox*>("cbRow4")->click();
        d->findChild<QLineEdit*>("edRow2")->setText("6");
        d->findChild<QCheckBox*>("cbRow2")->click();
        d->findChild<QPushButton*>("btnSetChecked")->click();
    });
    panel->CtrlBtnPanel()->btnEdit->click();
    ASSERT_TRUE(edit.Ran());
    EXPECT_EQ(fieldTip, "00:11:22:33:44:52");
    EXPECT_EQ(Value(3, 2), "6");
    EXPECT_EQ(Value(5, 2), before);
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    form.close();
}

} // namespace
