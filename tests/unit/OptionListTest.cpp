/*
 * Checks KvOptionList, which maps SNMP values to labels through tables whose rows end at the first
 * null label. Numeric, text and prefix kinds are covered, along with table counting and appending,
 * and filling and selecting in a combo box or radio group. When a conversion finds no match, it
 * passes the input through unchanged.
 */
#include "platform/RadioGroup.h"
#include "values/KvOptionList.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

// The terminator's value is ignored; kEmpty's 99 shows that a table holding only a terminator has
// no entries.
const OptionRow kStatus[] = {{2, "disabled"}, {3, "enabled"}, {0, nullptr}};
const OptionRow kEmpty[] = {{99, nullptr}};
const OptionTextRow kPower[] = {{"40", "Redundant Power"}, {nullptr, nullptr}};
const OptionTextRow kPrefix[] = {{"ab", "X-"}, {"c", "Yy"}, {nullptr, nullptr}};
// Repeats a label and a value, so that lookups can be shown to stop at the first match.
const OptionRow kDuplicates[] = {{1, "same"}, {2, "same"}, {1, "other"}, {0, nullptr}};

struct Conversion {
    const char* input;
    const char* label;  // ValueToLabel(input)
    const char* value;  // LabelToValue(input)
};

class NumericList : public ::testing::TestWithParam<Conversion> {};

TEST_P(NumericList, ConvertsBothWaysAndPassesUnknownTextsThrough)
{
    const KvOptionList list(kStatus);
    const Conversion& c = GetParam();
    // ValueToLabel reads " 3 " as 3, but values beyond 32 bits do not wrap: 4294967298 mod 2^32
    // would be 2, "disabled", and the test expects the text back unchanged. Labels are not
    // accepted as values here, so "ENABLED" passes through.
    EXPECT_EQ(list.ValueToLabel(QString::fromUtf8(c.input)), QString::fromUtf8(c.label));
    // LabelToValue matches labels without regard to case, and hands back any other text, including
    // " 3 ", exactly as given.
    EXPECT_EQ(list.LabelToValue(QString::fromUtf8(c.input)), QString::fromUtf8(c.value));
}

INSTANTIATE_TEST_SUITE_P(Cases, NumericList,
                         ::testing::Values(Conversion{"3", "enabled", "3"}, Conversion{"2", "disabled", "2"},
                                           Conversion{"7", "7", "7"}, Conversion{"(NULL)", "(NULL)", "(NULL)"},
                                           Conversion{"abc", "abc", "abc"}, Conversion{"enabled", "enabled", "3"},
                                           Conversion{"ENABLED", "ENABLED", "3"}, Conversion{"", "", ""},
                                           Conversion{"99999999999999999999", "99999999999999999999", "99999999999999999999"},
                                           Conversion{"4294967298", "4294967298", "4294967298"},
                                           Conversion{" 3 ", "enabled", " 3 "}));

TEST(OptionList, IndexLookupsFollowTheInitialiserOrder)
{
    const KvOptionList list(kStatus);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.IndexOfLabel("enabled"), 1);
    EXPECT_EQ(list.IndexOfLabel("Disabled"), 0);
    // Label lookup needs the whole label; a prefix such as "enable" does not match.
    EXPECT_EQ(list.IndexOfLabel("enable"), -1);
    EXPECT_EQ(list.IndexOfValue("2"), 0);
    EXPECT_EQ(list.IndexOfValue("enabled"), -1);
    EXPECT_EQ(list.ValueText(1), "3");
    EXPECT_EQ(list.Labels(), QStringList({"disabled", "enabled"}));
}

TEST(OptionList, CaseSensitiveListRespectsCase)
{
    // The third argument turns on case-sensitive label matching.
    const KvOptionList list(kStatus, okNumeric, true);
    EXPECT_EQ(list.IndexOfLabel("enabled"), 1);
    EXPECT_EQ(list.IndexOfLabel("ENABLED"), -1);
}

TEST(OptionList, OnlyTheFirstMatchCounts)
{
    const KvOptionList list(kDuplicates);
    EXPECT_EQ(list.IndexOfLabel("same"), 0);
    EXPECT_EQ(list.IndexOfValue("1"), 0);
    EXPECT_EQ(list.LabelToValue("same"), "1");
    EXPECT_EQ(list.ValueToLabel("1"), "same");
}

TEST(OptionList, TextList)
{
    const KvOptionList list(kPower, okText);
    EXPECT_EQ(list.ValueToLabel("40"), "Redundant Power");
    EXPECT_EQ(list.ValueToLabel("41"), "41");
    EXPECT_EQ(list.LabelToValue("redundant power"), "40");
    // Text values must match exactly, so a trailing space finds nothing.
    EXPECT_EQ(list.IndexOfValue("40 "), -1);
}

TEST(OptionList, PrefixListCarriesTheRestOver)
{
    // With okPrefix a row's value is a prefix. The rest of the input is carried over to the other
    // side, so "ab12" becomes "X-12", and the prefix match ignores case ("AB").
    const KvOptionList list(kPrefix, okPrefix);
    EXPECT_EQ(list.ValueToLabel("ab12"), "X-12");
    EXPECT_EQ(list.LabelToValue("X-12"), "ab12");
    EXPECT_EQ(list.LabelToValue("x-12"), "ab12");  // case folded
    EXPECT_EQ(list.ValueToLabel("AB"), "X-");
    EXPECT_EQ(list.ValueToLabel("a"), "a");  // shorter than the value
    EXPECT_EQ(list.ValueToLabel("cz"), "Yyz");
    EXPECT_EQ(list.IndexOfLabel("X"), -1);
}

TEST(OptionList, TablesAndAppending)
{
    // A null table counts as empty rather than being read.
    EXPECT_EQ(KvOptionList::CountEntries(static_cast<const OptionRow*>(nullptr)), 0);
    EXPECT_EQ(KvOptionList::CountEntries(kEmpty), 0);
    EXPECT_EQ(KvOptionList::CountEntries(kStatus), 2);

    KvOptionList list(kEmpty);
    EXPECT_EQ(list.Count(), 0);
    list.AddEntries(static_cast<const OptionRow*>(nullptr));
    EXPECT_EQ(list.Count(), 0);
    list.AddEntries(kStatus);
    // Appending does not remove duplicates: two copies give four entries, and Entry(2) is the
    // first row of the second copy.
    list.AddEntries(kStatus);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Entry(2).label, "disabled");

    const KvOptionList inlineList{{1, "enabled"}, {2, "disabled"}};
    EXPECT_EQ(inlineList.ValueToLabel("2"), "disabled");
}

TEST(OptionList, ComboBoxFillAndSelect)
{
    const KvOptionList list(kStatus);
    QComboBox combo;
    combo.addItem("stale");
    // Filling replaces the combo box's items, so "stale" is gone.
    list.FillComboBox(&combo);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(1), "enabled");

    struct {
        const char* text;
        int index;
    } const cases[] = {{"3", 1}, {"enabled", 1}, {"DISABLED", 0}, {"2", 0}, {"9", -1}, {"(NULL)", -1}};
    for (const auto& c : cases) {
        // The index is reset before each call, so the -1 cases show that a failed match clears the
        // selection rather than leaving it as it was.
        combo.setCurrentIndex(0);
        list.SelectInComboBox(&combo, c.text);
        EXPECT_EQ(combo.currentIndex(), c.index) << c.text;
    }

    QComboBox empty;
    KvOptionList(kEmpty).FillComboBox(&empty);
    EXPECT_EQ(empty.count(), 0);
}

TEST(OptionList, RadioGroupFillAndSelect)
{
    const KvOptionList list(kStatus);
    RadioGroup group;
    // The radio group follows the same rules: value or label, and -1 when nothing matches.
    list.FillRadioGroup(&group);
    ASSERT_EQ(group.Count(), 2);
    list.SelectInRadioGroup(&group, "3");
    EXPECT_EQ(group.ItemIndex(), 1);
    list.SelectInRadioGroup(&group, "disabled");
    EXPECT_EQ(group.ItemIndex(), 0);
    list.SelectInRadioGroup(&group, "nothing");
    EXPECT_EQ(group.ItemIndex(), -1);
}

} // namespace
