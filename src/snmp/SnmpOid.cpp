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

} // namespace

int CompareOids(QStringView a, QStringView b)
{
    // Runs for every column of every row of a walk: one pass over each text, without
    // building the sub-identifier vectors. The first difference decides, but a text that
    // is malformed anywhere sorts before every OID, so both are read to their ends.
    qsizetype i = 0, j = 0;
    bool moreA = true, moreB = true;
    int order = 0;
    while (moreA || moreB) {
        std::uint64_t x = 0, y = 0;
        moreA = moreA && NextSubId(a, i, x);
        moreB = moreB && NextSubId(b, j, y);
        if (order == 0 && (moreA || moreB))
            order = moreA && moreB ? (x == y ? 0 : x < y ? -1 : 1) : moreA ? 1 : -1;
    }
    const bool okA = i == a.size() && (a.isEmpty() || a.back() != QLatin1Char('.'));
    const bool okB = j == b.size() && (b.isEmpty() || b.back() != QLatin1Char('.'));
    if (!okA || !okB)
        return int(okA) - int(okB);
    return order;
}

bool IsBelow(QStringView base, QStringView oid)
{
    return oid.size() > base.size() && oid.startsWith(base) && oid[base.size()] == QLatin1Char('.');
}
