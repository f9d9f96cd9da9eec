/*
 * Checks what a user typed as a new row's index before it is sent. RangeOf picks a numeric window
 * from the column's syntax and label. Problem trims the text, tests it against that window or, for
 * IP address columns, against dotted-quad form, and returns a message or an empty string. Columns
 * with options or read or write expressions get no range.
 */
#include "KeyRanges.h"

#include "KvSNMPVarList.h"
#include "UISnmpVar.h"

#include <QStringList>

namespace KeyRanges {

namespace {

// IEEE 802.1Q: 0 means "no VLAN" and 4095 is reserved.
constexpr qint64 kVlanMin = 1;
constexpr qint64 kVlanMax = 4094;

// Matches labels case-insensitively: "VID", "CVID", or any label containing VLAN that ends in "
// ID", " INDEX" or "VLAN". So "Vlan Id" qualifies but "VLAN Name" does not.
bool IsVlanColumn(const QString& label)
{
    const QString l = label.toUpper();
    if (l == QLatin1String("VID") || l == QLatin1String("CVID"))
        return true;
    return l.contains(QLatin1String("VLAN"))
           && (l.endsWith(QLatin1String(" ID")) || l.endsWith(QLatin1String(" INDEX")) || l.endsWith(QLatin1String("VLAN")));
}

bool IsDecimal(const QString& text)
{
    // Allows at most 12 characters, with an optional leading minus. A lone "-" is refused by the
    // last line.
    if (text.isEmpty() || text.size() > 12)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !(i == 0 && c == QLatin1Char('-')))
            return false;
    }
    return text != QLatin1String("-");
}

bool IsDottedQuad(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString& part : parts) {
        if (part.isEmpty() || part.size() > 3 || part.startsWith(QLatin1Char('-')) || !IsDecimal(part)
            || part.toInt() > 255)
            return false;
    }
    return true;
}

} // namespace

Range RangeOf(const KvSNMPVar& column)
{
    if (column.Options || column.ReadExpr || column.WriteExpr)
        return {};  // chosen from its list, or not the number itself that is typed
    switch (column.Type) {
    case Syntax::Integer:
        if (IsVlanColumn(column.Label))
            return {true, kVlanMin, kVlanMax};
        return {true, 0, 2147483647};
    case Syntax::Gauge32:
    case Syntax::Counter32:
    case Syntax::UInteger32:
        if (IsVlanColumn(column.Label))
            return {true, kVlanMin, kVlanMax};
        return {true, 0, 4294967295LL};
    default:
        return {};
    }
}

QString Problem(const KvSNMPVar& column, const QString& text)
{
    const QString value = text.trimmed();
    const Range range = RangeOf(column);
    if (range.known) {
        const QString wanted = QStringLiteral("a number from %1 to %2").arg(range.minimum).arg(range.maximum);
        if (value.isEmpty())
            return QStringLiteral("%1 is empty. Enter %2.").arg(column.Label, wanted);
        bool ok = false;
        const qint64 number = value.toLongLong(&ok);
        // IsDecimal is needed besides ok, because toLongLong also takes a leading '+', which
        // IsDecimal refuses. For example, "-1" parses but lies below 0, so the message is
        // returned.
        if (!IsDecimal(value) || !ok || number < range.minimum || number > range.maximum)
            return QStringLiteral("%1 must be %2.").arg(column.Label, wanted);
        return QString();
    }
    if (column.Type == Syntax::IpAddress && !column.Options) {
        if (value.isEmpty())
            return QStringLiteral("%1 is empty. Enter an IP address such as 192.0.2.1.").arg(column.Label);
        if (!IsDottedQuad(value))
            return QStringLiteral("%1 must be an IP address such as 192.0.2.1.").arg(column.Label);
    }
    return QString();
}

} // namespace KeyRanges
