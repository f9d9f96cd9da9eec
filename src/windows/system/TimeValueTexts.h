#pragma once

#include <QString>
#include <array>
#include <optional>

// The texts the time windows make of the device's time values and back: the clock's
// capacity bits, the summer-time schedules (octet strings held as hexadecimal text) and
// the weekdays of a time range.
namespace TimeValueTexts {

// The capacity from the leading hexadecimal digits of the bit string: a blank, then
// "systemTime" (0x80), ",SNTP" (0x40), ",SummerTime" (0x20), ",realTimeClock" (0x10); each
// comma is written even when the name before it is absent.
QString CapacityText(const QString& hex);

// A repeating schedule point: selector positions of week ("last", "1st" .. "4th"), weekday
// ("Sun" .. "Sat") and month ("none", "Jan" .. "Dec"); hour and minute as numbers (-1 for
// a text that is none).
struct Repeating {
    int week = 0;
    int weekday = 0;
    int month = 0;
    int hour = 0;
    int minute = 0;
};
// 6 octets: week, weekday + 1 as 16 bits, month, hour, minute.
QString RepeatingHex(const Repeating& point);
// Hour 0..23, minute 0..59, and every selector on an item.
bool IsValid(const Repeating& point);
// Nothing unless the text has exactly 12 digits.
std::optional<Repeating> ParseRepeating(const QString& hex);

// An annual schedule point: day of the month, month selector position, hour, minute.
struct Annual {
    int day = 0;
    int month = 0;
    int hour = 0;
    int minute = 0;
};
// 4 octets: day, month, hour, minute.
QString AnnualHex(const Annual& point);
// Day 0..31, hour 0..23, minute 0..59, the month selector on an item.
bool IsValid(const Annual& point);
// Nothing unless the text has exactly 8 digits.
std::optional<Annual> ParseAnnual(const QString& hex);
// The largest day of a month selector position: 0 for "none", 28 for February, 30 for
// April, June, September and November, 31 for the others.
int LargestDay(int month);

// Monday first: "MON" then ",TUE" ... ",SUN" for the days ticked (so a list without Monday
// begins with a comma).
QString DaysText(const std::array<bool, 7>& mondayFirst);
// Which days a text names ("Mon" .. "Sun", in either case), Monday first.
std::array<bool, 7> DaysNamed(const QString& text);

} // namespace TimeValueTexts
