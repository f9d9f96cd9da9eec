#pragma once

#include "snmp/UISnmpVar.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class KvOptionList;

// One entry of a variable list: a runtime copy of a descriptor record that owns its texts
// and carries the current value and walk position.
struct KvSNMPVar {
    QString Oid;
    QString Label;
    int Type = 0;
    int Access = 0;
    const KvOptionList* Options = nullptr;  // not owned
    std::optional<QString> ReadExpr;
    std::optional<QString> WriteExpr;
    std::optional<QString> Extra;
    QString Value;       // display text; "(NOTDONE)" or "(NULL)" for the special cases
    QString CurrentOid;  // full OID last used or returned: the position of a table walk
};

// List kinds: how a list is read and written.
namespace ListKind {
enum : std::uint8_t { ScalarGroup = 0, SingleInstance = 1, Table = 2, EditableTable = 3 };
}

// The variables one request works on. Value semantics: copies are deep (option lists the
// list owns are shared between copies, so an entry never points at a freed list).
class KvSNMPVarList {
public:
    KvSNMPVarList() = default;
    KvSNMPVarList(const UISnmpVar* table, int kind, int indexCount);
    // Kind, IndexCount, Name and entries; Instance starts empty.
    KvSNMPVarList(const KvSNMPVarList& other);
    KvSNMPVarList& operator=(const KvSNMPVarList&) = delete;

    // Replaces Kind, IndexCount, Name and the entries by those of the other list; Instance
    // is kept.
    void Assign(const KvSNMPVarList& other);

    void AppendTable(const UISnmpVar* table);
    // Empty expressions and extra text are stored as none.
    void AddEntry(const QString& oid, const QString& label, int type, int access,
                  const KvOptionList* options = nullptr, const QString& readExpr = QString(),
                  const QString& writeExpr = QString(), const QString& extra = QString());
    // Appends "." + suffix to every entry's Oid, permanently.
    void AppendInstance(const QString& suffix);

    // An option list that lives as long as this list (and its copies).
    const KvOptionList* AdoptOptionList(std::unique_ptr<KvOptionList> list);

    int Count() const { return int(m_entries.size()); }
    KvSNMPVar& Entry(int position) { return m_entries.at(std::size_t(position)); }
    const KvSNMPVar& Entry(int position) const { return m_entries.at(std::size_t(position)); }

    bool IsReadable(int position) const;
    bool IsWritable(int position) const;
    bool IsShown(int position) const;
    int CountShown() const;
    bool IsNotShown(int position) const;
    int CountNotShown() const;
    bool IsImplied(int position) const;

    bool IsTable() const { return Kind == ListKind::Table || Kind == ListKind::EditableTable; }
    // The entry's Oid, followed by "." and Instance when Instance is not empty.
    QString BaseOid(int position) const;

    QString Instance;
    std::int32_t IndexCount = 0;
    std::uint8_t Kind = ListKind::ScalarGroup;
    QString Name;

private:
    std::vector<KvSNMPVar> m_entries;
    std::vector<std::shared_ptr<const KvOptionList>> m_optionLists;
};
