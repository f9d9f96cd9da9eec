/*
 * Reads and writes the ".rules" profile: each line becomes either an object rule or a table entry
 * rule, stored in two maps keyed by OID. LoadFile hands every line to ParseLine, and a later line
 * for the same OID replaces the earlier rule. Object and Entry do exact lookups. ForInstance,
 * Columns and Followers answer the planner's questions about instances, table columns and
 * dependent tables. FormatObject and FormatEntry turn rules back into lines that ParseLine
 * accepts.
 */
#include "ProfileRules.h"

#include "Snmprec.h"

#include <charconv>
#include <fstream>

namespace trxsim {

namespace {

// Cuts at most maxParts - 1 times, so the last part keeps the rest of the line, separators
// included; "a|b|c" with maxParts 2 gives "a" and "b|c". Empty text gives one empty part.
std::vector<std::string> Split(const std::string& line, char sep, std::size_t maxParts)
{
    std::vector<std::string> parts;
    std::size_t pos = 0;
    while (parts.size() + 1 < maxParts) {
        const std::size_t next = line.find(sep, pos);
        if (next == std::string::npos)
            break;
        parts.push_back(line.substr(pos, next - pos));
        pos = next + 1;
    }
    parts.push_back(line.substr(pos));
    return parts;
}

// from_chars rejects a leading '+', so it is skipped here; the whole text must be consumed, and
// empty text fails.
bool ParseInt(const std::string& text, std::int64_t& out)
{
    const char* begin = text.data();
    if (!text.empty() && text[0] == '+')
        ++begin;
    const auto [end, ec] = std::from_chars(begin, text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// Clears out first, so a repeated constraint keeps only its last list. "1..4,7" gives (1,4),(7,7);
// "5..3" fails on hi < lo. Empty text splits into one empty item, which fails ParseInt.
bool ParseRanges(const std::string& text, Ranges& out)
{
    out.items.clear();
    for (const std::string& item : Split(text, ',', 1000)) {
        const std::size_t dots = item.find("..");
        std::int64_t lo = 0, hi = 0;
        if (dots == std::string::npos) {
            if (!ParseInt(item, lo))
                return false;
            hi = lo;
        } else if (!ParseInt(item.substr(0, dots), lo) || !ParseInt(item.substr(dots + 2), hi) || hi < lo) {
            return false;
        }
        out.items.emplace_back(lo, hi);
    }
    return !out.items.empty();
}

// A pair with lo == hi is written as one number, so ParseRanges reads the text back into the same
// pairs.
std::string RangesText(const Ranges& r)
{
    std::string text;
    for (const auto& [lo, hi] : r.items) {
        if (!text.empty())
            text += ',';
        text += std::to_string(lo);
        if (hi != lo)
            text += ".." + std::to_string(hi);
    }
    return text;
}

} // namespace

// A tag other than IpAddress or ObjectId keeps the fields of a default-built Value.
Value EmptyValue(Tag tag)
{
    Value v;
    v.tag = tag;
    if (tag == Tag::IpAddress)
        v.bytes.assign(4, '\0');
    if (tag == Tag::ObjectId)
        v.oid = {0, 0};
    return v;
}

bool ProfileRules::ParseLine(const std::string& rawLine, std::string& error)
{
    std::string line = rawLine;
    // Trailing CR, space and tab are dropped, so CRLF files and padded lines parse the same way.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.pop_back();
    const std::size_t first = line.find_first_not_of(" \t");
    // Blank lines and '#' comments succeed without adding a rule.
    if (first == std::string::npos || line[first] == '#')
        return true;
    // A limit of five fields lets a DEFAULT that itself contains '|' stay whole in f[4].
    const std::vector<std::string> f = Split(line.substr(first), '|', 5);
    OidVec oid;
    if (f.size() < 3 || !ParseOid(f[0], oid)) {
        error = f.size() < 3 ? "expected OID|ACCESS|TYPE" : "bad OID \"" + f[0] + "\"";
        return false;
    }
    if (f[1] == "entry") {
        EntryRule entry;
        // An entry must name at least one index part.
        if (!IndexCodec::ParseSpec(f[2], entry.index) || entry.index.empty()) {
            error = "bad index spec \"" + f[2] + "\"";
            return false;
        }
        if (f.size() > 4) {
            error = "expected OID|entry|INDEX-SPEC[|FLAGS]";
            return false;
        }
        // An empty fourth field splits into one empty flag, which is rejected as unknown.
        for (const std::string& flag : f.size() > 3 ? Split(f[3], ';', 100) : std::vector<std::string>{}) {
            if (flag == "destroy-with-columns") {
                entry.destroyWithColumns = true;
            } else if (flag.rfind("follows:", 0) == 0) {
                // "follows:" is 8 characters long. An entry may not follow itself, and the same
                // holds for "within:" below.
                if (!ParseOid(flag.substr(8), entry.follows) || entry.follows == oid) {
                    error = "bad entry to follow \"" + flag.substr(8) + "\"";
                    return false;
                }
            } else if (flag.rfind("within:", 0) == 0) {
                if (!ParseOid(flag.substr(7), entry.within) || entry.within == oid) {
                    error = "bad entry to live within \"" + flag.substr(7) + "\"";
                    return false;
                }
            } else {
                error = "unknown entry flag \"" + flag + "\"";
                return false;
            }
        }
        // Only the entry map changes; an object rule at the same OID stays.
        m_entries[oid] = entry;
        return true;
    }
    ObjectRule rule;
    if (f[1] == "ro") {
        rule.access = RuleAccess::ReadOnly;
    } else if (f[1] == "rw") {
        rule.access = RuleAccess::ReadWrite;
    } else if (f[1] == "rc") {
        rule.access = RuleAccess::ReadCreate;
    } else if (f[1] == "rs") {
        rule.access = RuleAccess::RowStatus;
    } else if (f[1] == "ad") {
        rule.access = RuleAccess::AddDelete;
    } else if (f[1] == "es") {
        rule.access = RuleAccess::EntryStatus;
    } else if (f[1].size() > 2 && f[1].compare(0, 2, "ix") == 0) {
        std::int64_t n = 0;
        if (!ParseInt(f[1].substr(2), n) || n < 1 || n > 16) {
            error = "bad index column \"" + f[1] + "\"";
            return false;
        }
        rule.access = RuleAccess::Index;
        rule.indexNumber = int(n);
    } else {
        error = "unknown access \"" + f[1] + "\"";
        return false;
    }
    std::string tagText = f[2];
    // The "x" is removed only to read the number. f[2] is passed unchanged to Snmprec::ParseValue,
    // so the default is still read as hexadecimal.
    if (!tagText.empty() && (tagText.back() == 'x' || tagText.back() == 'X'))
        tagText.pop_back();
    std::int64_t tag = 0;
    if (!ParseInt(tagText, tag) || !IsKnownTag(int(tag))) {
        error = "unknown type tag \"" + f[2] + "\"";
        return false;
    }
    rule.tag = Tag(tag);
    // A default is parsed only when the fifth field is present, and its parse error is returned as
    // given.
    if (f.size() > 4) {
        Value value;
        if (!Snmprec::ParseValue(f[2], f[4], value, error))
            return false;
        rule.defaultValue = value;
    }
    // Status columns are checked after access and tag are known, so a wrong tag is reported even
    // when the default parses.
    if ((rule.access == RuleAccess::RowStatus || rule.access == RuleAccess::AddDelete
         || rule.access == RuleAccess::EntryStatus)
        && rule.tag != Tag::Integer) {
        error = "a RowStatus, add/delete or entry status column is an INTEGER";
        return false;
    }
    // A constraint with an unknown prefix leaves ok false and fails the whole line.
    if (f.size() > 3 && !f[3].empty()) {
        for (const std::string& c : Split(f[3], ';', 100)) {
            bool ok = false;
            if (c.rfind("size:", 0) == 0)
                ok = ParseRanges(c.substr(5), rule.sizes);
            else if (c.rfind("values:", 0) == 0)
                ok = ParseRanges(c.substr(7), rule.values);
            else if (c.rfind("below:", 0) == 0)
                ok = ParseOid(c.substr(6), rule.below);
            else if (c.rfind("above:", 0) == 0)
                ok = ParseOid(c.substr(6), rule.above);
            else if (c.rfind("row-of:", 0) == 0)
                ok = ParseOid(c.substr(7), rule.rowOf);
            if (!ok) {
                error = "bad constraint \"" + c + "\"";
                return false;
            }
        }
    }
    // Replaces any earlier object rule for this OID.
    m_objects[oid] = rule;
    return true;
}

bool ProfileRules::LoadFile(const std::string& path, std::string& errors)
{
    // Binary mode keeps any CR at line ends; ParseLine strips it.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors += path + ": cannot open the file\n";
        return false;
    }
    bool ok = true;
    std::string line;
    int number = 0;
    // Reading goes on after a bad line so that every error is reported. Rules from good lines stay
    // added even when the result is false.
    while (std::getline(in, line)) {
        ++number;
        std::string error;
        if (!ParseLine(line, error)) {
            errors += path + ":" + std::to_string(number) + ": " + error + "\n";
            ok = false;
        }
    }
    return ok;
}

const ObjectRule* ProfileRules::Object(const OidVec& oid) const
{
    const auto it = m_objects.find(oid);
    return it == m_objects.end() ? nullptr : &it->second;
}

const EntryRule* ProfileRules::Entry(const OidVec& oid) const
{
    const auto it = m_entries.find(oid);
    return it == m_entries.end() ? nullptr : &it->second;
}

const ObjectRule* ProfileRules::ForInstance(const OidVec& instance, OidVec& objectOid) const
{
    // Tries prefixes from size - 1 arcs down to 2 arcs, so the first hit is the longest. For
    // 1.3.6.1.5.0 it tries 5, 4, 3 and 2 arcs.
    for (std::size_t len = instance.size(); len-- > 2;) {
        objectOid.assign(instance.begin(), instance.begin() + std::ptrdiff_t(len));
        if (const ObjectRule* rule = Object(objectOid))
            return rule;
    }
    objectOid.clear();
    return nullptr;
}

std::vector<OidVec> ProfileRules::Followers(const OidVec& entry) const
{
    std::vector<OidVec> followers;
    // Scans every entry rule, because follows is not indexed.
    for (const auto& [oid, rule] : m_entries) {
        if (rule.follows == entry)
            followers.push_back(oid);
    }
    return followers;
}

std::vector<std::pair<OidVec, const ObjectRule*>> ProfileRules::Columns(const OidVec& entry) const
{
    std::vector<std::pair<OidVec, const ObjectRule*>> columns;
    // upper_bound skips the entry's own key. The loop stops at the first key that does not start
    // with the entry, and only keys one arc longer are columns: the entry plus ".5" is kept, the
    // entry plus ".5.3" is not.
    for (auto it = m_objects.upper_bound(entry); it != m_objects.end() && IsPrefix(entry, it->first); ++it) {
        if (it->first.size() == entry.size() + 1)
            columns.emplace_back(it->first, &it->second);
    }
    return columns;
}

std::string ProfileRules::FormatObject(const OidVec& oid, const ObjectRule& rule)
{
    std::string access;
    switch (rule.access) {
    case RuleAccess::ReadOnly: access = "ro"; break;
    case RuleAccess::ReadWrite: access = "rw"; break;
    case RuleAccess::ReadCreate: access = "rc"; break;
    case RuleAccess::RowStatus: access = "rs"; break;
    case RuleAccess::AddDelete: access = "ad"; break;
    case RuleAccess::EntryStatus: access = "es"; break;
    case RuleAccess::Index: access = "ix" + std::to_string(rule.indexNumber); break;
    }
    std::string constraint;
    // Joins constraints with ';' in the order ParseLine accepts them.
    const auto add = [&constraint](const std::string& item) {
        constraint += (constraint.empty() ? "" : ";") + item;
    };
    if (!rule.sizes.Empty())
        add("size:" + RangesText(rule.sizes));
    if (!rule.values.Empty())
        add("values:" + RangesText(rule.values));
    if (!rule.below.empty())
        add("below:" + OidText(rule.below));
    if (!rule.above.empty())
        add("above:" + OidText(rule.above));
    if (!rule.rowOf.empty())
        add("row-of:" + OidText(rule.rowOf));
    std::string line = OidText(oid) + "|" + access + "|";
    // Without a default, the constraint field is written only when it is not empty.
    if (!rule.defaultValue)
        return line + std::to_string(int(rule.tag)) + (constraint.empty() ? "" : "|" + constraint);
    // The default is written as the value part of an .snmprec line.
    const std::string valueLine = Snmprec::FormatLine(oid, *rule.defaultValue);
    // The formatted line is cut at its first two bars into the tag text and the value. The
    // constraint field is written even when empty, so the default stays in the fifth field.
    const std::size_t bar = valueLine.find('|');
    const std::size_t bar2 = valueLine.find('|', bar + 1);
    return line + valueLine.substr(bar + 1, bar2 - bar - 1) + "|" + constraint + "|" + valueLine.substr(bar2 + 1);
}

std::string ProfileRules::FormatEntry(const OidVec& oid, const EntryRule& rule)
{
    std::string flags;
    // Flags are joined with ';' in a fixed order, each one the form ParseLine reads back.
    if (rule.destroyWithColumns)
        flags = "destroy-with-columns";
    if (!rule.follows.empty())
        flags += (flags.empty() ? "follows:" : ";follows:") + OidText(rule.follows);
    if (!rule.within.empty())
        flags += (flags.empty() ? "within:" : ";within:") + OidText(rule.within);
    return OidText(oid) + "|entry|" + IndexCodec::SpecText(rule.index) + (flags.empty() ? "" : "|" + flags);
}

} // namespace trxsim
