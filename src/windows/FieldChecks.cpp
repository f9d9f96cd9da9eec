#include "FieldChecks.h"

#include "values/MacText.h"

namespace FieldChecks {

namespace {

bool IsHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// A group ends at a dot or at the end of the text; "00" is no way to write 0.
bool GroupValid(const QString& group)
{
    if (group.isEmpty() || group.size() > 3)
        return false;
    const int value = group.toInt();
    return value <= 255 && !(value == 0 && group.size() > 1);
}

} // namespace

bool IsIPAddressText(const QString& text)
{
    // Longer texts hold more than four groups of three digits: a scan of the first 15
    // characters alone would take "1.1.1.1234567890" for an address.
    if (text.isEmpty() || text.size() > 15)
        return false;
    int dots = 0;
    QString group;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            group += c;
            continue;
        }
        if (c != QLatin1Char('.'))
            return false;
        if (i == 0 || i + 1 >= text.size() || !text[i + 1].isDigit() || !GroupValid(group))
            return false;
        ++dots;
        group.clear();
    }
    return GroupValid(group) && dots == 3;
}

bool IsMACAddressText(const QString& text)
{
    return !MacToDigits(text).isNull();
}

bool IsHexText(const QString& text, int digits)
{
    if (text.size() != digits)
        return false;
    for (const QChar c : text) {
        if (!IsHexDigit(c))
            return false;
    }
    return true;
}

bool IsHexUpTo(const QString& text, int digits)
{
    return text.size() <= digits && IsHexText(text, int(text.size()));
}

int IntegerOrMinusOne(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : -1;
}

} // namespace FieldChecks
