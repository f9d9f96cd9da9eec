#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// The text forms in which values cross the module's interfaces.

// The value of one hex digit of either case; any other character counts as 0.
int HexValue(QChar c);

// Two upper-case hex digits per octet, no separators.
QString BytesToHex(const QByteArray& bytes);
// Blanks ignored, either case, a non-hex character counts as 0, an odd number of digits
// makes the first digit alone the first octet.
QByteArray HexToBytes(const QString& hex);

// "3:04:05.06", "1 day 0:00:00.00", "2 days, 3:04:05.06".
QString TimeTicksToText(std::uint32_t hundredths);
// Days before "day(s)", then after the first "," hours:, minutes:, seconds.hundredths;
// a text without these separators reads as 0.
std::uint32_t TextToTimeTicks(const QString& text);

// Shortest general form with up to 15 significant digits: 1, 0.5, 1E-5. Exponent form
// when the decimal exponent is below -4 or at least 15 (as %.15G), written without
// leading zeros: 1E-5, 1E+15. "." is the decimal point whatever the locale.
QString RealToText(double value);
// The C conversion (strtod in the C locale) of the leading numeric part; 0 when no
// number begins the text. Overflow gives +-infinity, as strtod does.
double TextToReal(const QString& text);

// Days since 30 December 1899 with the time of day as fraction.
QString DayNumberToText(double days);  // "yyyy/mm/dd hh:nn:ss"
// Reads that form back (also without seconds or without the time); a text that is no
// date gives 0 and, when asked, ok = false.
double TextToDayNumber(const QString& text, bool* ok = nullptr);
// The current local date and time as a day number.
double NowAsDayNumber();
