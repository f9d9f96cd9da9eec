#pragma once

// Helpers of the VLAN, trunk, snooping and multicast VLAN window tests: ticking ports of
// a grid, the port bitmaps the device stores, and a recorder of the set requests a
// binding sends.

#include "DedicatedWindowHarness.h"

#include <QStringList>
#include <memory>
#include <vector>

// The grid of a window's port panel (made by AddPortPanel under that name).
inline TPortUitForm* Grid(QWidget& window, const char* panel)
{
    QWidget* p = window.findChild<QWidget*>(QString::fromLatin1(panel));
    EXPECT_NE(p, nullptr) << panel;
    return p ? p->findChild<TPortUitForm*>() : nullptr;
}

// Ticks exactly these ports (1-based) of the grid.
inline void SetPorts(TPortUitForm* grid, std::initializer_list<int> ports)
{
    if (!grid)
        return;
    grid->UncheckAll();
    for (int port : ports)
        grid->portBoxes[port - 1]->setChecked(true);
}

// The ticked ports of a grid.
inline QList<int> TickedPorts(TPortUitForm* grid)
{
    QList<int> ports;
    for (int k = 0; grid && k < grid->portBoxes.size(); ++k) {
        if (grid->portBoxes[k]->isChecked())
            ports << k + 1;
    }
    return ports;
}

// A port bitmap as the device stores it: `octets` octets in upper-case hexadecimal, the
// first octet's most significant bit port 1.
inline QString PortBitmap(std::initializer_list<int> ports, int octets = 8)
{
    QByteArray bytes(octets, '\0');
    for (int port : ports)
        bytes[(port - 1) / 8] = char(quint8(bytes[(port - 1) / 8]) | (0x80 >> ((port - 1) % 8)));
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// The set requests a binding sends: for each, the labels of the variables it carries, in
// the order of the request. The binding keeps recording into the shared list for as long
// as it lives.
class WriteRecorder {
public:
    explicit WriteRecorder(KvSNMPRequest2Edits* binding)
    {
        binding->SetBeforeWriteHook([binding, writes = m_writes] {
            const KvSNMPVarList& vars = binding->request.Vars;
            QStringList sent;
            for (int i = 0; i < vars.Count(); ++i) {
                if (vars.IsWritable(i) && !(vars.IsTable() && i < vars.IndexCount))
                    sent << vars.Entry(i).Label;
            }
            writes->push_back(sent);
        });
    }

    const std::vector<QStringList>& Writes() const { return *m_writes; }
    void Clear() { m_writes->clear(); }

private:
    std::shared_ptr<std::vector<QStringList>> m_writes = std::make_shared<std::vector<QStringList>>();
};

// gtest prints a list of writes readably.
inline std::string Text(const std::vector<QStringList>& writes)
{
    QStringList all;
    for (const QStringList& w : writes)
        all << QLatin1Char('[') + w.join(QStringLiteral(", ")) + QLatin1Char(']');
    return all.join(QLatin1Char(' ')).toStdString();
}
