/*
 * Tests a grid of numbered port checkboxes. AddUnit gives each unit a tab page holding a run of
 * boxes, or a flat scroll box instead of pages, and ShowUnit picks a unit by its number text, adds
 * the model to its tab caption and shows only the first given count of its boxes. The fixture runs
 * each test in a fresh temporary working directory, so that a DeviceInfo.ini created there can
 * change the line width from twelve to ten. The tests also check the layout arithmetic, the
 * model-to-port-count lookup, the stacking form's bulk check and enable helpers, and docking into
 * a host panel.
 */
#include "panel/PortUitFormUnit.h"
#include "panel/StackingPortUitFormUnit.h"
#include "platform/Application.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the test body in a fresh working directory, since the grid looks for
// "DeviceInfo.ini" there.
class PortUitFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // TearDown restores this path, so later tests do not keep running inside the temporary
        // directory, which is removed with the fixture.
        m_previous = QDir::currentPath();
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    }
    void TearDown() override { QDir::setCurrent(m_previous); }

    void CreateDeviceInfo()
    {
        QFile f(QDir(m_dir.path()).filePath("DeviceInfo.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Only the file's presence is relied on; the tests never depend on the section line.
        f.write("[anything]\n");
    }

    // The usual host sequence: unit "Unit1" of 64 boxes, 12 to a line, model TRX-5504L.
    static void Build(TPortUitForm& form, int ports = 28)
    {
        form.AddUnit("Unit1", 1, 64, 12, false);
        form.ShowUnit("1", "TRX-5504L", ports);
    }

    // Row of each box, counted from the distinct tops.
    static std::vector<int> Rows(const TPortUitForm& form, int count)
    {
        // Each box's row is the position of its top among the sorted distinct tops. For example,
        // tops {4, 4, 30} give rows {0, 0, 1}.
        std::vector<int> tops;
        for (int i = 0; i < count; ++i)
            tops.push_back(form.portBoxes[i]->y());
        std::vector<int> distinct = tops;
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        std::vector<int> rows;
        for (int t : tops)
            rows.push_back(int(std::find(distinct.begin(), distinct.end(), t) - distinct.begin()));
        return rows;
    }

    static int VisibleCount(const TPortUitForm& form)
    {
        // isVisibleTo counts the boxes that would show with the form, even before the form itself
        // is shown.
        int n = 0;
        for (QCheckBox* box : form.portBoxes)
            n += box->isVisibleTo(&form) ? 1 : 0;
        return n;
    }

    QTemporaryDir m_dir;
    QString m_previous;
};

TEST_F(PortUitFormTest, UnitShowsModelPortsNumberedFromOneWithModelInCaption)
{
    TPortUitForm form;
    Build(form);
    form.show();
    ASSERT_EQ(form.portBoxes.size(), 64);
    ASSERT_EQ(form.unitSheets.size(), 1);
    EXPECT_EQ(form.findChild<QTabWidget*>("UnitPageControl"), form.UnitPageControl);
    EXPECT_EQ(form.UnitPageControl->tabText(0), "Unit1 TRX-5504L");
    EXPECT_EQ(VisibleCount(form), 28);
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(form.portBoxes[i]->text(), QString::number(i + 1));
        EXPECT_EQ(form.portBoxes[i]->isVisibleTo(&form), i < 28) << i;
        EXPECT_FALSE(form.portBoxes[i]->isChecked());
    }
}

TEST_F(PortUitFormTest, TwelveToALineByDefault)
{
    TPortUitForm form;
    Build(form);
    const auto rows = Rows(form, 28);
    for (int i = 0; i < 28; ++i)
        EXPECT_EQ(rows[i], i / 12) << "port " << i + 1;
    // Box 12 starts the second line under the first column.
    EXPECT_EQ(form.portBoxes[12]->x(), form.portBoxes[0]->x());
}

TEST_F(PortUitFormTest, DeviceInfoFileWrapsAfterTenPorts)
{
    CreateDeviceInfo();
    TPortUitForm form;
    Build(form);
    const auto rows = Rows(form, 28);
    for (int i = 0; i < 28; ++i)
        EXPECT_EQ(rows[i], i / 10) << "port " << i + 1;
    EXPECT_EQ(form.portBoxes[10]->x(), form.portBoxes[0]->x());
    EXPECT_EQ(form.portBoxes[20]->x(), form.portBoxes[0]->x());
}

TEST_F(PortUitFormTest, LayoutFollowsFontSizeAndClipsNoCaption)
{
    TPortUitForm form;
    Build(form, 64);
    form.show();
    const QCheckBox* first = form.portBoxes[0];
    const int s = first->font().pointSize();
    ASSERT_GT(s, 0);
    // The first box sits at (20, 4), and the second line starts one box height lower, with no
    // extra gap.
    EXPECT_EQ(first->x(), 20);
    EXPECT_EQ(first->y(), 4);
    EXPECT_EQ(form.portBoxes[12]->y(), first->height() + 4);
    const int pitch = form.portBoxes[1]->x() - first->x();
    // The column pitch stays within five times the font's point size.
    EXPECT_LE(pitch, s * 5);
    int widest = 0;
    for (QCheckBox* box : form.portBoxes) {
        EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
        // The column is index mod 12. For example, box 13 lands at 20 + 1 × pitch.
        EXPECT_EQ(box->x(), 20 + (form.portBoxes.indexOf(box) % 12) * pitch);
        widest = std::max(widest, box->sizeHint().width());
    }
    // No box reaches into its right-hand neighbour.
    for (int i = 0; i + 1 < 64; ++i)
        if (form.portBoxes[i + 1]->y() == form.portBoxes[i]->y())
            EXPECT_LE(form.portBoxes[i]->geometry().right(), form.portBoxes[i + 1]->x()) << i;
    // At the designed size a whole line shows without scrolling, whenever the captions
    // leave room for it.
    if (20 + 11 * (widest + 2) + widest <= 535) {
        ProcessMessages(); // lets the layouts size the pages
        const auto* scroll = form.portBoxes[0]->parentWidget()->parentWidget();
        // Assuming a widest caption of 40, 20 + 11 × 42 + 40 = 522 ≤ 535, so box 11's right edge
        // must fit inside its grandparent's width.
        EXPECT_LE(form.portBoxes[11]->geometry().right(), scroll->width());
    }
}

TEST_F(PortUitFormTest, ModelPortCountIgnoresCase)
{
    const struct {
        const char* model;
        int ports;
    } cases[] = {{"TRX-5501", 10},  {"TRX-5502", 18}, {"trx-5502", 18}, {"TRX-5503", 28},
                 {"TRX-5504L", 28}, {"trx-5504l", 28}, {"TRX-5505", 26}, {"", 0},
                 {"TRX-5504", 0},   {" TRX-5501", 0}, {"TRX-55011", 0}};
    // Case is ignored, but otherwise the match is exact: a leading space, an extra digit or an
    // unknown model all give 0.
    for (const auto& c : cases)
        EXPECT_EQ(TPortUitForm::ModelPortCount(c.model), c.ports) << '"' << c.model << '"';
}

TEST_F(PortUitFormTest, UnitShownWithNoPortsHasNoVisibleBox)
{
    TPortUitForm form;
    form.AddUnit("Unit1", 1, 64, 12, false);
    // A model count of 0 leaves every box hidden, and the caption keeps a trailing space after the
    // unit name.
    form.ShowUnit("1", "", TPortUitForm::ModelPortCount(""));
    form.show();
    EXPECT_EQ(VisibleCount(form), 0);
    EXPECT_EQ(form.UnitPageControl->tabText(0), "Unit1 ");
}

TEST_F(PortUitFormTest, MissingOrBadUnitChangesNothing)
{
    TPortUitForm form;
    form.AddUnit("Unit1", 1, 64, 12, false);
    form.show();
    // A unit text that matches no added unit leaves the bare caption "Unit1" and shows no box.
    for (const char* unit : {"2", "0", "-1", "x", ""}) {
        form.ShowUnit(unit, "TRX-5504L", 28);
        EXPECT_EQ(form.UnitPageControl->tabText(0), "Unit1") << unit;
        EXPECT_EQ(VisibleCount(form), 0) << unit;
    }
}

TEST_F(PortUitFormTest, PortCountBeyondTheListStopsAtItsEnd)
{
    TPortUitForm form;
    form.AddUnit("Unit1", 1, 20, 12, false);
    form.ShowUnit("1", "TRX-5504L", 28);
    form.show();
    // Asking for 28 ports on a 20-box unit shows all 20 boxes and stops there.
    EXPECT_EQ(VisibleCount(form), 20);
}

TEST_F(PortUitFormTest, SecondUnitUsesTheStrideOf64)
{
    TPortUitForm form;
    form.AddUnit("Unit1", 1, 64, 12, false);
    // The second unit's boxes follow at indexes 64 to 127 but are numbered from 1 again, and
    // ShowUnit switches to its tab.
    form.AddUnit("Unit2", 65, 64, 12, false);
    form.ShowUnit("2", "TRX-5502", 18);
    form.show();
    EXPECT_EQ(form.UnitPageControl->currentWidget(), form.unitSheets[1]);
    EXPECT_EQ(form.UnitPageControl->tabText(1), "Unit2 TRX-5502");
    for (int k = 0; k < 128; ++k)
        EXPECT_EQ(form.portBoxes[k]->isVisibleTo(&form), k >= 64 && k < 64 + 18) << k;
    EXPECT_EQ(form.portBoxes[64]->text(), "1");
}

TEST_F(PortUitFormTest, FlatModeReplacesPagesByScrollBox)
{
    TPortUitForm form;
    form.AddUnit("Unit1", 1, 64, 12, true);
    form.show();
    // In flat mode AddUnit creates neither pages nor boxes; only the scroll box shows.
    EXPECT_FALSE(form.UnitPageControl->isVisible());
    ASSERT_NE(form.flatBox, nullptr);
    EXPECT_TRUE(form.flatBox->isVisible());
    EXPECT_TRUE(form.portBoxes.isEmpty());
    EXPECT_TRUE(form.unitSheets.isEmpty());
}

TEST_F(PortUitFormTest, UncheckDisableEnableWalkEveryBox)
{
    TStackingPortUitForm form;
    Build(form);
    for (QCheckBox* box : form.portBoxes)
        box->setChecked(true);
    // Each bulk helper walks every box in portBoxes.
    form.UncheckAll();
    for (QCheckBox* box : form.portBoxes)
        EXPECT_FALSE(box->isChecked());
    form.DisableAll();
    for (QCheckBox* box : form.portBoxes)
        EXPECT_FALSE(box->isEnabled());
    form.EnableAll();
    for (QCheckBox* box : form.portBoxes)
        EXPECT_TRUE(box->isEnabled());
}

TEST_F(PortUitFormTest, DocksIntoHostPanelAndFillsIt)
{
    QWidget host;
    host.resize(600, 300);
    auto* panel = new QWidget(&host);
    panel->setGeometry(10, 10, 560, 260);
    auto* form = new TPortUitForm(&host);
    Build(*form);
    // Reparents the form into the panel as a child widget, no longer a window, and sizes it to the
    // panel.
    form->DockInto(panel);
    host.show();
    EXPECT_EQ(form->parentWidget(), panel);
    EXPECT_FALSE(form->isWindow());
    EXPECT_EQ(form->size(), panel->size());
    EXPECT_TRUE(form->portBoxes[0]->isVisible());
}

} // namespace
