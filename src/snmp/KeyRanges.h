#pragma once

#include <QString>

struct KvSNMPVar;

// What may stand in an index column when a new row's key is typed: the instance is built
// from it, so an empty key would go out as 0 and "-1" as 4294967295. The windows and the
// Add dialogs of the views ask here before anything is sent.
namespace KeyRanges {

struct Range {
    bool known = false;   // false: the column has no numeric range (text, options)
    qint64 minimum = 0;
    qint64 maximum = 0;
};

// The range of a numeric index column: VLAN IDs 1 to 4094; other INTEGER columns 0 to
// 2147483647 (an index is never negative); unsigned ones 0 to 4294967295.
Range RangeOf(const KvSNMPVar& column);

// Empty when the text can be sent as the column's key; otherwise the message that says
// what the column takes (it never repeats the text).
QString Problem(const KvSNMPVar& column, const QString& text);

} // namespace KeyRanges
