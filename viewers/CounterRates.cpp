/*
 * Turns repeated readings of counters into per-second rates. Update parses one row's values,
 * compares them with the reading stored for that row, and replaces that reading with the new one.
 * Clear drops every stored reading. Format turns a rate into display text.
 */
#include "CounterRates.h"

#include <cmath>

CounterRates::CounterRates(std::vector<Width> widths) : m_widths(std::move(widths)) {}

std::vector<std::optional<double>> CounterRates::Update(const QString& row, const QStringList& values, std::int64_t ms)
{
    Reading now;
    now.ms = ms;
    now.values.reserve(m_widths.size());
    for (std::size_t k = 0; k < m_widths.size(); ++k) {
        bool ok = false;
        // A missing column or a value that is not an unsigned number becomes nullopt; values
        // beyond the number of widths are ignored.
        const std::uint64_t v = k < std::size_t(values.size()) ? values[qsizetype(k)].toULongLong(&ok) : 0;
        now.values.push_back(ok ? std::optional<std::uint64_t>(v) : std::nullopt);
    }

    std::vector<std::optional<double>> rates(m_widths.size());
    const auto last = m_last.constFind(row);
    // There is no rate on a row's first reading, or when the clock has not advanced, which also
    // avoids dividing by zero seconds.
    if (last != m_last.constEnd() && ms > last->ms) {
        const double seconds = double(ms - last->ms) / 1000.0;
        for (std::size_t k = 0; k < m_widths.size(); ++k) {
            const auto& before = k < last->values.size() ? last->values[k] : std::nullopt;
            const auto& after = now.values[k];
            if (!before || !after)
                continue;
            std::uint64_t increase = 0;
            if (*after >= *before) {
                increase = *after - *before;
            } else if (m_widths[k] == Width::Bits32 && *before <= 0xFFFFFFFFull) {
                increase = (0x100000000ull - *before) + *after;
            } else {
                continue;
            }
            rates[k] = double(increase) / seconds;
        }
    }
    // The reading is stored even when no rates could be computed, so the next reading has a base
    // to compare with.
    m_last.insert(row, std::move(now));
    return rates;
}

void CounterRates::Clear()
{
    m_last.clear();
}

QString CounterRates::Format(const std::optional<double>& rate)
{
    if (!rate || !std::isfinite(*rate) || *rate < 0)
        return QString();
    if (*rate == 0)
        return QStringLiteral("0");
    // For example, 0.256 gives "0.26", 12.54 gives "12.5" and 1234.4 gives "1234".
    if (*rate < 10)
        return QString::number(*rate, 'f', 2);
    if (*rate < 100)
        return QString::number(*rate, 'f', 1);
    return QString::number(std::llround(*rate));
}
