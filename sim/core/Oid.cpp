/*
 * Handles OIDs as vectors of SubId: parsing dotted text, printing it, and the prefix, suffix and
 * concatenation helpers that callers use to build and match store keys.
 */
#include "Oid.h"

#include <algorithm>

namespace trxsim {

bool ParseOid(std::string_view text, OidVec& out)
{
    out.clear();
    if (!text.empty() && text.front() == '.')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    std::size_t pos = 0;
    // Running until pos == size makes a trailing dot an empty arc, which fails like two dots in a
    // row. ".1.3.6" gives {1, 3, 6}, and "1" alone fails the final check.
    while (pos <= text.size()) {
        const std::size_t dot = std::min(text.find('.', pos), text.size());
        if (dot == pos)
            return false;
        unsigned long long value = 0;
        for (std::size_t i = pos; i < dot; ++i) {
            const char c = text[i];
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + unsigned(c - '0');
            // Checked after each digit, so an arc above 4294967295 fails before the value can
            // overflow.
            if (value > 0xFFFFFFFFull)
                return false;
        }
        out.push_back(SubId(value));
        pos = dot + 1;
    }
    return out.size() >= 2;
}

std::string OidText(const OidVec& oid)
{
    std::string text;
    for (std::size_t i = 0; i < oid.size(); ++i) {
        if (i)
            text += '.';
        text += std::to_string(oid[i]);
    }
    return text;
}

bool IsPrefix(OidSpan prefix, OidSpan oid)
{
    return prefix.size() <= oid.size() && std::equal(prefix.begin(), prefix.end(), oid.begin());
}

OidVec Suffix(const OidVec& oid, std::size_t count)
{
    // Dropping all arcs or more gives an empty OID instead of an error.
    if (count >= oid.size())
        return {};
    return OidVec(oid.begin() + std::ptrdiff_t(count), oid.end());
}

OidVec Concat(const OidVec& a, const OidVec& b)
{
    OidVec r;
    r.reserve(a.size() + b.size());
    r.insert(r.end(), a.begin(), a.end());
    r.insert(r.end(), b.begin(), b.end());
    return r;
}

} // namespace trxsim
