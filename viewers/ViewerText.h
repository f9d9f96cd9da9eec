#pragma once

#include <QString>

struct KvSNMPVar;

// How the viewers show a value whose display text serves the module's edit fields
// better than a reader: no text for a column without a value, MAC addresses in colon
// notation, object identifiers of well-known columns by name ("ifIndex.3"), RMON
// utilization (hundredths of a percent) as a percentage.
namespace ViewerText {

QString Shown(const KvSNMPVar& var, const QString& value);

// "1.3.6.1.2.1.2.2.1.10.5" -> "ifInOctets.5"; an unknown OID stays as it is.
QString OidName(const QString& oid);

// Whether the values of a column are numbers that read best aligned right.
bool IsNumeric(const KvSNMPVar& var);
bool IsCounter(const KvSNMPVar& var);

} // namespace ViewerText
