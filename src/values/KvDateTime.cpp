/*
 * Converts DateAndTime fields between three forms: the local clock, a text form read by a small
 * local scanner, and an 11-octet string. Parsing tries the text with a '+' offset, then with a '-'
 * offset, and otherwise falls back to the bare date and time, zeroing whatever was not read.
 * ToOctets and FromOctets use the same layout with the year's high byte first, so a round trip
 * through octets keeps every field. ToText writes the fields back and adds the offset only when it
 * is nonzero and the direction is a sign.
 */
#include "KvDateTime.h"

#include <QDateTime>
#include <limits>

namespace {

// A small sscanf: "%d" skips blanks and reads an optional sign and digits (saturated
// instead of overflowing); any other format character must match the text exactly.
// Returns how many numbers were read before the first mismatch.
int ScanInts(const QString& text, const char* format, int* out)
{
    qsizetype i = 0;
    int n = 0;
    for (const char* f = format; *f; ++f) {
        // "%d" uses two format characters; this step and the loop's own step skip both of them.
        if (f[0] == '%' && f[1] == 'd') {
            ++f;
            while (i < text.size() && text[i].isSpace())
                ++i;
            bool negative = false;
            if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
                negative = text[i] == QLatin1Char('-');
                ++i;
            }
            const qsizetype start = i;
            long long v = 0;
            for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
                // Once v passes the int maximum, later digits are still consumed but no longer
                // added, so the long long cannot overflow. For example, "99999999999" stops
                // growing at 9999999999 and is then clamped to 2147483647.
                if (v <= std::numeric_limits<int>::max())
                    v = v * 10 + (text[i].unicode() - '0');
            }
            // A missing number, including a sign with no digits after it, ends the scan and
            // returns the count read so far.
            if (i == start)
                return n;
            if (v > std::numeric_limits<int>::max())
                v = std::numeric_limits<int>::max();
            out[n++] = int(negative ? -v : v);
        } else {
            // Literal characters such as ',', ':' and '+' must appear exactly where the format has
            // them; no blanks are skipped before them.
            if (i >= text.size() || text[i] != QLatin1Char(*f))
                return n;
            ++i;
        }
    }
    return n;
}

} // namespace

KvDateTime::KvDateTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    year = std::uint16_t(d.year());
    month = std::uint8_t(d.month());
    day = std::uint8_t(d.day());
    hour = std::uint8_t(t.hour());
    minutes = std::uint8_t(t.minute());
    seconds = std::uint8_t(t.second());
}

KvDateTime::KvDateTime(const QString& text)
{
    int v[9] = {};
    // "2010-1-19,8:5:0.0,+2:0" reads all 9 numbers here. A '-' offset stops this scan at 7, so the
    // second format is tried next.
    if (ScanInts(text, "%d-%d-%d,%d:%d:%d.%d,+%d:%d", v) == 9) {
        direction = '+';
    } else if (ScanInts(text, "%d-%d-%d,%d:%d:%d.%d,-%d:%d", v) == 9) {
        direction = '-';
    } else {
        // Earlier failed scans may already have written into v, so every slot past n is zeroed.
        // For example, "2010-1-19" keeps 3 numbers and all the others become 0.
        const int n = ScanInts(text, "%d-%d-%d,%d:%d:%d.%d", v);
        for (int k = n; k < 9; ++k)
            v[k] = 0;
        direction = '+';
    }
    // The fields have the widths of the octet string; a number too large for its field
    // keeps its low bits, as storing into the octet would.
    year = std::uint16_t(unsigned(v[0]));
    month = std::uint8_t(unsigned(v[1]));
    day = std::uint8_t(unsigned(v[2]));
    hour = std::uint8_t(unsigned(v[3]));
    minutes = std::uint8_t(unsigned(v[4]));
    seconds = std::uint8_t(unsigned(v[5]));
    deciSeconds = std::uint8_t(unsigned(v[6]));
    utcHours = std::uint8_t(unsigned(v[7]));
    utcMinutes = std::uint8_t(unsigned(v[8]));
}

KvDateTime KvDateTime::FromOctets(const QByteArray& octets)
{
    // Positions past the end read as 0, so a short or empty string gives zero fields, and a
    // missing ninth octet sets direction to '\0' rather than '+'. Zero{} avoids reading the clock,
    // as the default constructor would.
    auto at = [&](int i) -> std::uint8_t { return i < octets.size() ? std::uint8_t(octets[i]) : 0; };
    KvDateTime dt{Zero{}};
    dt.year = std::uint16_t(at(0) << 8 | at(1));
    dt.month = at(2);
    dt.day = at(3);
    dt.hour = at(4);
    dt.minutes = at(5);
    dt.seconds = at(6);
    dt.deciSeconds = at(7);
    dt.direction = char(at(8));
    dt.utcHours = at(9);
    dt.utcMinutes = at(10);
    return dt;
}

QByteArray KvDateTime::ToOctets() const
{
    QByteArray o(11, '\0');
    // Year 2010 (0x07DA) is written as 0x07 then 0xDA.
    o[0] = char(year >> 8);
    o[1] = char(year & 0xff);
    o[2] = char(month);
    o[3] = char(day);
    o[4] = char(hour);
    o[5] = char(minutes);
    o[6] = char(seconds);
    o[7] = char(deciSeconds);
    o[8] = direction;
    o[9] = char(utcHours);
    o[10] = char(utcMinutes);
    return o;
}

void KvDateTime::SwapYear()
{
    // Exchanges the two bytes, so 0x07DA becomes 0xDA07.
    year = std::uint16_t((year >> 8) | (year << 8));
}

QString KvDateTime::ToText() const
{
    // Numbers are printed without padding (month 1 as "1"), the same form the text constructor
    // reads.
    QString text = QStringLiteral("%1-%2-%3,%4:%5:%6.%7")
                       .arg(year)
                       .arg(month)
                       .arg(day)
                       .arg(hour)
                       .arg(minutes)
                       .arg(seconds)
                       .arg(deciSeconds);
    // An offset of 0:0 is left out, as is any direction byte that is not a sign; text like that
    // parses back with direction '+'.
    if ((utcHours != 0 || utcMinutes != 0) && (direction == '+' || direction == '-'))
        text += QStringLiteral(",%1%2:%3").arg(QLatin1Char(direction)).arg(utcHours).arg(utcMinutes);
    return text;
}
