/*
 * Builds and queries the variable lists that requests work on. Entries come either from a
 * descriptor table (AppendTable) or one at a time (AddEntry), and the Is* tests read each entry's
 * Access bits to decide what is read, written and shown. Option lists that a list adopts are held
 * by shared pointers, so entries pointing at them stay valid across copies and Assign.
 */
#include "KvSNMPVarList.h"

#include "values/KvOptionList.h"

#include <algorithm>

namespace {

// Maps an empty text to no value, so AddEntry stores an absent expression rather than an empty
// one.
std::optional<QString> NoneIfEmpty(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

KvSNMPVarList::KvSNMPVarList(const UISnmpVar* table, int kind, int indexCount)
    : IndexCount(indexCount), Kind(std::uint8_t(kind))
{
    AppendTable(table);
}

KvSNMPVarList::KvSNMPVarList(const KvSNMPVarList& other)
    : IndexCount(other.IndexCount), Kind(other.Kind), Name(other.Name), m_entries(other.m_entries),
      m_optionLists(other.m_optionLists)
{
}

void KvSNMPVarList::Assign(const KvSNMPVarList& other)
{
    if (&other == this)
        return;
    Kind = other.Kind;
    IndexCount = other.IndexCount;
    Name = other.Name;
    m_entries = other.m_entries;
    // Keep our own lists too: entries copied earlier may still point into them.
    for (const auto& list : other.m_optionLists) {
        // Option lists are merged by pointer identity: one both lists hold is kept once, and the
        // vector only grows, so lists that earlier entries use are never released here.
        if (std::find(m_optionLists.begin(), m_optionLists.end(), list) == m_optionLists.end())
            m_optionLists.push_back(list);
    }
}

void KvSNMPVarList::AppendTable(const UISnmpVar* table)
{
    // All n records are copied in order, and the reserve covers them in one allocation.
    const int n = CountDescriptors(table);
    m_entries.reserve(m_entries.size() + std::size_t(n));
    for (int i = 0; i < n; ++i) {
        const UISnmpVar& record = table[i];
        KvSNMPVar entry;
        entry.Oid = QString::fromLatin1(record.Oid);
        // A null label becomes an empty text; the Oid is taken as it is.
        entry.Label = QString::fromLatin1(record.Label ? record.Label : "");
        entry.Type = record.Type;
        entry.Access = record.Access;
        entry.Options = record.Options;
        m_entries.push_back(std::move(entry));
    }
}

void KvSNMPVarList::AddEntry(const QString& oid, const QString& label, int type, int access,
                             const KvOptionList* options, const QString& readExpr,
                             const QString& writeExpr, const QString& extra)
{
    KvSNMPVar entry;
    entry.Oid = oid;
    entry.Label = label;
    entry.Type = type;
    entry.Access = access;
    entry.Options = options;
    entry.ReadExpr = NoneIfEmpty(readExpr);
    entry.WriteExpr = NoneIfEmpty(writeExpr);
    entry.Extra = NoneIfEmpty(extra);
    m_entries.push_back(std::move(entry));
}

void KvSNMPVarList::AppendInstance(const QString& suffix)
{
    // Each call adds another suffix: calling twice with "1" turns "1.3.6" into "1.3.6.1.1".
    for (KvSNMPVar& entry : m_entries)
        entry.Oid += QLatin1Char('.') + suffix;
}

const KvOptionList* KvSNMPVarList::AdoptOptionList(std::unique_ptr<KvOptionList> list)
{
    // The list moves into a shared pointer held here; the returned pointer stays valid while this
    // list, or any copy sharing the pointer, lives.
    std::shared_ptr<const KvOptionList> shared(std::move(list));
    m_optionLists.push_back(shared);
    return shared.get();
}

bool KvSNMPVarList::IsReadable(int position) const
{
    const int access = Entry(position).Access;
    // Excluded wins over Read: an entry with both bits is not readable.
    return !(access & Access::Excluded) && (access & Access::Read);
}

bool KvSNMPVarList::IsWritable(int position) const
{
    const int access = Entry(position).Access;
    if (access & Access::Excluded)
        return false;
    // Index columns can be given when a row is created.
    return (access & Access::Write) || (IsTable() && position < IndexCount);
}

bool KvSNMPVarList::IsShown(int position) const
{
    const int access = Entry(position).Access;
    if (access & (Access::Excluded | Access::Hidden))
        return false;
    // Any one of Index, Read or Shown makes an entry visible, unless Excluded or Hidden is also
    // set.
    return access & (Access::Index | Access::Read | Access::Shown);
}

int KvSNMPVarList::CountShown() const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        n += IsShown(i) ? 1 : 0;
    return n;
}

bool KvSNMPVarList::IsNotShown(int position) const
{
    const int access = Entry(position).Access;
    // Only an access of exactly Write counts, a write-only entry; Write together with Read does
    // not. An entry with no bits at all is neither shown nor counted here.
    return access == Access::Write || (access & (Access::Excluded | Access::Hidden));
}

int KvSNMPVarList::CountNotShown() const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        n += IsNotShown(i) ? 1 : 0;
    return n;
}

bool KvSNMPVarList::IsImplied(int position) const
{
    return Entry(position).Access & Access::Implied;
}

QString KvSNMPVarList::BaseOid(int position) const
{
    const QString& oid = Entry(position).Oid;
    // Without an Instance the entry's Oid is the base as it stands.
    if (Instance.isEmpty())
        return oid;
    return oid + QLatin1Char('.') + Instance;
}
