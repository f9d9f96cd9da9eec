#include "KvNumList.h"

#include <limits>

// Digits accumulate in unsigned arithmetic and saturate at the largest T: a number too
// long for T reads as that maximum, which every range check then refuses, rather than
// wrapping round to a small value that a check would let through.
template <typename T>
void KvNumList<T>::Parse(const QString& text)
{
    m_values.clear();
    if (text.isEmpty())
        return;

    constexpr auto kMax = static_cast<unsigned long long>(std::numeric_limits<T>::max());
    std::vector<unsigned long long> acc(1, 0);
    bool inFraction = false;
    for (const QChar c : text) {
        if (c == m_delimiter) {
            acc.push_back(0);
            inFraction = false;
        } else if (c == QLatin1Char('.')) {
            inFraction = true;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && !inFraction) {
            unsigned long long& v = acc.back();
            const unsigned d = unsigned(c.unicode() - '0');
            v = v > (kMax - d) / 10 ? kMax : v * 10 + d;
        }
        // Anything else is not part of a number list and is skipped.
    }
    m_values.reserve(acc.size());
    for (unsigned long long v : acc)
        m_values.push_back(static_cast<T>(v));
}

template class KvNumList<int>;
template class KvNumList<unsigned int>;
