#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

// Dotted OID texts and their sub-identifiers. Everything that comes from an agent passes
// through these, so they accept only well-formed text and never overflow.
using SubIds = std::vector<std::uint32_t>;

// Decimal sub-identifiers separated by single dots; the empty text is the empty OID.
// False (out unchanged in part) for anything else, or a sub-identifier above 2^32 - 1.
bool ParseOid(QStringView text, SubIds& out);
QString OidToText(const std::uint32_t* ids, std::size_t count);
inline QString OidToText(const SubIds& ids) { return OidToText(ids.data(), ids.size()); }

// Lexicographic order of SNMP; a text that does not parse sorts before every OID.
int CompareOids(QStringView a, QStringView b);

// True when oid lies below base: it is longer and continues it at a dot.
bool IsBelow(QStringView base, QStringView oid);
