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

namespace {

// The next sub-identifier of a dotted text from position i on; false at the end or on
// anything malformed.
bool NextSubId(QStringView text, qsizetype& i, std::uint64_t& value)
{
    if (i >= text.size())
        return false;
    if (i > 0) {
        if (text[i] != QLatin1Char('.'))
            return false;
        ++i;
    }
    const qsizetype start = i;
    value = 0;
    for (; i < text.size() && text[i].unicode() >= '0' && text[i].unicode() <= '9'; ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        if (value > 0xFFFFFFFFu)
            return false;
    }
    return i > start;
}

bool WellFormed(QStringView text)
{
    qsizetype i = 0;
    std::uint64_t v = 0;
    while (NextSubId(text, i, v)) {
    }
    return i == text.size() && (text.isEmpty() || text.back() != QLatin1Char('.'));
}

} // namespace

int CompareOids(QStringView a, QStringView b)
{
    // Runs for every column of every row of a walk: compares in place, without building
    // the sub-identifier vectors.
    const bool okA = WellFormed(a);
    const bool okB = WellFormed(b);
    if (!okA || !okB)
        return int(okA) - int(okB);
    qsizetype i = 0, j = 0;
    for (;;) {
        std::uint64_t x = 0, y = 0;
        const bool moreA = NextSubId(a, i, x);
        const bool moreB = NextSubId(b, j, y);
        if (!moreA || !moreB)
            return int(moreA) - int(moreB);
        if (x != y)
            return x < y ? -1 : 1;
    }
}

bool IsBelow(QStringView base, QStringView oid)
{
    return oid.size() > base.size() && oid.startsWith(base) && oid[base.size()] == QLatin1Char('.');
}
