#include "SnmpOid.h"

bool ParseOid(QStringView text, SubIds& out)
{
    out.clear();
    if (text.isEmpty())
        return true;
    std::uint64_t value = 0;
    bool digits = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9') {
            value = value * 10 + (u - '0');
            if (value > 0xFFFFFFFFu)
                return false;
            digits = true;
        } else if (u == '.' && digits) {
            out.push_back(std::uint32_t(value));
            value = 0;
            digits = false;
        } else {
            return false;
        }
    }
    if (!digits)
        return false;
    out.push_back(std::uint32_t(value));
    return true;
}

QString OidToText(const std::uint32_t* ids, std::size_t count)
{
    // Hand-made: this runs for every binding of every row of a walk.
    QString text;
    text.reserve(qsizetype(count) * 4);
    char buf[12];
    for (std::size_t i = 0; i < count; ++i) {
        if (i)
            text += QLatin1Char('.');
        std::uint32_t v = ids[i];
        int n = 0;
        do {
            buf[n++] = char('0' + v % 10);
            v /= 10;
        } while (v);
        while (n)
            text += QLatin1Char(buf[--n]);
    }
    return text;
}

int CompareOids(QStringView a, QStringView b)
{
    SubIds x, y;
    const bool okA = ParseOid(a, x);
    const bool okB = ParseOid(b, y);
    if (!okA || !okB)
        return int(okA) - int(okB);
    if (x < y)
        return -1;
    return x == y ? 0 : 1;
}

bool IsBelow(QStringView base, QStringView oid)
{
    return oid.size() > base.size() && oid.startsWith(base) && oid[base.size()] == QLatin1Char('.');
}
