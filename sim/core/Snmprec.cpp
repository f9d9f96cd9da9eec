/*
 * Reads and writes the .snmprec text format. ParseLine splits a line at its first two bars and
 * passes the trimmed tag and the untrimmed value text to ParseValue, which decodes an optional
 * hexadecimal form before converting by tag. LoadFile runs ParseLine over each line of a file,
 * collecting one error per bad line and letting later lines overwrite earlier objects in the map.
 * FormatLine goes the other way, writing printable octets as text and other octets in hexadecimal
 * through Hex.
 */
#include "Snmprec.h"

#include <charconv>
#include <fstream>

namespace trxsim {

// The numbers listed here are exactly the Tag enumerators; ParseValue checks this before it casts
// an int to Tag.
bool IsKnownTag(int tag)
{
    switch (tag) {
    case 2: case 4: case 5: case 6: case 64: case 65: case 66: case 67: case 68: case 70:
        return true;
    default:
        return false;
    }
}

// An out-of-range Tag value falls through the switch and gets "?".
const char* TagName(Tag tag)
{
    switch (tag) {
    case Tag::Integer: return "INTEGER";
    case Tag::OctetString: return "OCTET STRING";
    case Tag::Null: return "NULL";
    case Tag::ObjectId: return "OBJECT IDENTIFIER";
    case Tag::IpAddress: return "IpAddress";
    case Tag::Counter32: return "Counter32";
    case Tag::Gauge32: return "Gauge32";
    case Tag::TimeTicks: return "TimeTicks";
    case Tag::Opaque: return "Opaque";
    case Tag::Counter64: return "Counter64";
    }
    return "?";
}

namespace Snmprec {
namespace {

// Spaces and tabs go from both ends; a carriage return goes only from the end.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// An odd length or any non-hex character fails, and out may then hold the bytes decoded so far;
// for example, "0a1F" gives the bytes 0x0a and 0x1f.
bool FromHex(std::string_view text, std::string& out)
{
    out.clear();
    if (text.size() % 2)
        return false;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = HexDigit(text[i]);
        const int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        out.push_back(char(hi * 16 + lo));
    }
    return true;
}

// One leading '+' is dropped because from_chars does not accept it. The whole text must be
// consumed, so "12 " fails, and a number outside T's range fails through ec; for an unsigned T,
// "-1" fails.
template <typename T>
bool Number(std::string_view text, T& out)
{
    if (text.empty())
        return false;
    if (text.front() == '+')
        text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Only ASCII 0x20..0x7e counts, so tabs and any byte above 0x7e force the hexadecimal form.
bool Printable(std::string_view bytes)
{
    for (unsigned char c : bytes) {
        if (c < 0x20 || c > 0x7e)
            return false;
    }
    // Leading or trailing blanks would not survive a reader that trims.
    return bytes.empty() || (bytes.front() != ' ' && bytes.back() != ' ');
}

} // namespace

// Lowercase, high nibble first: the byte 0xA5 gives "a5".
std::string Hex(std::string_view bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

bool ParseValue(std::string_view tagText, std::string_view valueText, Value& out, std::string& error)
{
    out = Value();
    bool hex = false;
    // A trailing x or X marks hexadecimal and is removed before the tag number is read.
    if (!tagText.empty() && (tagText.back() == 'x' || tagText.back() == 'X')) {
        hex = true;
        tagText.remove_suffix(1);
    }
    int tag = 0;
    if (!Number(tagText, tag) || !IsKnownTag(tag)) {
        error = "unknown type tag \"" + std::string(tagText) + (hex ? "x" : "") + "\"";
        return false;
    }
    out.tag = Tag(tag);
    std::string raw;
    // Hexadecimal text is decoded once into raw, and every case below reads text, which points
    // into raw in that case.
    if (hex && !FromHex(valueText, raw)) {
        error = "value is not hexadecimal: \"" + std::string(valueText) + "\"";
        return false;
    }
    const std::string_view text = hex ? std::string_view(raw) : valueText;

    switch (out.tag) {
    case Tag::Integer: {
        std::int32_t v = 0;
        // Numeric tags refuse the hexadecimal form, and the signed 32-bit range makes "2147483648"
        // fail.
        if (hex || !Number(text, v)) {
            error = "INTEGER value out of range or not a number: \"" + std::string(valueText) + "\"";
            return false;
        }
        out.integer = v;
        return true;
    }
    case Tag::Counter32:
    case Tag::Gauge32:
    case Tag::TimeTicks: {
        std::uint32_t v = 0;
        if (hex || !Number(text, v)) {
            error = std::string(TagName(out.tag)) + " value out of range or not a number: \"" + std::string(valueText) + "\"";
            return false;
        }
        out.integer = v;
        return true;
    }
    case Tag::Counter64: {
        std::uint64_t v = 0;
        if (hex || !Number(text, v)) {
            error = "Counter64 value out of range or not a number: \"" + std::string(valueText) + "\"";
            return false;
        }
        // Stored as the 64-bit pattern, so values above the signed maximum become negative;
        // FormatLine casts them back to unsigned.
        out.integer = std::int64_t(v);
        return true;
    }
    // Taken verbatim, so blanks at either end of the value are kept.
    case Tag::OctetString:
    case Tag::Opaque:
        out.bytes = std::string(text);
        return true;
    // "5x|" also passes, because the empty hex text decodes to nothing.
    case Tag::Null:
        if (!text.empty()) {
            error = "NULL takes no value";
            return false;
        }
        return true;
    case Tag::ObjectId:
        if (hex || !ParseOid(text, out.oid)) {
            error = "not an OBJECT IDENTIFIER: \"" + std::string(valueText) + "\"";
            return false;
        }
        return true;
    // The hex form must decode to exactly 4 octets; the text form needs ParseOid to give four
    // parts, each at most 255.
    case Tag::IpAddress: {
        if (hex) {
            if (raw.size() != 4) {
                error = "IpAddress needs 4 octets";
                return false;
            }
            out.bytes = raw;
            return true;
        }
        OidVec parts;
        if (!ParseOid(text, parts) || parts.size() != 4 || parts[0] > 255 || parts[1] > 255
            || parts[2] > 255 || parts[3] > 255) {
            error = "not an IpAddress: \"" + std::string(valueText) + "\"";
            return false;
        }
        for (SubId p : parts)
            out.bytes.push_back(char(p));
        return true;
    }
    }
    // Every tag that IsKnownTag accepts returns inside the switch.
    return false;
}

bool ParseLine(std::string_view line, OidVec& oid, Value& value, bool& skip, std::string& error)
{
    skip = false;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const std::string_view trimmed = Trim(line);
    // Blank and comment lines are recognised on the trimmed text, but the bars are searched in the
    // untrimmed line.
    if (trimmed.empty() || trimmed.front() == '#') {
        skip = true;
        return true;
    }
    const std::size_t bar1 = line.find('|');
    const std::size_t bar2 = bar1 == std::string_view::npos ? bar1 : line.find('|', bar1 + 1);
    if (bar2 == std::string_view::npos) {
        error = "expected OID|TYPE|VALUE";
        return false;
    }
    const std::string_view oidText = Trim(line.substr(0, bar1));
    if (!ParseOid(oidText, oid)) {
        error = "bad OID \"" + std::string(oidText) + "\"";
        return false;
    }
    // Everything after the second bar is the value, further bars included.
    return ParseValue(Trim(line.substr(bar1 + 1, bar2 - bar1 - 1)), line.substr(bar2 + 1), value, error);
}

bool LoadFile(const std::string& path, ObjectMap& objects, std::string& errors)
{
    // Binary mode keeps a '\r' at the end of each line, and ParseLine removes it.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors += path + ": cannot open the file\n";
        return false;
    }
    bool ok = true;
    std::string line;
    int number = 0;
    OidVec oid;
    Value value;
    // number counts every line, skipped ones included, so reported positions match the file. A bad
    // line is reported and skipped, and reading goes on.
    while (std::getline(in, line)) {
        ++number;
        bool skip = false;
        std::string error;
        if (!ParseLine(line, oid, value, skip, error)) {
            errors += path + ":" + std::to_string(number) + ": " + error + "\n";
            ok = false;
            continue;
        }
        // Assignment replaces an object of the same OID loaded earlier.
        if (!skip)
            objects[oid] = value;
    }
    return ok;
}

std::string FormatLine(const OidVec& oid, const Value& value)
{
    std::string line = OidText(oid) + "|";
    switch (value.tag) {
    case Tag::Integer:
    case Tag::Counter32:
    case Tag::Gauge32:
    case Tag::TimeTicks:
        // These tags print the stored integer under their own tag number; Counter64 prints it as
        // unsigned.
        return line + std::to_string(int(value.tag)) + "|" + std::to_string(value.integer);
    case Tag::Counter64:
        return line + "70|" + std::to_string(std::uint64_t(value.integer));
    case Tag::Null:
        return line + "5|";
    case Tag::ObjectId:
        return line + "6|" + OidText(value.oid);
    case Tag::IpAddress:
        // Four octets are written as dotted decimal, and any other length is written in
        // hexadecimal.
        if (value.bytes.size() == 4) {
            return line + "64|" + std::to_string(std::uint8_t(value.bytes[0])) + "." + std::to_string(std::uint8_t(value.bytes[1]))
                + "." + std::to_string(std::uint8_t(value.bytes[2])) + "." + std::to_string(std::uint8_t(value.bytes[3]));
        }
        return line + "64x|" + Hex(value.bytes);
    case Tag::OctetString:
    case Tag::Opaque:
        // Printable octets are written after a plain tag and others after the tag with x, so the
        // reader can tell the two forms apart.
        if (Printable(value.bytes))
            return line + std::to_string(int(value.tag)) + "|" + value.bytes;
        return line + std::to_string(int(value.tag)) + "x|" + Hex(value.bytes);
    }
    return line;
}

} // namespace Snmprec

} // namespace trxsim
