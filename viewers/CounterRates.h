#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// Rates per second of counters read again and again: each row (a table row's index, or
// one key for a scalar group) keeps the values and the time of its last reading, and the
// next reading gives the increase per second since then. A 32-bit counter that went down
// has wrapped once; a 64-bit counter that went down was reset (no rate then), as is any
// counter whose row or value was missing the time before.
class CounterRates {
public:
    enum class Width { Bits32, Bits64 };

    // The widths of the counters of one row, in the order Update receives their values.
    explicit CounterRates(std::vector<Width> widths = {});

    // Records a reading of a row at `ms` (a monotonic clock) and returns the rate of each
    // counter; a value that is not a number (a column without a value) has no rate.
    std::vector<std::optional<double>> Update(const QString& row, const QStringList& values, std::int64_t ms);
    // Forgets every row, after which the next readings have no rates.
    void Clear();

    // "0", "0.25", "12.5", "1234": two decimals under 10, one under 100, whole above.
    static QString Format(const std::optional<double>& rate);

private:
    struct Reading {
        std::vector<std::optional<std::uint64_t>> values;
        std::int64_t ms = 0;
    };

    std::vector<Width> m_widths;
    QHash<QString, Reading> m_last;
};
