#include "TextForms.h"

#include <QDate>
#include <QDateTime>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

int HexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return 0;
}

namespace {

// Reads an unsigned decimal number at i (after blanks); false when no digit is there.
// Saturates so that long digit runs cannot overflow.
bool ReadNumber(const QString& s, qsizetype& i, std::uint64_t& value)
{
    while (i < s.size() && s[i].isSpace())
        ++i;
    const qsizetype start = i;
    value = 0;
    for (; i < s.size() && s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9'); ++i) {
        if (value < (std::uint64_t(1) << 40))
            value = value * 10 + (s[i].unicode() - '0');
    }
    return i > start;
}

// The C locale, whatever the process locale is: the module's real-number texts always
// use "." as decimal point.
locale_t CLocale()
{
    static locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return c;
}

const QDate& DayZero()
{
    static const QDate zero(1899, 12, 30);
    return zero;
}

constexpr std::int64_t kMsPerDay = 86400000;

} // namespace

QString BytesToHex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

QByteArray HexToBytes(const QString& hex)
{
    QString digits;
    digits.reserve(hex.size());
    for (const QChar c : hex) {
        if (c != QLatin1Char(' '))
            digits += c;
    }
    QByteArray bytes;
    bytes.reserve(digits.size() / 2 + 1);
    qsizetype i = 0;
    if (digits.size() % 2 == 1)
        bytes.append(char(HexValue(digits[i++])));
    for (; i + 1 < digits.size(); i += 2)
        bytes.append(char(HexValue(digits[i]) * 16 + HexValue(digits[i + 1])));
    return bytes;
}

QString TimeTicksToText(std::uint32_t hundredths)
{
    const std::uint32_t days = hundredths / 8640000;
    std::uint32_t rest = hundredths % 8640000;
    const std::uint32_t hours = rest / 360000;
    rest %= 360000;
    const std::uint32_t minutes = rest / 6000;
    rest %= 6000;
    const std::uint32_t seconds = rest / 100;
    const std::uint32_t hs = rest % 100;
    const QString time = QStringLiteral("%1:%2:%3.%4")
                             .arg(hours)
                             .arg(minutes, 2, 10, QLatin1Char('0'))
                             .arg(seconds, 2, 10, QLatin1Char('0'))
                             .arg(hs, 2, 10, QLatin1Char('0'));
    if (days == 0)
        return time;
    if (days == 1)
        return QStringLiteral("1 day ") + time;
    return QStringLiteral("%1 days, ").arg(days) + time;
}

std::uint32_t TextToTimeTicks(const QString& text)
{
    std::uint64_t total = 0;
    qsizetype clockStart = 0;

    const qsizetype dayAt = text.indexOf(QLatin1String("day"), 0, Qt::CaseInsensitive);
    if (dayAt >= 0) {
        // The number right before the word.
        qsizetype end = dayAt;
        while (end > 0 && text[end - 1].isSpace())
            --end;
        qsizetype begin = end;
        while (begin > 0 && text[begin - 1] >= QLatin1Char('0') && text[begin - 1] <= QLatin1Char('9'))
            --begin;
        std::uint64_t days = 0;
        qsizetype i = begin;
        if (ReadNumber(text.left(end), i, days))
            total += days * 8640000;
        clockStart = dayAt + 3;
        if (clockStart < text.size() && text[clockStart] == QLatin1Char('s'))
            ++clockStart;
    }
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma >= 0)
        clockStart = comma + 1;

    // h:m:s.hh, read in that order; whatever is missing counts 0.
    qsizetype i = clockStart;
    int colons = 0;
    std::uint64_t v = 0;
    while (ReadNumber(text, i, v)) {
        if (i < text.size() && text[i] == QLatin1Char(':') && colons < 2) {
            total += v * (colons == 0 ? 360000 : 6000);
            ++colons;
            ++i;
        } else if (i < text.size() && text[i] == QLatin1Char('.')) {
            total += v * 100;
            ++i;
            if (ReadNumber(text, i, v))
                total += v;
            break;
        } else {
            break;
        }
    }
    // Time ticks are 32 bits; a larger time is held at the largest value.
    return total > std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                             : std::uint32_t(total);
}

// %.15G (exponent form when the decimal exponent is below -4 or at least 15), with the
// exponent written without leading zeros: 1E-5, 1.5E+20. Always "." as decimal point.
QString RealToText(double value)
{
    if (value == 0)
        return QStringLiteral("0");  // also -0
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    QString s = QString::fromLatin1(buf, r.ptr - buf).toUpper();
    const qsizetype e = s.indexOf(QLatin1Char('E'));
    if (e >= 0) {
        qsizetype digits = e + 2;  // after the sign
        while (digits < s.size() - 1 && s[digits] == QLatin1Char('0'))
            s.remove(digits, 1);
    }
    return s;
}

double TextToReal(const QString& text)
{
    const QByteArray latin = text.toLatin1();
    return strtod_l(latin.constData(), nullptr, CLocale());
}

QString DayNumberToText(double days)
{
    // Years 1 to 9999; anything else (and NaN) is no date and shows as its number. Before
    // day 0 the time of day is a negative fraction, so 1 January of year 1 (-693593)
    // reaches down to -693594 exclusive.
    if (!(days > -693594.0 && days < 2958466.0))
        return RealToText(days);
    const double whole = std::trunc(days);
    std::int64_t ms = std::llround(std::fabs(days - whole) * double(kMsPerDay));
    if (ms >= kMsPerDay)
        ms = kMsPerDay - 1;
    const QDate date = DayZero().addDays(std::int64_t(whole));
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(ms));
    return QStringLiteral("%1/%2/%3 %4:%5:%6")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'));
}

// Reads "yyyy/mm/dd hh:nn:ss" ("-" also as date separator; seconds or the whole time
// may be missing). Day numbers before day 0 carry the time of day as a negative
// fraction, the inverse of DayNumberToText.
double TextToDayNumber(const QString& text, bool* ok)
{
    if (ok)
        *ok = false;
    const QString s = text.trimmed();
    qsizetype i = 0;
    std::uint64_t part[6] = {};
    int found = 0;
    auto digitsAt = [&](int maxDigits) {
        const qsizetype start = i;
        std::uint64_t v = 0;
        while (i < s.size() && i - start < maxDigits && s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9'))
            v = v * 10 + (s[i++].unicode() - '0');
        if (i == start || (i < s.size() && s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9')))
            return false;
        part[found++] = v;
        return true;
    };
    auto separator = [&](QChar a, QChar b = QChar()) {
        if (i < s.size() && (s[i] == a || (!b.isNull() && s[i] == b))) {
            ++i;
            return true;
        }
        return false;
    };

    if (!digitsAt(4) || !separator(QLatin1Char('/'), QLatin1Char('-')) || !digitsAt(2)
        || !separator(QLatin1Char('/'), QLatin1Char('-')) || !digitsAt(2))
        return 0;
    if (i < s.size()) {
        if (!s[i].isSpace())
            return 0;
        while (i < s.size() && s[i].isSpace())
            ++i;
        if (!digitsAt(2) || !separator(QLatin1Char(':')) || !digitsAt(2))
            return 0;
        if (separator(QLatin1Char(':')) && !digitsAt(2))
            return 0;
        if (i != s.size())
            return 0;
    }
    const QDate date(static_cast<int>(part[0]), static_cast<int>(part[1]), static_cast<int>(part[2]));
    if (part[0] < 1 || !date.isValid() || part[3] > 23 || part[4] > 59 || part[5] > 59)
        return 0;
    const double whole = double(DayZero().daysTo(date));
    const double fraction = double(part[3] * 3600 + part[4] * 60 + part[5]) / 86400.0;
    if (ok)
        *ok = true;
    return whole < 0 ? whole - fraction : whole + fraction;
}

double NowAsDayNumber()
{
    const QDateTime now = QDateTime::currentDateTime();
    return double(DayZero().daysTo(now.date())) + double(now.time().msecsSinceStartOfDay()) / double(kMsPerDay);
}
