/*
 * Turns the raw value text of SNMP columns into what the viewer grids show. Shown blanks values
 * marked as not done or null, joins MAC hex into colon pairs, names object identifiers through
 * OidName and rescales the RMON utilization column. OidName checks ever shorter prefixes of an OID
 * against a static table of known column OIDs, so the longest known prefix wins and its instance
 * suffix is kept. IsNumeric and IsCounter sort columns by syntax, and a column with an option list
 * never counts as numeric.
 */
#include "ViewerText.h"

#include "snmp/KvSNMPVarList.h"
#include "snmp/SnmpConvert.h"

#include <QHash>
#include <iterator>

namespace ViewerText {

namespace {

// Shown rescales the values of this column from hundredths of a percent to a percentage with two
// decimals.
const char* const kUtilization = "1.3.6.1.2.1.16.2.2.1.15";

// The columns that alarms and data sources usually name.
const QHash<QString, QString>& KnownColumns()
{
    // The lambda fills the table once, on the first call, and C++ makes that static initialization
    // thread-safe.
    static const QHash<QString, QString> names = [] {
        QHash<QString, QString> n;
        // Entry 0 is nullptr so that each array position equals the column's last sub-identifier,
        // which is why the loops start at 1: c = 10 maps "1.3.6.1.2.1.2.2.1.10" to "ifInOctets".
        const char* const ifColumns[] = {nullptr,          "ifIndex",        "ifDescr",         "ifType",
                                         "ifMtu",          "ifSpeed",        "ifPhysAddress",   "ifAdminStatus",
                                         "ifOperStatus",   "ifLastChange",   "ifInOctets",      "ifInUcastPkts",
                                         "ifInNUcastPkts", "ifInDiscards",   "ifInErrors",      "ifInUnknownProtos",
                                         "ifOutOctets",    "ifOutUcastPkts", "ifOutNUcastPkts", "ifOutDiscards",
                                         "ifOutErrors",    "ifOutQLen"};
        for (int c = 1; c < int(std::size(ifColumns)); ++c)
            n.insert(QStringLiteral("1.3.6.1.2.1.2.2.1.%1").arg(c), QLatin1String(ifColumns[c]));
        const char* const etherStats[] = {nullptr,
                                          "etherStatsIndex",
                                          "etherStatsDataSource",
                                          "etherStatsDropEvents",
                                          "etherStatsOctets",
                                          "etherStatsPkts",
                                          "etherStatsBroadcastPkts",
                                          "etherStatsMulticastPkts",
                                          "etherStatsCRCAlignErrors",
                                          "etherStatsUndersizePkts",
                                          "etherStatsOversizePkts",
                                          "etherStatsFragments",
                                          "etherStatsJabbers",
                                          "etherStatsCollisions",
                                          "etherStatsPkts64Octets",
                                          "etherStatsPkts65to127Octets",
                                          "etherStatsPkts128to255Octets",
                                          "etherStatsPkts256to511Octets",
                                          "etherStatsPkts512to1023Octets",
                                          "etherStatsPkts1024to1518Octets"};
        for (int c = 1; c < int(std::size(etherStats)); ++c)
            n.insert(QStringLiteral("1.3.6.1.2.1.16.1.1.1.%1").arg(c), QLatin1String(etherStats[c]));
        n.insert(QStringLiteral("1.3.6.1.2.1.17.4.4.1.3"), QStringLiteral("dot1dTpPortInFrames"));
        n.insert(QStringLiteral("1.3.6.1.2.1.17.4.4.1.4"), QStringLiteral("dot1dTpPortOutFrames"));
        n.insert(QStringLiteral("1.3.6.1.2.1.17.4.4.1.5"), QStringLiteral("dot1dTpPortInDiscards"));
        // The key has no ".0", so "1.3.6.1.2.1.1.3.0" becomes "sysUpTime.0".
        n.insert(QStringLiteral("1.3.6.1.2.1.1.3"), QStringLiteral("sysUpTime"));
        return n;
    }();
    return names;
}

// Copies two characters at a time with colons between them, so "0011AB" becomes "00:11:AB"; an odd
// last character is not copied.
QString ColonHex(const QString& hex)
{
    QString out;
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2) {
        if (!out.isEmpty())
            out += QLatin1Char(':');
        out += hex.mid(i, 2);
    }
    return out;
}

} // namespace

QString OidName(const QString& oid)
{
    // The longest known column that the OID lies under.
    for (qsizetype end = oid.size(); end > 0; end = oid.lastIndexOf(QLatin1Char('.'), end - 1)) {
        // For "1.3.6.1.2.1.2.2.1.10.5" the whole string misses, then end moves back to the last
        // dot, the prefix matches and the result is "ifInOctets.5". The loop stops once no dot is
        // left, and an empty OID returns unchanged.
        const auto known = KnownColumns().constFind(oid.left(end));
        if (known != KnownColumns().constEnd())
            return *known + oid.mid(end);
    }
    return oid;
}

QString Shown(const KvSNMPVar& var, const QString& value)
{
    // Both markers come from SnmpConvert's edit-field text and show as an empty cell.
    if (value == SnmpConvert::NotDoneText() || value == SnmpConvert::NullText())
        return QString();
    if (var.Type == Syntax::MacAddress)
        return ColonHex(value);
    if (var.Type == Syntax::ObjectId)
        return OidName(value);
    if (var.Oid == QLatin1String(kUtilization)) {
        bool ok = false;
        const int hundredths = value.toInt(&ok);
        // For example, 2537 shows as "25.37"; text that is not an integer falls through and shows
        // unchanged.
        if (ok)
            return QString::number(hundredths / 100.0, 'f', 2);
    }
    return value;
}

bool IsCounter(const KvSNMPVar& var)
{
    return var.Type == Syntax::Counter32 || var.Type == Syntax::Counter64;
}

bool IsNumeric(const KvSNMPVar& var)
{
    // A column with options holds labelled values, so it is treated as text even when its syntax
    // is Integer.
    if (var.Options)
        return false;
    return IsCounter(var) || var.Type == Syntax::Integer || var.Type == Syntax::Gauge32
        || var.Type == Syntax::UInteger32;
}

} // namespace ViewerText
