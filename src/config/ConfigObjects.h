#pragma once

#include "snmp/SnmpVb.h"

#include <QHash>
#include <QString>
#include <functional>
#include <span>
#include <vector>

struct DescriptorTableInfo;
struct TableDependency;
struct UISnmpVar;

// The objects that make the device's configuration: every object that some registered
// descriptor table lets the module write, each OID once (the first table that describes
// it names it). Scalars are read with get, table columns walked; read-only objects stay
// out so that two snapshots of an unchanged device are equal. Secrets (passwords, keys,
// communities) stay out too: a snapshot is a plain file.
struct ConfigColumn {
    QString oid;                 // the column, or the scalar without ".0"
    const UISnmpVar* var = nullptr;
    const DescriptorTableInfo* info = nullptr;
    int table = -1;              // index into Tables(); -1 for a scalar
};

struct ConfigTable {
    QString entryOid;
    const DescriptorTableInfo* info = nullptr;   // the first table that describes it
    std::vector<int> columns;    // writable columns, in OID order (indexes into Columns())
    int rowStatus = -1;          // the RowStatus column among them, or -1
    bool createAndWait = false;  // its RowStatus offers createAndWait but not createAndGo
    int rank = 0;                // 0, or one more than the highest rank it refers to
};

struct ConfigScalarGroup {
    const DescriptorTableInfo* info = nullptr;
    std::vector<int> columns;    // the group's writable scalars
};

class ConfigObjectSet {
public:
    // The place of a table in the menu or its window (e.g. "VLAN > Static VLAN"), by
    // registered name; set by the application, which knows its menu. Empty: the name.
    using PlaceFunction = std::function<QString(const DescriptorTableInfo&)>;

    ConfigObjectSet(std::span<const DescriptorTableInfo> tables, std::span<const TableDependency> dependencies);
    // The set of the module's own registry and dependencies.
    static const ConfigObjectSet& Device();

    const std::vector<ConfigColumn>& Columns() const { return m_columns; }
    const std::vector<ConfigTable>& Tables() const { return m_tables; }
    const std::vector<ConfigScalarGroup>& ScalarGroups() const { return m_groups; }

    // The column (or scalar) an instance OID belongs to and the instance after it; null
    // for an OID outside the set.
    const ConfigColumn* Find(const QString& oid, QString* instance = nullptr) const;

    // "VLAN 30", "port 5", "profile 20 rule 1": the index values of a row in words; empty
    // for a scalar.
    QString InstanceInWords(const ConfigColumn& column, const QString& instance) const;
    // A value as its views show it: option labels, port lists, addresses.
    static QString DisplayValue(const ConfigColumn& column, const SnmpVb& vb);

    static void SetPlaceFunction(PlaceFunction f);
    static QString Place(const DescriptorTableInfo& info);

    // Whether a descriptor describes a secret that a snapshot never holds.
    static bool IsSecret(const UISnmpVar& var);

private:
    std::vector<ConfigColumn> m_columns;
    std::vector<ConfigTable> m_tables;
    std::vector<ConfigScalarGroup> m_groups;
    QHash<QString, int> m_byOid;   // column or scalar OID -> Columns() index
};
