#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trxsim {

// Object identifiers as the store keys them. The element type is net-snmp's `oid`
// (unsigned long on every platform we build for), so the agent hands keys to the library
// without converting; the core itself never includes net-snmp.
using SubId = unsigned long;
using OidVec = std::vector<SubId>;
using OidSpan = std::span<const SubId>;

// SNMP's lexicographic order; transparent so that the agent looks keys up without copying
// the request's OID into a vector.
struct OidLess {
    using is_transparent = void;
    bool operator()(OidSpan a, OidSpan b) const
    {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
    }
};

// Dotted text to sub-identifiers; a leading dot is allowed. False for anything else
// (empty arcs, signs, sub-identifiers above 2^32-1, fewer than two arcs).
bool ParseOid(std::string_view text, OidVec& out);
std::string OidText(const OidVec& oid);

bool IsPrefix(OidSpan prefix, OidSpan oid);
// oid without its first `count` arcs.
OidVec Suffix(const OidVec& oid, std::size_t count);
OidVec Concat(const OidVec& a, const OidVec& b);

} // namespace trxsim
