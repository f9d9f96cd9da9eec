/*
 * Builds a simulated device profile from descriptor tables. AddDescriptorTables sends each table
 * to AddScalars, which gives every object instance .0, or to AddTable, which finds the entry OID,
 * invents rows from the index columns and stores one value per column per row. For each object, a
 * rule (tag, access, allowed values or sizes) is merged into the profile's rules, keeping the
 * higher-ranked access, and values go into the object map, where the first value stored for an OID
 * stays. Rows are generated once per entry OID and shared through a map by every later descriptor
 * table with the same entry. Columns that belong to another entry are collected and checked only
 * after all tables have added their rules.
 */
#include "ProfileGenerator.h"

#include "values/KvOptionList.h"

#include <cctype>
#include <map>

namespace trxsim {

namespace ProfileGenerator {
namespace {

// kPorts is the row count of a table keyed by a port index; kOtherRows is the row count of every
// other table.
constexpr int kPorts = 28;
constexpr int kOtherRows = 3;

// Lowercases byte by byte; the cast to unsigned char keeps tolower defined for bytes above 127.
std::string Lower(std::string s)
{
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Splits text into lowercase alphanumeric runs; e.g. "Port Index (1-28)" gives port, index, 1, 28.
std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    // The appended space ends the last word, so no flush is needed after the loop.
    for (char c : text + " ") {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            word += char(std::tolower(static_cast<unsigned char>(c)));
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

// A descriptor has an OID only when the pointer is non-null and the string is non-empty.
bool HasOid(const UISnmpVar& v)
{
    return v.Oid && *v.Oid;
}

// Types carried as integers; SpecFor uses this to make integer index parts and adds Counter64 on
// its own.
bool IsIntegerType(int type)
{
    return type == Syntax::Integer || type == Syntax::Gauge32 || type == Syntax::UInteger32 || type == Syntax::TruthValue
           || type == Syntax::Counter32 || type == Syntax::TimeTicks;
}

// True when any word of the label is a port word, so "Port Index" matches through "port". A bare
// "Index" counts only when the table name contains "port" in any case; e.g. label "Index" in table
// "portConfigTable" gives true.
bool IsPortLabel(const std::string& label, const std::string& tableName)
{
    for (const std::string& w : Words(label)) {
        if (w == "port" || w == "portindex" || w == "portno" || w == "portnum" || w == "portnumber" || w == "ifindex"
            || w == "interface")
            return true;
    }
    return Lower(label) == "index" && Lower(tableName).find("port") != std::string::npos;
}

bool IsRowStatus(const UISnmpVar& v)
{
    // Spaces are dropped before comparing, so "Row Status" matches as well.
    std::string label;
    for (char c : Lower(v.Label ? v.Label : ""))
        if (c != ' ')
            label += c;
    if (label == "rowstatus")
        return true;
    // Otherwise, a numeric option list counts as RowStatus only when it holds both 4 with a label
    // containing "create" and 6 with a label containing "destroy".
    if (!v.Options || v.Options->Kind() != okNumeric)
        return false;
    bool go = false, destroy = false;
    for (int i = 0; i < v.Options->Count(); ++i) {
        const auto& e = v.Options->Entry(i);
        const std::string l = Lower(e.label.toStdString());
        go = go || (e.number == 4 && l.find("create") != std::string::npos);
        destroy = destroy || (e.number == 6 && l.find("destroy") != std::string::npos);
    }
    return go && destroy;
}

// Maps descriptor syntax to the encoded tag. TruthValue encodes as Integer and UInteger32 as
// Gauge32, and unlisted types such as DisplayString, MacAddress or Bits fall to OctetString.
Tag TagOf(int type)
{
    switch (type) {
    case Syntax::TruthValue:
    case Syntax::Integer:
        return Tag::Integer;
    case Syntax::Null:
        return Tag::Null;
    case Syntax::ObjectId:
        return Tag::ObjectId;
    case Syntax::IpAddress:
    case Syntax::NsapAddress:
        return Tag::IpAddress;
    case Syntax::Counter32:
        return Tag::Counter32;
    case Syntax::Gauge32:
    case Syntax::UInteger32:
        return Tag::Gauge32;
    case Syntax::TimeTicks:
        return Tag::TimeTicks;
    case Syntax::Opaque:
        return Tag::Opaque;
    case Syntax::Counter64:
        return Tag::Counter64;
    default:
        return Tag::OctetString;
    }
}

// What a manager may write into an object of a type; the rest is the agent's business.
void Constrain(const UISnmpVar& v, ObjectRule& rule)
{
    // A numeric option list on an Integer-tagged object limits writes to exactly its option
    // numbers, each a one-value range, and skips the type limits below; e.g. options 1,2,3 give
    // {1,1},{2,2},{3,3}. Gauge32 objects with options do not take this path.
    if (v.Options && v.Options->Kind() == okNumeric && v.Options->Count() > 0 && rule.tag == Tag::Integer) {
        for (int i = 0; i < v.Options->Count(); ++i)
            rule.values.items.emplace_back(v.Options->Entry(i).number, v.Options->Entry(i).number);
        return;
    }
    // Other types get fixed limits, e.g. TruthValue accepts 1 or 2, and DateAndTime accepts 8 or
    // 11 octets.
    switch (v.Type) {
    case Syntax::TruthValue: rule.values.items = {{1, 2}}; break;
    case Syntax::DisplayString: rule.sizes.items = {{0, 255}}; break;
    case Syntax::MacAddress: rule.sizes.items = {{6, 6}}; break;
    case Syntax::Ipv6Address: rule.sizes.items = {{16, 16}}; break;
    case Syntax::DateAndTime: rule.sizes.items = {{8, 8}, {11, 11}}; break;
    case Syntax::Real:
    case Syntax::DayNumber: rule.sizes.items = {{8, 8}}; break;
    case Syntax::InetAddress: rule.sizes.items = {{0, 0}, {4, 4}, {16, 16}}; break;
    default: break;
    }
}

// Builds a byte string from int literals, narrowing each int to char.
std::string Octets(std::initializer_list<int> bytes)
{
    std::string s;
    for (int b : bytes)
        s.push_back(char(b));
    return s;
}

// A believable value of an object in row `row` (1-based; 0 for scalars).
Value ValueFor(const UISnmpVar& v, int row, bool rowStatus)
{
    const Tag tag = TagOf(v.Type);
    // A RowStatus column always reads 1, whatever its options say.
    if (rowStatus)
        return Value::Int(1);
    // Option lists win over the label heuristics. Numeric options on integer or gauge objects give
    // the first option's number with the object's own tag, and text options on octet-string
    // objects give the first option's value. Any other combination falls through.
    if (v.Options && v.Options->Count() > 0) {
        const auto& first = v.Options->Entry(0);
        if (v.Options->Kind() == okNumeric && (tag == Tag::Integer || tag == Tag::Gauge32))
            return Value::Int(std::int64_t(first.number), tag);
        if (v.Options->Kind() != okNumeric && tag == Tag::OctetString)
            return Value::Octets(first.value.toLatin1().toStdString());
    }
    const std::string label = v.Label ? v.Label : "";
    const auto words = Words(label);
    // Matches whole words only, so a label word like "username" does not count as "name".
    auto says = [&](const char* w) {
        for (const std::string& x : words)
            if (x == w)
                return true;
        return false;
    };
    switch (v.Type) {
    case Syntax::TruthValue:
        return Value::Int(1);
    case Syntax::DisplayString:
        // Scalars (row 0) get empty text even when the label says name.
        if (row > 0 && says("name")) {
            // "VLAN Name" -> "vlan2", "Read View Name" -> "view2": what a name looks like.
            std::string word = "name";
            // The word before the last "name" becomes the stem; a label that is just "Name" keeps
            // "name", giving "name3" in row 3.
            for (std::size_t i = 1; i < words.size(); ++i) {
                if (words[i] == "name")
                    word = words[i - 1];
            }
            return Value::Octets(word + std::to_string(row));
        }
        // Descriptions repeat the label with the row, e.g. "Port Description" in row 2 gives "Port
        // Description 2".
        if (row > 0 && (says("description") || says("descr")))
            return Value::Octets(label + " " + std::to_string(row));
        return Value::Octets("");
    case Syntax::Bits:
        return Value::Octets(std::string(8, '\0'));
    case Syntax::IpAddress:
        // Masks look like masks; the addresses of rows differ (documentation range).
        if (says("mask"))
            return Value::Octets(Octets({255, 255, 255, 0}), tag);
        // Row 5 gives last byte 10 + 5 = 15; scalars that are not masks get the tag's empty value.
        if (row > 0)
            return Value::Octets(Octets({192, 0, 2, 10 + row % 240}), tag);
        return EmptyValue(tag);
    case Syntax::MacAddress:
        // Only the last byte follows the row, so each row's address differs.
        return Value::Octets(Octets({0x00, 0x00, 0x5e, 0x00, 0x53, 0x20 + row}));
    case Syntax::DateAndTime:
        return Value::Octets(Octets({0x07, 0xda, 1, 19, 0, 0, 0, 0}));   // 2010-01-19 00:00:00.0
    case Syntax::Real:
    case Syntax::DayNumber:
        return Value::Octets(std::string(8, '\0'));
    case Syntax::Ipv6Address:
        return Value::Octets(std::string(16, '\0'));
    case Syntax::InetAddress:
        return Value::Octets(std::string(4, '\0'));
    default:
        // Everything else, plain integers and counters included, gets the empty value of its tag.
        return EmptyValue(tag);
    }
}

IndexSpec SpecFor(const UISnmpVar& v, bool last)
{
    // Only the last index column can be IMPLIED, and only when its access carries the Implied
    // flag; this changes the ObjectId and string kinds only.
    const bool implied = last && (v.Access & Access::Implied);
    IndexSpec s;
    switch (v.Type) {
    case Syntax::IpAddress:
    case Syntax::NsapAddress:
        s.kind = IndexSpec::IpAddress;
        break;
    case Syntax::MacAddress:
        s.kind = IndexSpec::Fixed;
        s.size = 6;
        break;
    case Syntax::Ipv6Address:
        s.kind = IndexSpec::Fixed;
        s.size = 16;
        break;
    case Syntax::ObjectId:
        s.kind = implied ? IndexSpec::ImpliedObjectId : IndexSpec::ObjectId;
        break;
    default:
        // Integer-like types and Counter64 become integer index parts; every other type,
        // InetAddress and DisplayString included, is encoded as a string.
        if (IsIntegerType(v.Type) || v.Type == Syntax::Counter64)
            s.kind = IndexSpec::Integer;
        else
            s.kind = implied ? IndexSpec::ImpliedString : IndexSpec::String;
        break;
    }
    return s;
}

// The value of index `v` in row `row` (1-based); `port` when it is the port index.
Value IndexValue(const UISnmpVar& v, const IndexSpec& spec, int row, bool port)
{
    switch (spec.kind) {
    case IndexSpec::Integer:
        // A non-port integer index cycles through its numeric options; e.g. with options 10,20,
        // rows 1,2,3 give 10,20,10. Port indexes and indexes without options take the row number.
        if (!port && v.Options && v.Options->Kind() == okNumeric && v.Options->Count() > 0)
            return Value::Int(v.Options->Entry((row - 1) % v.Options->Count()).number);
        return Value::Int(row);
    case IndexSpec::IpAddress:
        return Value::Octets(Octets({192, 0, 2, row}), Tag::IpAddress);
    case IndexSpec::Fixed:
        if (spec.size == 6)
            return Value::Octets(Octets({0x00, 0x00, 0x5e, 0x00, 0x53, row}));
        return Value::Octets(Octets({0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, row}));
    case IndexSpec::String:
    case IndexSpec::ImpliedString: {
        // Address-like or raw octet-string indexes get four bytes whose last byte is the row.
        // Other strings get the label's first word plus the row, e.g. "Community Name" in row 2
        // gives "community2", and an empty label gives "entry2".
        if (v.Type == Syntax::InetAddress || v.Type == Syntax::OctetString || v.Type == Syntax::HexString)
            return Value::Octets(Octets({192, 0, 2, row}));
        const auto words = Words(v.Label ? v.Label : "");
        return Value::Octets((words.empty() ? std::string("entry") : words.front()) + std::to_string(row));
    }
    case IndexSpec::ObjectId:
    case IndexSpec::ImpliedObjectId: {
        // OID indexes extend the vendor arc by one sub-identifier, the row number.
        OidVec oid;
        ParseOid(TRX_VENDOR_ARC, oid);
        oid.push_back(SubId(row));
        return Value::Oid(oid);
    }
    }
    // Reached only for a kind the switch does not handle.
    return Value::Int(row);
}

// An index value as the column that shows it holds it.
Value AsColumn(Value v, const UISnmpVar& column)
{
    // Index values are built with the Integer tag, so an index shown in a Gauge32, Counter32 or
    // TimeTicks column is retagged to that type. Values of any other tag are returned unchanged.
    const Tag tag = TagOf(column.Type);
    if (tag == Tag::Gauge32 || tag == Tag::Counter32 || tag == Tag::TimeTicks || tag == Tag::Integer) {
        if (v.tag == Tag::Integer)
            v.tag = tag;
    }
    return v;
}

// Ranks accesses for MergeRule. The three row-control kinds share the top rank, so among them the
// first rule set stays.
int AccessRank(RuleAccess a)
{
    switch (a) {
    case RuleAccess::ReadOnly: return 0;
    case RuleAccess::Index: return 1;
    case RuleAccess::ReadWrite: return 2;
    case RuleAccess::ReadCreate: return 3;
    case RuleAccess::RowStatus:
    case RuleAccess::AddDelete:
    case RuleAccess::EntryStatus: return 4;
    }
    return 0;
}

void MergeRule(DeviceProfile& p, const OidVec& oid, const ObjectRule& rule)
{
    // A new rule replaces the stored one only with a strictly higher rank; on equal rank, the
    // first rule's tag and limits are kept too.
    const ObjectRule* existing = p.rules.Object(oid);
    if (!existing || AccessRank(rule.access) > AccessRank(existing->access))
        p.rules.SetObject(oid, rule);
}

void AddObject(DeviceProfile& p, const OidVec& key, Value value)
{
    p.objects.emplace(key, std::move(value));   // the first description wins
}

// Rows made once per entry. spec holds one encoding per index column, instances holds each row's
// encoded instance suffix, and indexValues holds the same rows' unencoded index values, in
// parallel with instances.
struct TableRows {
    std::vector<IndexSpec> spec;
    std::vector<OidVec> instances;
    std::vector<std::vector<Value>> indexValues;
};

void AddScalars(DeviceProfile& p, const DescriptorTableInfo& info)
{
    const int n = CountDescriptors(info.table);
    for (int i = 0; i < n; ++i) {
        const UISnmpVar& v = info.table[i];
        OidVec oid;
        // Descriptors without an OID are skipped silently; only unparsable OIDs add a warning.
        if (!HasOid(v))
            continue;
        if (!ParseOid(v.Oid, oid)) {
            p.warnings.push_back(std::string(info.name) + ": bad OID \"" + v.Oid + "\"");
            continue;
        }
        ObjectRule rule;
        // Scalars are only ever ReadOnly or ReadWrite.
        rule.access = (v.Access & Access::Write) ? RuleAccess::ReadWrite : RuleAccess::ReadOnly;
        rule.tag = TagOf(v.Type);
        Constrain(v, rule);
        MergeRule(p, oid, rule);
        // Scalars get instance .0, with values chosen as for row 0.
        AddObject(p, Concat(oid, {0}), ValueFor(v, 0, false));
    }
}

// A column of another table read beside a table's own (a vendor column of the same
// instance): served by that table's own description.
struct ForeignColumn {
    // The describing table's name, the parsed column OID, and the OID text used in the final
    // warning.
    std::string table;
    OidVec column;
    std::string oid;
};

void AddTable(DeviceProfile& p, const DescriptorTableInfo& info, std::map<OidVec, TableRows>& tables,
              std::vector<ForeignColumn>& foreign)
{
    const int n = CountDescriptors(info.table);
    // Clamps indexCount to [0, n]; e.g. indexCount 5 with 3 descriptors gives 3.
    const int indexCount = std::min(std::max(info.indexCount, 0), n);
    const UISnmpVar* records = info.table;

    // The entry: the parent of the table's own columns.
    OidVec entry;
    // The entry is the first parseable non-index column's OID without its last arc. Index columns
    // are tried only when none of the others gives one, since they may belong to another table.
    for (int i = indexCount; i < n && entry.empty(); ++i) {
        OidVec oid;
        if (HasOid(records[i]) && ParseOid(records[i].Oid, oid))
            entry.assign(oid.begin(), oid.end() - 1);
    }
    for (int i = 0; i < indexCount && entry.empty(); ++i) {
        OidVec oid;
        if (HasOid(records[i]) && ParseOid(records[i].Oid, oid))
            entry.assign(oid.begin(), oid.end() - 1);
    }
    // An entry shorter than two arcs counts as none.
    if (entry.size() < 2) {
        p.warnings.push_back(std::string(info.name) + ": no column with an OID, nothing to serve");
        return;
    }
    // This runs after the entry check, so a table with no OIDs gets only the first warning.
    if (indexCount == 0) {
        p.warnings.push_back(std::string(info.name) + ": a table without index columns, served as scalars");
        AddScalars(p, info);
        return;
    }

    // Only the first descriptor table with this entry builds rows; later ones reuse its rows and
    // index spec even when their own index columns differ.
    auto found = tables.find(entry);
    if (found == tables.end()) {
        TableRows rows;
        int portIndex = -1;
        for (int i = 0; i < indexCount; ++i) {
            rows.spec.push_back(SpecFor(records[i], i == indexCount - 1));
            // Only the first integer index with a port-like label becomes the port index.
            if (portIndex < 0 && rows.spec.back().kind == IndexSpec::Integer
                && IsPortLabel(records[i].Label ? records[i].Label : "", info.name))
                portIndex = i;
        }
        const int rowCount = portIndex >= 0 ? kPorts : kOtherRows;
        for (int row = 1; row <= rowCount; ++row) {
            std::vector<Value> values;
            for (int i = 0; i < indexCount; ++i) {
                // In a port table only the port varies; elsewhere every index does.
                const int k = portIndex >= 0 && i != portIndex ? 1 : row;
                values.push_back(IndexValue(records[i], rows.spec[std::size_t(i)], k, i == portIndex));
            }
            rows.instances.push_back(IndexCodec::Encode(rows.spec, values));
            rows.indexValues.push_back(std::move(values));
        }
        found = tables.emplace(entry, std::move(rows)).first;
        // An entry rule that is already present keeps its index spec.
        if (!p.rules.Entry(entry)) {
            EntryRule rule;
            rule.index = found->second.spec;
            p.rules.SetEntry(entry, rule);
        }
    }
    const TableRows& rows = found->second;

    // A table with a RowStatus column makes its writable columns read-create.
    bool hasRowStatus = false;
    for (int i = indexCount; i < n; ++i)
        hasRowStatus = hasRowStatus || (HasOid(records[i]) && IsRowStatus(records[i]));

    for (int i = 0; i < n; ++i) {
        const UISnmpVar& v = records[i];
        OidVec column;
        if (!HasOid(v))
            continue;
        if (!ParseOid(v.Oid, column)) {
            p.warnings.push_back(std::string(info.name) + ": bad OID \"" + v.Oid + "\"");
            continue;
        }
        // Only direct children of the entry are served here.
        if (column.size() != entry.size() + 1 || !IsPrefix(entry, column)) {
            // An index column of another table (its values come from the instance here), or
            // a column of another table that its own description must serve.
            if (i >= indexCount)
                foreign.push_back({info.name, column, v.Oid});
            continue;
        }
        ObjectRule rule;
        rule.tag = TagOf(v.Type);
        const bool rowStatus = i >= indexCount && IsRowStatus(v);
        // Comparing with rows.spec.size() covers reused rows that have fewer index columns than
        // this description.
        if (i < indexCount && i < int(rows.spec.size())) {
            rule.access = RuleAccess::Index;
            rule.indexNumber = i + 1;
        } else if (rowStatus) {
            rule.access = RuleAccess::RowStatus;
        } else if (v.Access & Access::Write) {
            rule.access = hasRowStatus ? RuleAccess::ReadCreate : RuleAccess::ReadWrite;
        }
        Constrain(v, rule);
        // Writable columns get a default for new rows, computed as for a scalar (row 0), so names
        // and addresses start empty.
        if (rule.access == RuleAccess::ReadCreate || rule.access == RuleAccess::ReadWrite)
            rule.defaultValue = ValueFor(v, 0, false);
        MergeRule(p, column, rule);
        for (std::size_t r = 0; r < rows.instances.size(); ++r) {
            // Index columns repeat their row's index value, retagged to the column's type; every
            // other column gets ValueFor with its 1-based row.
            Value value = rule.access == RuleAccess::Index && std::size_t(i) < rows.indexValues[r].size()
                              ? AsColumn(rows.indexValues[r][std::size_t(i)], v)
                              : ValueFor(v, int(r) + 1, rowStatus);
            AddObject(p, Concat(column, rows.instances[r]), std::move(value));
        }
    }
}

} // namespace

void AddDescriptorTables(DeviceProfile& profile, std::span<const DescriptorTableInfo> tables)
{
    // Shared across all descriptor tables, so repeated entries reuse the first rows made.
    std::map<OidVec, TableRows> rows;
    std::vector<ForeignColumn> foreign;
    for (const DescriptorTableInfo& info : tables) {
        if (!info.table)
            continue;
        // Kind 2 and above are tables; kind 1 is a table only with index columns; kind 0 and kind
        // 1 without an index go to AddScalars.
        const bool table = info.kind >= 2 || (info.kind == 1 && info.indexCount > 0);
        if (table)
            AddTable(profile, info, rows, foreign);
        else
            AddScalars(profile, info);
    }
    // Checked only after every table is processed, so a column served by a later table is not
    // reported.
    for (const ForeignColumn& f : foreign) {
        if (!profile.rules.Object(f.column))
            profile.warnings.push_back(f.table + ": column " + f.oid + " is not in the table's entry");
    }
}

} // namespace ProfileGenerator

} // namespace trxsim
