/*
 * Builds the set of writable objects that a configuration snapshot holds, from descriptor tables
 * and declared table dependencies. The constructor sorts each descriptor table into a scalar group
 * or a table keyed by its entry OID. It drops secrets, action and clock scalars, and columns of
 * other tables, then drops tables left without columns and ranks the rest by dependency. Find maps
 * an instance OID back to its column through the OID hash. InstanceInWords and DisplayValue decode
 * indexes and values for messages and views. Place goes through one process-wide hook.
 */
#include "ConfigObjects.h"

#include "platform/KvException.h"
#include "snmp/KvSNMPVarList.h"
#include "snmp/SnmpConvert.h"
#include "snmp/SnmpOid.h"
#include "snmp/tables/TableDependencies.h"
#include "snmp/tables/TableRegistry.h"
#include "values/KvOptionList.h"
#include "values/PortBitmap.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <map>

namespace {

bool HasOid(const UISnmpVar& v)
{
    return v.Oid && *v.Oid;
}

// The label is lower-cased with its spaces removed, so "Row Status" and "rowstatus" compare equal;
// a null label gives the empty text.
QString Squeezed(const char* label)
{
    QString s = QString::fromUtf8(label ? label : "").toLower();
    s.remove(QLatin1Char(' '));
    return s;
}

// True only for a numeric option list that holds the number; a null list or a list of another kind
// gives false.
bool OffersValue(const KvOptionList* options, std::intptr_t number)
{
    if (!options || options->Kind() != okNumeric)
        return false;
    for (int i = 0; i < options->Count(); ++i) {
        if (options->Entry(i).number == number)
            return true;
    }
    return false;
}

// The same test the simulator's profile uses: the label says so, or the options are the
// convention's (a create and destroy).
bool IsRowStatus(const UISnmpVar& v)
{
    if (Squeezed(v.Label) == QLatin1String("rowstatus"))
        return true;
    // Values 4 and 5 are the create values and 6 the destroy value, as RestorePlan writes them.
    // ValueToLabel is reached only after OffersValue has shown that the options exist.
    return (OffersValue(v.Options, 4) || OffersValue(v.Options, 5)) && OffersValue(v.Options, 6)
        && v.Options->ValueToLabel(QStringLiteral("6")).contains(QLatin1String("destroy"), Qt::CaseInsensitive);
}

// Scalars that start something when written (clear, delete all, save, reboot, test):
// their value is no configuration, and a restore must never write them.
bool IsAction(const UISnmpVar& v)
{
    static const QRegularExpression words(
        QStringLiteral("\\b(clear|delete all|reboot|restart|reset|save|test|ping|trigger|upload|download)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // Whole words are matched in the label, ignoring case; "delete all" must appear as two words
    // with one space between them.
    if (words.match(QString::fromUtf8(v.Label ? v.Label : "")).hasMatch())
        return true;
    // Otherwise an option label, lower-cased, marks an action when it is exactly start, clear,
    // reboot or save, or begins with delete.
    if (v.Options && v.Options->Kind() == okNumeric) {
        for (int i = 0; i < v.Options->Count(); ++i) {
            const QString label = v.Options->Entry(i).label.toLower();
            if (label == QLatin1String("start") || label == QLatin1String("clear") || label == QLatin1String("reboot")
                || label == QLatin1String("save") || label.startsWith(QLatin1String("delete")))
                return true;
        }
    }
    return false;
}

// Scalars whose value the device itself moves on (its clock): they would differ between
// any two snapshots, and a restore would set the clock back.
bool IsRunning(const UISnmpVar& v)
{
    static const QRegularExpression words(QStringLiteral("\\b(clock|current time|current date)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    return words.match(QString::fromUtf8(v.Label ? v.Label : "")).hasMatch();
}

QString EntryOf(const DescriptorTableInfo& info)
{
    // Searches past the index descriptors (their count clamped to the table's size) for the first
    // descriptor whose OID parses to more than two sub-identifiers, and drops its last one. For
    // example, 1.3.6.1.2.1.2.2.1.7 gives 1.3.6.1.2.1.2.2.1. The result is empty when no descriptor
    // qualifies.
    const int n = CountDescriptors(info.table);
    for (int i = std::min(info.indexCount, n); i < n; ++i) {
        SubIds ids;
        if (HasOid(info.table[i]) && ParseOid(QString::fromLatin1(info.table[i].Oid), ids) && ids.size() > 2) {
            ids.pop_back();
            return OidToText(ids);
        }
    }
    return QString();
}

bool IsTable(const DescriptorTableInfo& info)
{
    // A descriptor table counts as a table only with at least one index descriptor and a kind of 1
    // or more. Anything else is read as scalars.
    return (info.kind >= 2 || (info.kind == 1 && info.indexCount > 0)) && info.indexCount > 0;
}

ConfigObjectSet::PlaceFunction& PlaceHook()
{
    // One hook for the whole process, shared by every set; it stays empty until SetPlaceFunction.
    static ConfigObjectSet::PlaceFunction f;
    return f;
}

// "VLAN Index" -> "VLAN", "Profile ID" -> "profile", "Port" -> "port".
QString IndexWord(const char* label)
{
    // Trailing filler words are dropped, but never the last word left. Then every word is
    // lower-cased except acronyms of two or more characters that are already upper-case. For
    // example, "Profile ID" gives "profile", a lone "Index" gives "index", and an empty label
    // gives "index".
    QStringList words = QString::fromUtf8(label ? label : "").simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    static const QStringList filler = {QStringLiteral("index"), QStringLiteral("id"), QStringLiteral("no"),
                                       QStringLiteral("number"), QStringLiteral("num"), QStringLiteral("no.")};
    while (words.size() > 1 && filler.contains(words.last().toLower()))
        words.removeLast();
    if (words.isEmpty())
        return QStringLiteral("index");
    for (QString& w : words) {
        const bool acronym = w.size() > 1 && w == w.toUpper();
        if (!acronym)
            w = w.toLower();
    }
    return words.join(QLatin1Char(' '));
}

bool SaysPorts(const char* label)
{
    // Matches port or ports as a whole word anywhere in the label, ignoring case.
    static const QRegularExpression ports(QStringLiteral("\\bports?\\b"), QRegularExpression::CaseInsensitiveOption);
    return ports.match(QString::fromUtf8(label ? label : "")).hasMatch();
}

} // namespace

bool ConfigObjectSet::IsSecret(const UISnmpVar& var)
{
    // A substring match, so any label containing password, secret or community counts, while key
    // must stand as a whole word.
    static const QRegularExpression secret(
        QStringLiteral("password|secret|passphrase|\\bkey\\b|keychange|community"), QRegularExpression::CaseInsensitiveOption);
    return secret.match(QString::fromUtf8(var.Label ? var.Label : "")).hasMatch();
}

ConfigObjectSet::ConfigObjectSet(std::span<const DescriptorTableInfo> tables,
                                 std::span<const TableDependency> dependencies)
{
    std::map<QString, int> tableByEntry;
    std::map<QString, int> tableByName;
    // Each OID becomes a column only once. An OID that is already taken returns -1, and the caller
    // skips that descriptor.
    auto addColumn = [this](const QString& oid, const UISnmpVar& var, const DescriptorTableInfo& info, int table) {
        if (m_byOid.contains(oid))
            return -1;
        const int index = int(m_columns.size());
        m_columns.push_back({oid, &var, &info, table});
        m_byOid.insert(oid, index);
        return index;
    };

    // A table with a secret anywhere (a community name, which may also be its index)
    // stays out whole: its rows cannot be restored without the secret.
    QSet<QString> secretEntries;
    // First pass: collect the entry OIDs of every table with a secret descriptor, index
    // descriptors included, before any table is built. This way a later descriptor table that
    // shares the entry is dropped as well.
    for (const DescriptorTableInfo& info : tables) {
        if (!info.table || !IsTable(info))
            continue;
        const int n = CountDescriptors(info.table);
        for (int i = 0; i < n; ++i) {
            if (IsSecret(info.table[i]))
                secretEntries.insert(EntryOf(info));
        }
    }
    for (const DescriptorTableInfo& info : tables) {
        if (!info.table)
            continue;
        const int n = CountDescriptors(info.table);
        if (!IsTable(info)) {
            // Each descriptor table that is not a table gives at most one scalar group. Groups
            // with no kept scalar are not stored.
            ConfigScalarGroup group;
            group.info = &info;
            for (int i = 0; i < n; ++i) {
                const UISnmpVar& v = info.table[i];
                SubIds ids;
                if (!HasOid(v) || !(v.Access & Access::Write) || (v.Access & Access::Index) || IsSecret(v) || IsAction(v) || IsRunning(v)
                    || !ParseOid(QString::fromLatin1(v.Oid), ids) || ids.size() < 2)
                    continue;
                const int c = addColumn(QString::fromLatin1(v.Oid), v, info, -1);
                if (c >= 0)
                    group.columns.push_back(c);
            }
            if (!group.columns.empty())
                m_groups.push_back(std::move(group));
            continue;
        }
        const int indexCount = std::min(info.indexCount, n);
        const QString entry = EntryOf(info);
        if (entry.isEmpty() || secretEntries.contains(entry))
            continue;
        // Several descriptor tables may describe one entry. They share one ConfigTable, the first
        // one found supplies info, and each registered name maps to the shared table so the
        // dependencies can find it.
        auto found = tableByEntry.find(entry);
        if (found == tableByEntry.end()) {
            ConfigTable t;
            t.entryOid = entry;
            t.info = &info;
            found = tableByEntry.emplace(entry, int(m_tables.size())).first;
            m_tables.push_back(std::move(t));
        }
        tableByName.emplace(QString::fromLatin1(info.name), found->second);
        const int tableIndex = found->second;
        for (int i = indexCount; i < n; ++i) {
            const UISnmpVar& v = info.table[i];
            if (!HasOid(v) || !(v.Access & Access::Write) || IsSecret(v))
                continue;
            const QString oid = QString::fromLatin1(v.Oid);
            // Only OIDs under the entry with exactly one more dot are kept. With entry
            // 1.3.6.1.2.1.2.2.1, the OID 1.3.6.1.2.1.2.2.1.7 passes, while a deeper OID or one
            // under another entry is skipped.
            if (!IsBelow(entry, oid) || oid.count(QLatin1Char('.')) != entry.count(QLatin1Char('.')) + 1)
                continue;   // a column of another table read beside this one
            const int c = addColumn(oid, v, info, tableIndex);
            if (c < 0)
                continue;
            ConfigTable& t = m_tables[std::size_t(tableIndex)];
            t.columns.push_back(c);
            // The first column that looks like a RowStatus wins. createAndWait is chosen only when
            // 5 is offered and 4 is not, so a column offering both creates with 4.
            if (t.rowStatus < 0 && IsRowStatus(v)) {
                t.rowStatus = c;
                t.createAndWait = !OffersValue(v.Options, 4) && OffersValue(v.Options, 5);
            }
        }
    }
    // Tables without a writable column hold no configuration.
    std::vector<int> newIndex(m_tables.size(), -1);
    std::vector<ConfigTable> kept;
    for (std::size_t i = 0; i < m_tables.size(); ++i) {
        if (!m_tables[i].columns.empty()) {
            newIndex[i] = int(kept.size());
            kept.push_back(std::move(m_tables[i]));
        }
    }
    m_tables = std::move(kept);
    for (ConfigColumn& c : m_columns) {
        if (c.table >= 0)
            c.table = newIndex[std::size_t(c.table)];
    }
    for (ConfigTable& t : m_tables) {
        // Columns within each table are ordered by CompareOids rather than by text.
        std::sort(t.columns.begin(), t.columns.end(), [this](int a, int b) {
            return CompareOids(m_columns[std::size_t(a)].oid, m_columns[std::size_t(b)].oid) < 0;
        });
    }
    for (auto& [name, index] : tableByName)
        index = newIndex[std::size_t(index)];

    // Ranks from the declared dependencies; a cycle is cut after as many rounds as there
    // are tables.
    for (std::size_t round = 0; round <= m_tables.size(); ++round) {
        bool changed = false;
        for (const TableDependency& d : dependencies) {
            const auto from = tableByName.find(QString::fromLatin1(d.table));
            const auto to = tableByName.find(QString::fromLatin1(d.refersTo));
            if (from == tableByName.end() || to == tableByName.end() || from->second < 0 || to->second < 0)
                continue;
            ConfigTable& a = m_tables[std::size_t(from->second)];
            const ConfigTable& b = m_tables[std::size_t(to->second)];
            if (a.rank <= b.rank && &a != &b) {
                a.rank = b.rank + 1;
                changed = true;
            }
        }
        if (!changed)
            break;
    }
}

const ConfigObjectSet& ConfigObjectSet::Device()
{
    // Built on first use from the full registry; every later call returns the same set.
    static const ConfigObjectSet set(AllDescriptorTables(), TableDependencies());
    return set;
}

const ConfigColumn* ConfigObjectSet::Find(const QString& oid, QString* instance) const
{
    // Tries ever shorter prefixes, cutting at each dot from the right, so the longest known prefix
    // wins. For example, in 1.3.6.1.2.1.2.2.1.7.5 the prefix ending in .7 matches with instance 5.
    // A scalar matches only with instance "0"; any other remainder returns null without trying
    // shorter prefixes.
    for (qsizetype end = oid.lastIndexOf(QLatin1Char('.')); end > 0; end = oid.lastIndexOf(QLatin1Char('.'), end - 1)) {
        const auto it = m_byOid.constFind(oid.left(end));
        if (it != m_byOid.constEnd()) {
            const ConfigColumn& c = m_columns[std::size_t(*it)];
            const QString rest = oid.mid(end + 1);
            if (c.table < 0 && rest != QLatin1String("0"))
                return nullptr;
            if (instance)
                *instance = rest;
            return &c;
        }
    }
    return nullptr;
}

QString ConfigObjectSet::InstanceInWords(const ConfigColumn& column, const QString& instance) const
{
    if (column.table < 0)
        return QString();
    const DescriptorTableInfo& info = *m_tables[std::size_t(column.table)].info;
    // The index descriptors are decoded in order, each taking its part of the remaining instance.
    // Only the last one may be implied.
    const int indexCount = std::min(info.indexCount, CountDescriptors(info.table));
    QStringList words;
    QString rest = instance;
    try {
        for (int i = 0; i < indexCount; ++i) {
            const UISnmpVar& v = info.table[i];
            KvSNMPVar entry;
            entry.Oid = QString::fromLatin1(v.Oid ? v.Oid : "");
            entry.Label = QString::fromUtf8(v.Label ? v.Label : "");
            entry.Type = v.Type;
            entry.Access = v.Access;
            entry.Options = v.Options;
            rest = SnmpConvert::DecodeIndex(entry, i == indexCount - 1 && (v.Access & Access::Implied), rest);
            QString value = entry.Value;
            // Hex-string index values whose label names ports are shown as port lists.
            if (v.Type == Syntax::HexString && SaysPorts(v.Label))
                value = BitmapToPortList(value, false);
            words << IndexWord(v.Label) + QLatin1Char(' ') + value;
        }
    } catch (const std::exception&) {
        // Any decoding error shows the raw instance instead of words.
        return instance;
    }
    // Sub-identifiers left after the last index mean the instance did not fit the index
    // descriptors, so the raw instance is shown.
    if (!rest.isEmpty())
        return instance;
    return words.join(QLatin1Char(' '));
}

QString ConfigObjectSet::DisplayValue(const ConfigColumn& column, const SnmpVb& vb)
{
    const UISnmpVar& v = *column.var;
    KvSNMPVar entry;
    entry.Oid = column.oid;
    entry.Label = QString::fromUtf8(v.Label ? v.Label : "");
    entry.Type = v.Type;
    entry.Access = v.Access;
    entry.Options = v.Options;
    // Only an option-less octet string read as OctetString on the wire is shown as a port bitmap.
    // That covers any HexString, and Bits or OctetString whose label names ports; no bytes at all
    // show as "0".
    const bool ports = !v.Options && vb.IsOctets() && vb.Type == WireType::OctetString
        && (v.Type == Syntax::HexString || ((v.Type == Syntax::Bits || v.Type == Syntax::OctetString) && SaysPorts(v.Label)));
    if (ports)
        return vb.Octets.isEmpty() ? QStringLiteral("0") : BitmapToPortList(QString::fromLatin1(vb.Octets.toHex()), false);
    try {
        return SnmpConvert::VbToText(entry, vb);
    } catch (const std::exception&) {
        // When conversion fails, the value is shown as octets in spaced hex, or as the raw number.
        return vb.IsOctets() ? QString::fromLatin1(vb.Octets.toHex(' ')) : QString::number(vb.Number);
    }
}

void ConfigObjectSet::SetPlaceFunction(PlaceFunction f)
{
    PlaceHook() = std::move(f);
}

QString ConfigObjectSet::Place(const DescriptorTableInfo& info)
{
    // An unset hook or an empty answer falls back to the registered name.
    const QString place = PlaceHook() ? PlaceHook()(info) : QString();
    return place.isEmpty() ? QString::fromLatin1(info.name) : place;
}
