/*
 * Converts between a table's index layout, its text form and instance OIDs. ParseSpec reads
 * comma-separated letters into IndexSpec values, and SpecText writes them back in the same form.
 * Decode uses a layout to split an instance into one Value per index, and Encode builds the
 * instance from such values. Decode checks every arc, while Encode writes the values it is given
 * without checking them.
 */
#include "IndexCodec.h"

namespace trxsim {

namespace IndexCodec {

bool ParseSpec(std::string_view text, std::vector<IndexSpec>& out)
{
    out.clear();
    // An empty text is a table with no indexes, not an error.
    if (text.empty())
        return true;
    std::size_t pos = 0;
    // Running until pos == size means a trailing comma leaves an empty last item and fails, as do
    // two commas in a row.
    while (pos <= text.size()) {
        const std::size_t comma = std::min(text.find(',', pos), text.size());
        const std::string_view item = text.substr(pos, comma - pos);
        if (item.empty())
            return false;
        IndexSpec spec;
        // The kind is taken from the letter before the letter is checked; an unknown letter
        // reaches default and fails.
        spec.kind = IndexSpec::Kind(item[0]);
        switch (item[0]) {
        case 'i': case 'a': case 's': case 'S': case 'o': case 'O':
            if (item.size() != 1)
                return false;
            break;
        case 'f':
            spec.size = 0;
            // Digits only, no sign: "f6" gives size 6, while "f", "f0" and "f129" fail.
            for (char c : item.substr(1)) {
                if (c < '0' || c > '9')
                    return false;
                spec.size = spec.size * 10 + (c - '0');
            }
            if (item.size() == 1 || spec.size <= 0 || spec.size > 128)
                return false;
            break;
        default:
            return false;
        }
        out.push_back(spec);
        pos = comma + 1;
    }
    // An implied index carries no length, so only the last index may be one: "S,i" fails, while
    // "i,S" passes.
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
        if (out[i].kind == IndexSpec::ImpliedString || out[i].kind == IndexSpec::ImpliedObjectId)
            return false;
    }
    return true;
}

// The inverse of ParseSpec: Integer, then Fixed of size 6, gives "i,f6".
std::string SpecText(const std::vector<IndexSpec>& spec)
{
    std::string text;
    for (const IndexSpec& s : spec) {
        if (!text.empty())
            text += ',';
        text += char(s.kind);
        if (s.kind == IndexSpec::Fixed)
            text += std::to_string(s.size);
    }
    return text;
}

namespace {

// Reads count arcs from pos as octets, each from 0 to 255; on failure pos is left where it was.
// Decode keeps pos at or below the size, so the subtraction cannot wrap.
bool TakeOctets(const OidVec& inst, std::size_t& pos, std::size_t count, std::string& out)
{
    if (inst.size() - pos < count)
        return false;
    out.clear();
    for (std::size_t i = 0; i < count; ++i) {
        if (inst[pos + i] > 255)
            return false;
        out.push_back(char(inst[pos + i]));
    }
    pos += count;
    return true;
}

} // namespace

bool Decode(const std::vector<IndexSpec>& spec, const OidVec& inst, std::vector<Value>& out)
{
    out.clear();
    std::size_t pos = 0;
    for (const IndexSpec& s : spec) {
        Value v;
        switch (s.kind) {
        case IndexSpec::Integer:
            // An Integer index is one arc no larger than 2^31-1.
            if (pos >= inst.size() || inst[pos] > 0x7FFFFFFF)
                return false;
            v = Value::Int(std::int64_t(inst[pos++]));
            break;
        case IndexSpec::IpAddress:
            v.tag = Tag::IpAddress;
            if (!TakeOctets(inst, pos, 4, v.bytes))
                return false;
            break;
        case IndexSpec::Fixed:
            v.tag = Tag::OctetString;
            if (!TakeOctets(inst, pos, std::size_t(s.size), v.bytes))
                return false;
            break;
        case IndexSpec::String:
        {
            v.tag = Tag::OctetString;
            if (pos >= inst.size())
                return false;
            // Length first: {3, x, y, z} gives a three-octet string, and a length beyond the
            // remaining arcs fails in TakeOctets.
            const std::size_t n = inst[pos++];
            if (!TakeOctets(inst, pos, n, v.bytes))
                return false;
            break;
        }
        case IndexSpec::ImpliedString:
            v.tag = Tag::OctetString;
            // Takes every remaining arc; when none remain, the string is empty.
            if (!TakeOctets(inst, pos, inst.size() - pos, v.bytes))
                return false;
            break;
        case IndexSpec::ObjectId: {
            // The check is written as size - pos - 1 so that a huge length arc cannot overflow pos
            // + 1 + n; pos < size keeps the subtraction from wrapping.
            if (pos >= inst.size() || inst.size() - pos - 1 < inst[pos])
                return false;
            const std::size_t n = inst[pos++];
            v = Value::Oid(OidVec(inst.begin() + std::ptrdiff_t(pos), inst.begin() + std::ptrdiff_t(pos + n)));
            pos += n;
            break;
        }
        case IndexSpec::ImpliedObjectId:
            // Suffix gives an empty OID when nothing is left.
            v = Value::Oid(Suffix(inst, pos));
            pos = inst.size();
            break;
        }
        out.push_back(std::move(v));
    }
    // Arcs left over after the last index mean the instance has a different shape.
    return pos == inst.size();
}

OidVec Encode(const std::vector<IndexSpec>& spec, const std::vector<Value>& values)
{
    OidVec inst;
    // Stops at the shorter of the layout and the values. The lengths written for String and
    // ObjectId come from the values, and Fixed and IpAddress bytes are written as they are, with
    // no size check.
    for (std::size_t i = 0; i < spec.size() && i < values.size(); ++i) {
        const Value& v = values[i];
        switch (spec[i].kind) {
        case IndexSpec::Integer:
            inst.push_back(SubId(v.integer));
            break;
        case IndexSpec::String:
        case IndexSpec::ImpliedString:
        case IndexSpec::IpAddress:
        case IndexSpec::Fixed:
            if (spec[i].kind == IndexSpec::String)
                inst.push_back(v.bytes.size());
            for (unsigned char c : v.bytes)
                inst.push_back(c);
            break;
        case IndexSpec::ObjectId:
        case IndexSpec::ImpliedObjectId:
            if (spec[i].kind == IndexSpec::ObjectId)
                inst.push_back(v.oid.size());
            inst.insert(inst.end(), v.oid.begin(), v.oid.end());
            break;
        }
    }
    return inst;
}

} // namespace IndexCodec

} // namespace trxsim
