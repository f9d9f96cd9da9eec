/*
 * Tests the expression evaluators used by validation. EvaluateComparison handles one comparison,
 * EvaluateCondition handles comparisons joined by &, | and ! with parentheses, and
 * EvaluateArithmetic handles + - * / over numbers. Comparisons compare their two sides as text by
 * character code, after one pair of quotes is stripped. A lone operand is an error unless it is a
 * truth word. Errors reach the caller as a KvException with the " Bad logic operand!" message and
 * help context -1. Both recursive evaluators are also run against 10000 nested parentheses and
 * long flat chains.
 */
#include "platform/KvException.h"
#include "validation/Evaluator.h"
#include "values/TextForms.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The bad-operand error as the caller sees it: message and help context.
void ExpectBadOperand(const std::function<void()>& f, const char* what)
{
    // If f returns normally the test fails. An exception of any other type is not caught here and
    // reaches gtest.
    try {
        f();
        ADD_FAILURE() << "no error for " << what;
    } catch (const KvException& e) {
        EXPECT_EQ(e.Message(), " Bad logic operand!") << what;
        EXPECT_EQ(e.HelpContext(), -1) << what;
    }
}

struct Truth {
    const char* text;
    bool value;
};

class Comparison : public ::testing::TestWithParam<Truth> {};

TEST_P(Comparison, ComparesTextsByCharacterCode)
{
    // The cases show the text rules. "10<9" holds because '1' sorts before '9', and "9=9.0" fails.
    // Whitespace around the operator is ignored, and "=" compares two empty sides. A quote pair on
    // one side only is removed, so "\"x\"=x" holds.
    EXPECT_EQ(EvaluateComparison(QString::fromUtf8(GetParam().text)), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Cases, Comparison,
                         ::testing::Values(Truth{"3=3", true}, Truth{"3 = 3", true}, Truth{"\"abc\"=\"abc\"", true},
                                           Truth{"10<9", true}, Truth{"9=9.0", false}, Truth{"a>=b", false},
                                           Truth{"TRUE", true}, Truth{"False", false}, Truth{"2<>3", true},
                                           Truth{"3<>3", false}, Truth{"b>a", true}, Truth{"ab<abc", true},
                                           Truth{"a<=a", true}, Truth{"\t5\n=5", true}, Truth{"=", true},
                                           Truth{"\"x\"=x", true}));

TEST(Comparison, BareOperandsAreErrors)
{
    // A single operand is refused. " true" shows the truth word is not trimmed before it is
    // matched, and "\"true\"" shows that quotes do not make text a truth word.
    for (const char* text : {"1", "", " true", "yes", "\"true\""})
        ExpectBadOperand([&] { EvaluateComparison(QString::fromLatin1(text)); }, text);
}

TEST(Comparison, SplitAtOperatorUsesTableOrder)
{
    const QStringList table = {"<>", ">=", "<=", ">", "<", "="};
    QString left = "L", right = "R";
    // The return value is the index of the table entry that matched. Entries are tried in table
    // order, so "<>" is found before the earlier "<" and the left side keeps "a<b".
    EXPECT_EQ(SplitAtOperator(table, "a<b<>c", left, right), 0);
    EXPECT_EQ(left, "a<b");
    EXPECT_EQ(right, "c");
    EXPECT_EQ(SplitAtOperator(table, "x=y>=z", left, right), 1);
    EXPECT_EQ(left, "x=y");
    // With no operator the result is -1, and left and right stay as they were.
    EXPECT_EQ(SplitAtOperator(table, "nothing", left, right), -1);
    EXPECT_EQ(left, "x=y");  // unchanged
    // The empty entry at index 0 does not match, so the split is made at "=" and index 1 is
    // returned.
    EXPECT_EQ(SplitAtOperator({"", "="}, "a=b", left, right), 1);
}

TEST(Comparison, StripQuotes)
{
    EXPECT_EQ(StripQuotes(""), "");
    EXPECT_EQ(StripQuotes("\"ab\""), "ab");
    EXPECT_EQ(StripQuotes("\"\""), "");
    EXPECT_EQ(StripQuotes("\"ab"), "\"ab");
    EXPECT_EQ(StripQuotes("a\"b\""), "a\"b\"");
    EXPECT_EQ(StripQuotes("\"\"x\"\""), "\"x\"");  // one pair only
}

class Condition : public ::testing::TestWithParam<Truth> {};

TEST_P(Condition, GroupsAndShortCircuits)
{
    // "!" applies to the comparison after it, so "!1=2" is true, and "!!1=1" shows that it can
    // repeat.
    EXPECT_EQ(EvaluateCondition(QString::fromUtf8(GetParam().text)), GetParam().value) << GetParam().text;
}

// "x" alone would be a bad operand: where it appears, it must not be evaluated. Only the
// first occurrence of each symbol is looked at, so a quoted first "&" hides later ones.
INSTANTIATE_TEST_SUITE_P(
    Cases, Condition,
    ::testing::Values(Truth{"1=1|x", true}, Truth{"1=2&x", false}, Truth{"!1=2", true}, Truth{"!1=1", false},
                      Truth{"(1=1)&(2=2)", true}, Truth{"!(1=2)", true}, Truth{"1=2|2=2", true},
                      Truth{"1=1&2=3", false}, Truth{"1=2|1=1&2=3", false}, Truth{"(1=2|1=1)&2=2", true},
                      Truth{"((1=1))", true}, Truth{"!!1=1", true}, Truth{"1=1 & !2=3", true},
                      Truth{"\"a|b\"=\"a|b\"", true}, Truth{"\"a|b\"=a", false}, Truth{"\"a&(b\"=a&(b", true},
                      Truth{"\"(x)\"=\"(x)\"", true}, Truth{"\"!\"=\"!\"", true}, Truth{"true", true},
                      Truth{"(true)|x", true}, Truth{"(1=2)|(2=2)", true}));

TEST(Condition, BadOperandsReachTheCaller)
{
    // Bad operands that are evaluated reach the caller. This covers an empty group, a bare "!",
    // and a bad left side of | even when the right side would be true.
    for (const char* text : {"x", "1=1&x", "1=2|x", "()", "!", "(x)|1=1"})
        ExpectBadOperand([&] { EvaluateCondition(QString::fromLatin1(text)); }, text);
}

TEST(Condition, DeepNestingEndsAsABadOperand)
{
    const QString deep = QString(10000, QLatin1Char('(')) + "1=1" + QString(10000, QLatin1Char(')'));
    // Balanced nesting this deep ends in the same bad-operand error instead of a result.
    ExpectBadOperand([&] { EvaluateCondition(deep); }, "10000 parentheses");
    const QString unbalanced = QString(10000, QLatin1Char('(')) + "1=1";
    EXPECT_FALSE(EvaluateCondition(unbalanced));  // no pair: "((((...1" compared with "1"
}

TEST(Condition, LongFlatChainsAreNotLimitedByDepth)
{
    QStringList terms;
    for (int i = 0; i < 2000; ++i)
        terms << "(1=2)";
    // Two thousand false groups joined by | give false. The chain turns true only once a true term
    // is appended.
    EXPECT_FALSE(EvaluateCondition(terms.join('|')));
    terms << "1=1";
    EXPECT_TRUE(EvaluateCondition(terms.join('|')));
}

TEST(Condition, NowIsComparedAsText)
{
    // Later than any plausible clock as a number, but "9" sorts after "4xxxx" as text.
    EXPECT_TRUE(EvaluateCondition("NOW<9"));
    // Lower-case now is read the same way. Its text sorts after "100000000" although the number is
    // far smaller.
    EXPECT_TRUE(EvaluateCondition("now>100000000"));
    EXPECT_TRUE(EvaluateCondition("NOW=NOW"));
}

struct Sum {
    const char* text;
    double value;
};

class Arithmetic : public ::testing::TestWithParam<Sum> {};

TEST_P(Arithmetic, SplitsAtTheFirstOperator)
{
    // "10-4-3" giving 9 and "8/4/2" giving 4 show that the part after the split is evaluated as a
    // whole: 10-(4-3) and 8/(4/2). Unreadable text counts as 0, as "abc" shows. "12x+1" gives 13,
    // so "12x" still counts as 12.
    EXPECT_DOUBLE_EQ(EvaluateArithmetic(QString::fromUtf8(GetParam().text)), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Arithmetic,
    ::testing::Values(Sum{"(2+3)*4", 20}, Sum{"2*(3+4)", 14}, Sum{"10-4-3", 9}, Sum{"8/4/2", 4}, Sum{"6/3*2", 12},
                      Sum{"2+3*4", 14}, Sum{"", 0}, Sum{"-5", -5}, Sum{"abc", 0}, Sum{"3.5", 3.5},
                      Sum{"100*8", 800}, Sum{"12x+1", 13}, Sum{"((7))", 7}, Sum{"(1)+(2)+(3)", 6},
                      // A group's value is used as it is, also where its text would hold a sign.
                      Sum{"3*(0-5)", -15}, Sum{"(0.00001)+1", 1.00001}, Sum{"(100000000000000000000)*2", 2e20},
                      Sum{"(1/3)*3", 1}, Sum{"2(3)", 2}, Sum{"(", 0}, Sum{")", 0},
                      Sum{"\xEF\xBF\xBF" "0\xEF\xBF\xBF", 0}));  // no reference can be forged

TEST(Arithmetic, NowIsTheClock)
{
    EXPECT_NEAR(EvaluateArithmetic("NOW-NOW"), 0, 1e-3);
    EXPECT_NEAR(EvaluateArithmetic("now"), NowAsDayNumber(), 1e-3);
    // NOW is replaced by NowAsDayNumber only as the exact word. With a leading blank it is
    // unreadable text and counts as 0.
    EXPECT_DOUBLE_EQ(EvaluateArithmetic(" NOW"), 0);  // only the exact word
}

TEST(Arithmetic, DivisionByZeroFollowsIeee)
{
    // Division follows IEEE doubles: 1/0 is infinity and 0/0 is NaN, and no exception is thrown.
    EXPECT_TRUE(std::isinf(EvaluateArithmetic("1/0")));
    EXPECT_TRUE(std::isnan(EvaluateArithmetic("0/0")));
}

TEST(Arithmetic, DeepNestingGivesZero)
{
    const QString deep = QString(10000, QLatin1Char('(')) + "1+1" + QString(10000, QLatin1Char(')'));
    // 10000 levels give 0 instead of a result, while 150 levels are still evaluated, so the depth
    // limit lies between the two.
    EXPECT_DOUBLE_EQ(EvaluateArithmetic(deep), 0);
    const QString shallow = QString(150, QLatin1Char('(')) + "1+1" + QString(150, QLatin1Char(')'));
    EXPECT_DOUBLE_EQ(EvaluateArithmetic(shallow), 2);
}

TEST(Arithmetic, LongFlatChainsAreNotLimitedByDepth)
{
    QStringList terms;
    for (int i = 0; i < 5000; ++i)
        terms << "1";
    // 5000 ones joined by + sum to 5000, and joined by * they stay 1.
    EXPECT_DOUBLE_EQ(EvaluateArithmetic(terms.join('+')), 5000);
    EXPECT_DOUBLE_EQ(EvaluateArithmetic(terms.join('*')), 1);
}

} // namespace
