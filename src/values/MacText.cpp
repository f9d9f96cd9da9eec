/*
 * Checks MAC address text against the accepted shapes and returns its twelve hex digits, or a null
 * string. Each separator is tried in turn. The total length together with the group count picks
 * the shape, and group lengths are checked last.
 */
#include "MacText.h"

#include <QStringList>

QString MacToDigits(const QString& text)
{
    const auto allHex = [](const QString& digits) {
        for (const QChar c : digits) {
            const char16_t u = c.unicode();
            if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
                return false;
        }
        return true;
    };
    if (text.size() == 12)
        return allHex(text) ? text : QString();
    for (const QChar separator : {QLatin1Char('-'), QLatin1Char(':'), QLatin1Char('.')}) {
        const QStringList groups = text.split(separator);
        const bool sixPairs = groups.size() == 6 && text.size() == 17;
        const bool threeQuads = separator == QLatin1Char('.') && groups.size() == 3 && text.size() == 14;
        if (!sixPairs && !threeQuads)
            continue;
        const QString digits = groups.join(QString());
        if (digits.size() != 12 || !allHex(digits))
            return QString();
        for (const QString& g : groups) {
            // "000-1-22-33-44-55" has length 17, six groups and twelve hex digits, and is refused
            // only here.
            if (g.size() != (sixPairs ? 2 : 4))
                return QString();
        }
        return digits;
    }
    return QString();
}
