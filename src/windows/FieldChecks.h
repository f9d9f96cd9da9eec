#pragma once

#include <QString>

// The text checks that the dedicated windows run before a write. They only judge the
// text; the windows show their own message (DedicatedForm::CheckIPAddressText and
// CheckMACAddressText) and move the focus.
namespace FieldChecks {

// A dotted IPv4 address: four groups of one to three digits, each 0..255, a group of
// value 0 written with a single digit; nothing else, at most 15 characters.
bool IsIPAddressText(const QString& text);
// Twelve hexadecimal digits without separators.
bool IsMACAddressText(const QString& text);
// Exactly `digits` hexadecimal digits (either case).
bool IsHexText(const QString& text, int digits);
// At most `digits` hexadecimal digits (either case), none at all included.
bool IsHexUpTo(const QString& text, int digits);
// The text as an integer; -1 when it is no integer.
int IntegerOrMinusOne(const QString& text);

} // namespace FieldChecks
