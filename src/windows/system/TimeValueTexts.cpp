/*
 * Converts between the time windows' values and the device's texts. Small helpers render numbers
 * as fixed-width uppercase hex and split hex texts into octets, and the schedule encoders and
 * parsers are built on them. The weekday helpers share the kDays names, so the text DaysText
 * writes is the text DaysNamed reads back.
 */
#include "TimeValueTexts.h"

#include <QStringList>

namespace TimeValueTexts {

namespace {

QString Hex(int value, int digits)
{
    // Zero-padded to the width and uppercased: Hex(10, 2) gives "0A" and Hex(1, 4) gives "0001".
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

// The octets of a hexadecimal text of exactly `digits` digits.
std::optional<QList<int>> Octets(const QString& hex, int digits)
{
    if (hex.size() != digits)
        return std::nullopt;
    QList<int> octets;
    // Two digits make one octet, so "0A1B" with digits 4 gives 10 and 27; any pair that is not hex
    // gives nothing.
    for (int i = 0; i < digits; i += 2) {
        bool ok = false;
        octets.append(hex.mid(i, 2).toInt(&ok, 16));
        if (!ok)
            return std::nullopt;
    }
    return octets;
}

bool InRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

const char* const kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

} // namespace

QString CapacityText(const QString& hex)
{
    int digits = 0;
    // Reading stops at the first non-hex character or after 8 digits, so the value fits in a uint.
    while (digits < hex.size() && digits < 8 && QStringLiteral("0123456789abcdefABCDEF").contains(hex[digits]))
        ++digits;
    const uint flags = hex.left(digits).toUInt(nullptr, 16);
    QString text = QStringLiteral(" ");
    const std::pair<uint, const char*> names[] = {
        {0x80, "systemTime"}, {0x40, ",SNTP"}, {0x20, ",SummerTime"}, {0x10, ",realTimeClock"}};
    for (const auto& [bit, name] : names) {
        // For example, "A0" gives 0xA0, which has 0x80 and 0x20 set, so the text is "
        // systemTime,SummerTime"; "40" gives " ,SNTP".
        if (flags & bit)
            text += QLatin1String(name);
    }
    return text;
}

QString RepeatingHex(const Repeating& p)
{
    // For example, week 1, weekday 0 (Sun), month 3, hour 2 and minute 0 give "01", "0001", "03",
    // "02" and "00", that is "010001030200".
    return Hex(p.week, 2) + Hex(p.weekday + 1, 4) + Hex(p.month, 2) + Hex(p.hour, 2) + Hex(p.minute, 2);
}

bool IsValid(const Repeating& p)
{
    return InRange(p.hour, 0, 23) && InRange(p.minute, 0, 59) && InRange(p.week, 0, 4) && InRange(p.weekday, 0, 6)
           && InRange(p.month, 0, 12);
}

std::optional<Repeating> ParseRepeating(const QString& hex)
{
    const auto o = Octets(hex, 12);
    if (!o)
        return std::nullopt;
    // The second and third octets form the 16-bit weekday, and subtracting 1 undoes the +1 of
    // RepeatingHex, so "010001030200" parses back to week 1, weekday 0, month 3, hour 2, minute 0.
    return Repeating{(*o)[0], (*o)[1] * 256 + (*o)[2] - 1, (*o)[3], (*o)[4], (*o)[5]};
}

QString AnnualHex(const Annual& p)
{
    // For example, day 25, month 10, hour 3 and minute 0 give "190A0300".
    return Hex(p.day, 2) + Hex(p.month, 2) + Hex(p.hour, 2) + Hex(p.minute, 2);
}

bool IsValid(const Annual& p)
{
    return InRange(p.day, 0, 31) && InRange(p.hour, 0, 23) && InRange(p.minute, 0, 59) && InRange(p.month, 0, 12);
}

std::optional<Annual> ParseAnnual(const QString& hex)
{
    const auto o = Octets(hex, 8);
    if (!o)
        return std::nullopt;
    return Annual{(*o)[0], (*o)[1], (*o)[2], (*o)[3]};
}

int LargestDay(int month)
{
    switch (month) {
    case 0: return 0;
    // February gives 28 whatever the year.
    case 2: return 28;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    default: return 31;
    }
}

QString DaysText(const std::array<bool, 7>& mondayFirst)
{
    QString text;
    for (int d = 0; d < 7; ++d) {
        if (!mondayFirst[std::size_t(d)])
            continue;
        if (d > 0)
            text += QLatin1Char(',');
        text += QString::fromLatin1(kDays[d]).toUpper();
    }
    return text;
}

std::array<bool, 7> DaysNamed(const QString& text)
{
    std::array<bool, 7> named{};
    for (int d = 0; d < 7; ++d)
        named[std::size_t(d)] = text.contains(QLatin1String(kDays[d]), Qt::CaseInsensitive);
    return named;
}

} // namespace TimeValueTexts
