#include "PortBitmap.h"
#include "TextForms.h"

#include <QStringList>
#include <vector>

namespace {

// The leading numeric part as atoi reads it (blanks, optional sign, digits), saturated
// far above any port number so that long digit runs cannot overflow.
long long LeadingNumber(const QString& text)
{
    constexpr long long kCap = 1LL << 40;
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    long long v = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        if (v < kCap)
            v = v * 10 + (text[i].unicode() - '0');
    }
    return negative ? -v : v;
}

} // namespace

QString BitmapToPortList(const QString& hex, bool appendHex)
{
    const qsizetype bytes = hex.size() / 2;
    const long long ports = 8LL * bytes;
    auto isSet = [&](long long p) {
        const qsizetype b = qsizetype((p - 1) / 8);
        const int byte = HexValue(hex[2 * b]) * 16 + HexValue(hex[2 * b + 1]);
        return (byte & (0x80 >> ((p - 1) % 8))) != 0;
    };

    QString list;
    bool previous = false;
    bool inRange = false;
    for (long long p = 1; p <= ports; ++p) {
        const bool set = isSet(p);
        if (set && !previous) {
            if (!list.isEmpty())
                list += QLatin1Char(',');
            list += QString::number(p);
        } else if (set && previous) {
            if (!inRange) {
                list += QLatin1Char('-');
                inRange = true;
            }
            if (p == ports)
                list += QString::number(p);
        } else if (!set && previous && inRange) {
            list += QString::number(p - 1);
            inRange = false;
        }
        previous = set;
    }
    if (list.isEmpty())
        list = QStringLiteral("0");
    if (appendHex)
        list += QLatin1Char('[') + hex + QLatin1Char(']');
    return list;
}

QString HexOfPortListText(const QString& displayText)
{
    const qsizetype open = displayText.indexOf(QLatin1Char('['));
    if (open < 0)
        return QString();
    const qsizetype close = displayText.indexOf(QLatin1Char(']'), open + 1);
    if (close < 0)
        return QString();
    return displayText.mid(open + 1, close - open - 1);
}

bool PortListToBitmap(const QString& portList, const QString& referenceHex, QString& outHex)
{
    // One entry per hex digit, so that a reference of odd length still gets its digits.
    const qsizetype digits = referenceHex.size();
    const long long ports = 4LL * digits;
    // Ranges are marked at their ends and swept once, so that many long ranges cost no
    // more than the bitmap's length.
    std::vector<int> cover(std::size_t(ports + 2), 0);

    if (portList.trimmed().compare(QLatin1String("all"), Qt::CaseInsensitive) == 0) {
        if (ports > 0) {
            cover[1] += 1;
            cover[std::size_t(ports + 1)] -= 1;
        }
    } else {
        const QStringList items = portList.split(QLatin1Char(','));
        for (const QString& item : items) {
            // unit:port has no meaning on this device; refusing the list is safer than
            // setting a port the user did not mean.
            if (item.contains(QLatin1Char(':')))
                return false;
            const qsizetype dash = item.indexOf(QLatin1Char('-'));
            long long a, b;
            if (dash >= 0) {
                a = LeadingNumber(item.left(dash));
                b = LeadingNumber(item.mid(dash + 1));
            } else {
                a = b = LeadingNumber(item);
            }
            if (a < 1 || a > ports || b < 1 || b > ports || b < a)
                return false;
            cover[std::size_t(a)] += 1;
            cover[std::size_t(b + 1)] -= 1;
        }
    }
    std::vector<unsigned char> nibbles(std::size_t(digits), 0);
    long long depth = 0;
    for (long long p = 1; p <= ports; ++p) {
        depth += cover[std::size_t(p)];
        if (depth > 0)
            nibbles[std::size_t((p - 1) / 4)] |= (unsigned char)(8 >> ((p - 1) % 4));
    }

    QString hex;
    hex.reserve(digits);
    for (unsigned char n : nibbles)
        hex += QLatin1Char("0123456789abcdef"[n]);
    outHex = hex;
    return true;
}
