#include "Evaluator.h"

#include "platform/Catalogs.h"
#include "values/TextForms.h"

#include <vector>

namespace {

// Nesting deeper than this ends the evaluation: a condition fails like a bad operand,
// an arithmetic expression gives 0. Only parentheses and the few operator kinds nest;
// chains of operators are walked in loops, so long flat texts are not limited.
constexpr int kMaxDepth = 200;

struct TooDeep {};

const QString& Now()
{
    static const QString now = QStringLiteral("NOW");
    return now;
}

// Trims blanks and control characters (everything up to the space) at both ends.
QString TrimControls(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s[b].unicode() <= ' ')
        ++b;
    while (e > b && s[e - 1].unicode() <= ' ')
        --e;
    return s.mid(b, e - b);
}

// Position of the ")" closing the "(" at open, or -1.
qsizetype ClosingParen(const QString& s, qsizetype open)
{
    if (open < 0)
        return -1;
    int depth = 1;
    for (qsizetype i = open + 1; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('('))
            ++depth;
        else if (s[i] == QLatin1Char(')') && --depth == 0)
            return i;
    }
    return -1;
}

[[noreturn]] void BadOperand()
{
    RaiseCommonError(1, -1);
}

bool Condition(QString text, int depth)
{
    if (depth > kMaxDepth)
        BadOperand();
    // Tail positions (the text after a group is replaced, the right operand of "|" and
    // "&", the operand of "!") continue in this loop; "negate" applies to whatever the
    // current text finally yields.
    bool negate = false;
    for (;;) {
        const qsizetype q1 = text.indexOf(QLatin1Char('"'));
        const qsizetype q2 = q1 >= 0 ? text.indexOf(QLatin1Char('"'), q1 + 1) : -1;
        auto quoted = [&](qsizetype p) { return q2 >= 0 && p > q1 && p < q2; };

        const qsizetype open = text.indexOf(QLatin1Char('('));
        const qsizetype close = ClosingParen(text, open);
        if (close >= 0 && !quoted(open) && !quoted(close)) {
            const bool inner = Condition(text.mid(open + 1, close - open - 1), depth + 1);
            text.replace(open, close - open + 1, inner ? QStringLiteral("true") : QStringLiteral("false"));
            continue;
        }
        const qsizetype bar = text.indexOf(QLatin1Char('|'));
        if (bar >= 0 && !quoted(bar)) {
            if (Condition(text.left(bar), depth + 1))
                return !negate;
            text = text.mid(bar + 1);
            continue;
        }
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        if (amp >= 0 && !quoted(amp)) {
            if (!Condition(text.left(amp), depth + 1))
                return negate;
            text = text.mid(amp + 1);
            continue;
        }
        const qsizetype bang = text.indexOf(QLatin1Char('!'));
        if (bang >= 0 && !quoted(bang)) {
            // The "!" belongs at the front; blanks before it are skipped so that
            // "a & !b" negates b and not "!b".
            const bool onlyBlanksBefore = TrimControls(text.left(bang)).isEmpty();
            text = text.mid(onlyBlanksBefore ? bang + 1 : 1);
            negate = !negate;
            continue;
        }
        return EvaluateComparison(text) != negate;
    }
}

// Inside one evaluation a parenthesised group is replaced by a reference to its value
// ("\uFFFF" index "\uFFFF") instead of the value's text: a text such as "1E-5" or "-5"
// would otherwise be split again at its own sign.
class Arithmetic {
public:
    double Evaluate(const QString& text)
    {
        QString own = text;
        own.replace(kMark, QChar(0xFFFD));  // outside text never forms a reference
        try {
            return Value(own, 0);
        } catch (const TooDeep&) {
            return 0;
        }
    }

private:
    static constexpr QChar kMark = QChar(0xFFFF);

    double Number(const QString& text) const
    {
        if (text.compare(Now(), Qt::CaseInsensitive) == 0)
            return NowAsDayNumber();
        if (text.startsWith(kMark)) {
            const qsizetype end = text.indexOf(kMark, 1);
            bool ok = false;
            const qsizetype index = end > 1 ? text.mid(1, end - 1).toLongLong(&ok) : -1;
            return ok && index >= 0 && index < qsizetype(m_groups.size()) ? m_groups[std::size_t(index)] : 0;
        }
        return TextToReal(text);
    }

    double Value(QString text, int depth)
    {
        if (depth > kMaxDepth)
            throw TooDeep{};
        // The right operand of every operator is a tail: the chain is collected and then
        // folded from the right, which is the order the recursive definition gives.
        struct Step {
            double left;
            char op;
        };
        std::vector<Step> chain;
        double result = 0;
        for (;;) {
            const qsizetype open = text.indexOf(QLatin1Char('('));
            const qsizetype close = ClosingParen(text, open);
            if (close >= 0) {
                const double inner = Value(text.mid(open + 1, close - open - 1), depth + 1);
                m_groups.push_back(inner);
                const QString ref = kMark + QString::number(m_groups.size() - 1) + kMark;
                text.replace(open, close - open + 1, ref);
                continue;
            }
            qsizetype at;
            if ((at = text.indexOf(QLatin1Char('+'))) >= 0) {
                chain.push_back({Value(text.left(at), depth + 1), '+'});
            } else if ((at = text.indexOf(QLatin1Char('-'))) >= 0) {
                chain.push_back({Value(text.left(at), depth + 1), '-'});
            } else if ((at = text.indexOf(QLatin1Char('*'))) >= 0) {
                chain.push_back({Number(text.left(at)), '*'});
            } else if ((at = text.indexOf(QLatin1Char('/'))) >= 0) {
                chain.push_back({Number(text.left(at)), '/'});
            } else {
                result = Number(text);
                break;
            }
            text = text.mid(at + 1);
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            switch (it->op) {
            case '+': result = it->left + result; break;
            case '-': result = it->left - result; break;
            case '*': result = it->left * result; break;
            default: result = it->left / result; break;  // IEEE: x/0 is +-inf, 0/0 NaN
            }
        }
        return result;
    }

    std::vector<double> m_groups;
};

} // namespace

double EvaluateArithmetic(const QString& text)
{
    return Arithmetic().Evaluate(text);
}

bool EvaluateCondition(const QString& text)
{
    return Condition(text, 0);
}

bool EvaluateComparison(const QString& text)
{
    static const QStringList operators = {QStringLiteral("<>"), QStringLiteral(">="), QStringLiteral("<="),
                                          QStringLiteral(">"),  QStringLiteral("<"),  QStringLiteral("=")};
    QString left, right;
    const int op = SplitAtOperator(operators, text, left, right);
    if (op < 0) {
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        BadOperand();
    }
    left = StripQuotes(TrimControls(left));
    right = StripQuotes(TrimControls(right));
    if (left.compare(Now(), Qt::CaseInsensitive) == 0)
        left = RealToText(NowAsDayNumber());
    if (right.compare(Now(), Qt::CaseInsensitive) == 0)
        right = RealToText(NowAsDayNumber());

    // By character code, also for numbers: "10" < "9".
    const int c = QString::compare(left, right, Qt::CaseSensitive);
    switch (op) {
    case 0: return c != 0;
    case 1: return c >= 0;
    case 2: return c <= 0;
    case 3: return c > 0;
    case 4: return c < 0;
    default: return c == 0;
    }
}

int SplitAtOperator(const QStringList& operators, const QString& text, QString& left, QString& right)
{
    for (int i = 0; i < operators.size(); ++i) {
        const QString& op = operators[i];
        if (op.isEmpty())
            continue;
        const qsizetype at = text.indexOf(op);
        if (at >= 0) {
            left = text.left(at);
            right = text.mid(at + op.size());
            return i;
        }
    }
    return -1;
}

QString StripQuotes(const QString& text)
{
    if (text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        return text.size() >= 2 ? text.mid(1, text.size() - 2) : QString();
    return text;
}
