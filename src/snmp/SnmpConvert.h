#pragma once

#include "snmp/KvSNMPVarList.h"
#include "snmp/SnmpVb.h"

#include <QChar>
#include <QString>

// The conversions between variable bindings, display texts and instance OIDs, by type
// code. KvSNMPRequest exposes them as its virtual operations; they are free functions so
// that they work on any list. Errors are raised as KvException with the catalog's text:
// -511 a type that the conversion does not handle (or a value whose wire type does not
// fit the entry), -512 a NULL value in an expression, -513 a value that cannot enter an
// unquoted expression or a reference outside the list, -514 an instance OID too short
// for the index.
namespace SnmpConvert {

inline const QString& NullText()
{
    static const QString text = QStringLiteral("(NULL)");
    return text;
}
inline const QString& NotDoneText()
{
    static const QString text = QStringLiteral("(NOTDONE)");
    return text;
}

// The binding's value as the entry's display text (option label included).
QString VbToText(const KvSNMPVar& entry, const SnmpVb& vb);
// The text (an option label is turned into its value first) as the binding's value; the
// caller sets the OID.
void TextToVb(const KvSNMPVar& entry, const QString& text, SnmpVb& vb);

// Reads the entry's index value from the front of a dotted instance text into its Value
// and returns the sub-identifiers that follow. lastImplied: the entry is the last index
// column and has an implied length.
QString DecodeIndex(KvSNMPVar& entry, bool lastImplied, const QString& instance);
// The dotted sub-identifiers that the entry's Value contributes to an instance OID.
QString EncodeIndex(const KvSNMPVar& entry, bool lastImplied);

// Replaces every marker followed by a list position with that entry's value, scanning the
// text once: inserted values are never scanned again.
QString SubstituteValues(const KvSNMPVarList& vars, const QString& text, QChar marker, bool quote);

// The display text of an expression result x for the entry's type (option label
// included).
QString ExpressionResultText(const KvSNMPVar& entry, double x);

} // namespace SnmpConvert
