// Column fitting of the report-style list: automatic columns as wide as their caption and
// the rows on screen; rows far out of sight are not measured until they are scrolled in.
#include "platform/ListView.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <gtest/gtest.h>

namespace {

// Text width as the list draws it, without the cell's margins.
int TextWidth(const ListView& list, const QString& text)
{
    return QFontMetrics(list.font()).horizontalAdvance(text);
}

struct FitCase {
    const char* name;
    QString caption;
    QString shortText;
    QString longText;   // in the third row
    QString widest;     // what the column must hold in full
};

class ListViewFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(ListViewFit, AutomaticColumnHoldsCaptionAndRowsOnScreen)
{
    const FitCase& c = GetParam();
    ListView list;
    list.resize(400, 300);
    list.AddColumn(QStringLiteral("Fixed"), 37);
    list.AddColumn(QStringLiteral("Kept"), 0);
    list.AddColumn(c.caption);
    for (int row = 0; row < 6; ++row)
        list.AddItem({QStringLiteral("f"), QStringLiteral("k"), row == 2 ? c.longText : c.shortText});
    list.show();
    list.FitAutoColumns();

    EXPECT_GE(list.columnWidth(2), TextWidth(list, c.widest)) << c.name;
    // Far less than a third of the list: the column is fitted, not stretched.
    EXPECT_LT(list.columnWidth(2), TextWidth(list, c.widest) + 40) << c.name;
    EXPECT_EQ(list.columnWidth(0), 37) << c.name;
    EXPECT_TRUE(list.isColumnHidden(1)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListViewFit,
    ::testing::Values(FitCase{"caption_widest", QStringLiteral("A rather long column caption"), QStringLiteral("x"),
                              QStringLiteral("xy"), QStringLiteral("A rather long column caption")},
                      FitCase{"row_widest", QStringLiteral("Id"), QStringLiteral("short"),
                              QStringLiteral("a value much wider than its caption"),
                              QStringLiteral("a value much wider than its caption")}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

// A column added to a list that already has rows fits them at once, as one added before.
TEST(ListViewFitLate, ColumnAddedAfterRowsFitsThem)
{
    ListView list;
    list.resize(400, 300);
    list.AddColumn(QStringLiteral("A"));
    for (int row = 0; row < 3; ++row)
        list.AddItem({QStringLiteral("1"), QStringLiteral("a value wider than the caption")});
    list.show();
    list.AddColumn(QStringLiteral("B"));
    EXPECT_GE(list.columnWidth(1), TextWidth(list, QStringLiteral("a value wider than the caption")));
}

// A long list is measured where the user looks at it: a wide value six hundred rows down
// (within the thousand rows Qt itself would measure) does not widen the column until it
// is on screen.
TEST(ListViewFitLong, RowsOutOfSightAreMeasuredOnceScrolledIn)
{
    const QString wide = QStringLiteral("a value wider than any other in this column");
    ListView list;
    list.resize(300, 200);
    list.AddColumn(QStringLiteral("Name"));
    for (int row = 0; row < 1000; ++row)
        list.AddItem({row == 600 ? wide : QStringLiteral("row %1").arg(row)});
    list.show();
    list.FitAutoColumns();
    EXPECT_LT(list.columnWidth(0), TextWidth(list, wide));

    list.scrollToItem(list.topLevelItem(600), QAbstractItemView::PositionAtTop);
    list.FitAutoColumns();
    EXPECT_GE(list.columnWidth(0), TextWidth(list, wide));
}

} // namespace
