/*
 * Tests TableText, a header row plus data rows written out as CSV or as tab-separated text. CSV
 * ends lines with CRLF, quotes a cell that holds a comma, quote or line break, doubles inner
 * quotes and writes UTF-8. The tab-separated form ends lines with LF and puts spaces in place of
 * tabs and line breaks inside a cell.
 */
#include "platform/TableText.h"

#include <gtest/gtest.h>

namespace {

// name labels the generated test. csv and tsv are the expected cell lines without line ends, which
// the test adds.
struct FieldCase {
    const char* name;
    QString cell;
    QByteArray csv;
    QString tsv;
};

class TableTextFieldTest : public ::testing::TestWithParam<FieldCase> {};

// One cell under a header "h": how it is written in each form.
TEST_P(TableTextFieldTest, CellIsWrittenAsEachFormWants)
{
    const FieldCase& c = GetParam();
    // A one-column table: header h and one row that holds the case's cell.
    const TableText table{{"h"}, {{c.cell}}};
    EXPECT_EQ(table.ToCsv(), "h\r\n" + c.csv + "\r\n");
    EXPECT_EQ(table.ToTabSeparated(), "h\n" + c.tsv + "\n");
}

// In CSV, quoting is triggered by a comma, a quote or a line break, and not by a tab or blanks at
// the edges. In the tab-separated form none of these cells is quoted: each CR or LF becomes a
// space, so CRLF gives two, and a tab becomes one space.
INSTANTIATE_TEST_SUITE_P(
    Cells, TableTextFieldTest,
    ::testing::Values(FieldCase{"plain", "port-1", "port-1", "port-1"},
                      FieldCase{"empty", "", "", ""},
                      FieldCase{"comma", "1-3,5", "\"1-3,5\"", "1-3,5"},
                      FieldCase{"quote", "say \"hi\"", "\"say \"\"hi\"\"\"", "say \"hi\""},
                      FieldCase{"only a quote", "\"", "\"\"\"\"", "\""},
                      FieldCase{"line feed", "a\nb", "\"a\nb\"", "a b"},
                      FieldCase{"carriage return", "a\r\nb", "\"a\r\nb\"", "a  b"},
                      FieldCase{"tab", "a\tb", "a\tb", "a b"},
                      FieldCase{"blanks kept", " a ", " a ", " a "},
                      FieldCase{"non-ASCII in UTF-8", QString::fromUtf8("M\u00fcller \u00b5s"),
                                "M\xc3\xbcller \xc2\xb5s", QString::fromUtf8("M\u00fcller \u00b5s")}),
    [](const ::testing::TestParamInfo<FieldCase>& info) {
        // Case names become test names, so every character that is not a letter or digit is
        // replaced, e.g. "only a quote" becomes only_a_quote.
        std::string name = info.param.name;
        for (char& ch : name)
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(TableText, RowsFollowTheHeaderInOrder)
{
    const TableText table{{"Index", "Name"}, {{"1", "a"}, {"2", "b,c"}}};
    // Only the second row's cell, which holds a comma, is quoted.
    EXPECT_EQ(table.ToCsv(), "Index,Name\r\n1,a\r\n2,\"b,c\"\r\n");
    EXPECT_EQ(table.ToTabSeparated(), "Index\tName\n1\ta\n2\tb,c\n");
}

TEST(TableText, NoRowsGivesTheHeaderAlone)
{
    // With no rows only the header line is written, still with its line end.
    const TableText table{{"Index", "Name"}, {}};
    EXPECT_EQ(table.ToCsv(), "Index,Name\r\n");
    EXPECT_EQ(table.ToTabSeparated(), "Index\tName\n");
}

} // namespace
