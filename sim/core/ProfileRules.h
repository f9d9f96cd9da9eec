#pragma once

#include "IndexCodec.h"
#include "Value.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace trxsim {

// What the .snmprec format cannot say: which objects a manager may write, which column is
// a table's RowStatus, how a table's instances are made and what a new row holds. Kept in
// a ".rules" file beside the data file, one line per object or table entry:
//
//   OID|ACCESS|TAG[|CONSTRAINT[|DEFAULT]]   an object (scalar without ".0", or a column)
//   ENTRY-OID|entry|INDEX-SPEC[|FLAGS]     a table entry and its index (IndexCodec);
//                                           FLAGS joined with ";":
//     destroy-with-columns   a destroy may carry other columns of its row
//     follows:ENTRY-OID      the rows of this table follow those of the other table (of
//                            the same index): a row exists while the other table's row of
//                            the same instance does, is made (columns at their defaults)
//                            when that row is created, and goes when that row goes; its
//                            columns may be written in the SET that creates that row
//     within:ENTRY-OID       each row lives within the row of the other table whose
//                            instance begins its own (an access rule within its profile):
//                            it cannot be made without that row, nor that row removed
//                            while it is there (inconsistentValue)
//
// ACCESS: ro read-only, rw writable, rc writable and given when a row is created,
// rs the RowStatus column, ad the state column of a table without RowStatus whose 1 (add)
// makes the row and 2 (delete) removes it, es the status column of a table without
// RowStatus whose entries come and go the way the bridge's static tables do theirs: 2
// (invalid) removes the entry, writing any column of an absent entry creates it (the
// status then takes its DEFAULT unless the SET gives it), ixN an index column holding
// index N (1-based).
// TAG: the .snmprec type tag; with "x" the DEFAULT is hexadecimal.
// CONSTRAINT: empty, or one or more of these joined with ";": "size:A..B,C" (octet count,
// else wrongLength), "values:A..B,C" (integer values, else wrongValue), "below:OID" or
// "above:OID" (the integer stays below or above the other object of the same instance,
// as the SET leaves it, else inconsistentValue), "row-of:ENTRY-OID" (the integer names a
// row of that table, a one-number instance such as a VLAN ID, which must be there after
// the SET; nor can that row be removed while a value names it: inconsistentValue).
struct Ranges {
    std::vector<std::pair<std::int64_t, std::int64_t>> items;
    bool Empty() const { return items.empty(); }
    bool Contains(std::int64_t v) const
    {
        for (const auto& [lo, hi] : items) {
            if (v >= lo && v <= hi)
                return true;
        }
        return items.empty();
    }
};

enum class RuleAccess { ReadOnly, ReadWrite, ReadCreate, RowStatus, AddDelete, EntryStatus, Index };

struct ObjectRule {
    RuleAccess access = RuleAccess::ReadOnly;
    Tag tag = Tag::Integer;
    Ranges sizes;
    Ranges values;
    std::optional<Value> defaultValue;
    int indexNumber = 0;   // ixN: N
    OidVec below;          // the object this one stays below (none: empty)
    OidVec above;          // the object this one stays above (none: empty)
    OidVec rowOf;          // the table whose row the value names (none: empty)

    bool Writable() const
    {
        return access == RuleAccess::ReadWrite || access == RuleAccess::ReadCreate || access == RuleAccess::RowStatus
               || access == RuleAccess::AddDelete || access == RuleAccess::EntryStatus;
    }
};

struct EntryRule {
    std::vector<IndexSpec> index;
    bool destroyWithColumns = false;
    OidVec follows;   // the entry whose rows this table's rows follow (none: empty)
    OidVec within;    // the entry whose rows this table's rows live within (none: empty)
};

class ProfileRules {
public:
    // Adds a file's rules, replacing rules for the same OIDs; errors as "FILE:LINE: message".
    bool LoadFile(const std::string& path, std::string& errors);
    bool ParseLine(const std::string& line, std::string& error);

    void SetObject(const OidVec& oid, const ObjectRule& rule) { m_objects[oid] = rule; }
    void SetEntry(const OidVec& oid, const EntryRule& rule) { m_entries[oid] = rule; }

    const ObjectRule* Object(const OidVec& oid) const;
    const EntryRule* Entry(const OidVec& oid) const;
    // The object rule whose OID is the longest proper prefix of an instance OID.
    const ObjectRule* ForInstance(const OidVec& instance, OidVec& objectOid) const;
    // The entries whose rows follow those of `entry`.
    std::vector<OidVec> Followers(const OidVec& entry) const;
    // Column rules of a table entry, in OID order.
    std::vector<std::pair<OidVec, const ObjectRule*>> Columns(const OidVec& entry) const;

    const std::map<OidVec, ObjectRule>& Objects() const { return m_objects; }
    const std::map<OidVec, EntryRule>& Entries() const { return m_entries; }

    static std::string FormatObject(const OidVec& oid, const ObjectRule& rule);
    static std::string FormatEntry(const OidVec& oid, const EntryRule& rule);

private:
    std::map<OidVec, ObjectRule> m_objects;
    std::map<OidVec, EntryRule> m_entries;
};

// A value of the tag that stands for "nothing set yet": 0, empty, 0.0.0.0 or 0.0.
Value EmptyValue(Tag tag);

} // namespace trxsim
