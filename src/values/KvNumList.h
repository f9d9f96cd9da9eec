#pragma once

#include <QChar>
#include <QString>
#include <vector>

// A delimited list of non-negative integers ("0,2,5"); the delimiter is "." until set.
template <typename T>
class KvNumList {
public:
    KvNumList() = default;
    explicit KvNumList(QChar delimiter) : m_delimiter(delimiter) {}

    QChar Delimiter() const { return m_delimiter; }
    void SetDelimiter(QChar d) { m_delimiter = d; }

    // Discards the old values. Count = 1 + number of delimiters; digits accumulate,
    // a "." that is not the delimiter starts an ignored fraction, empty items are 0.
    // A number too large for T saturates at T's maximum; other characters are skipped.
    void Parse(const QString& text);

    int Count() const { return int(m_values.size()); }
    T Item(int index) const { return m_values[std::size_t(index)]; }
    const std::vector<T>& Values() const { return m_values; }

    int IndexOf(T value) const
    {
        for (std::size_t i = 0; i < m_values.size(); ++i) {
            if (m_values[i] == value)
                return int(i);
        }
        return -1;
    }

    bool AllInRange(T minimum, T maximum) const
    {
        for (T v : m_values) {
            if (v < minimum || v > maximum)
                return false;
        }
        return true;
    }

private:
    std::vector<T> m_values;
    QChar m_delimiter = QLatin1Char('.');
};

extern template class KvNumList<int>;
extern template class KvNumList<unsigned int>;
