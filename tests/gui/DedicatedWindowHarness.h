#pragma once

// Helpers of the dedicated-window tests: opening a registered window against the
// simulator and waiting until it has read, setting its controls by object name, reading
// back what the simulator stored, and simulators whose rules make chosen columns
// read-only (a write that carried one of them would be refused).

#include "MainWindowHarness.h"
#include "app/DedicatedWindows.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "panel/PortUitFormUnit.h"
#include "platform/ListView.h"
#include "support/DialogRecorder.h"
#include "windows/TableForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// A registered dedicated window of class W (or derived from it), shown, once its first read
// has ended (bounded).
template <class W>
std::unique_ptr<W> OpenWindow(const char* className, int timeoutMs = 20000)
{
    const DedicatedWindowInfo* info = FindDedicatedWindow(QString::fromLatin1(className));
    if (!info)
        return nullptr;
    std::unique_ptr<W> form(qobject_cast<W*>(info->create(nullptr)));
    if (!form)
        return nullptr;
    form->show();
    WaitFor([&] { return form->Idle(); }, timeoutMs);
    return form;
}

inline std::unique_ptr<TableForm> OpenTableWindow(const char* className, int timeoutMs = 20000)
{
    return OpenWindow<TableForm>(className, timeoutMs);
}

// The controls of a window by object name.
template <class W>
W* Control(QWidget& window, const char* name)
{
    auto* w = window.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

inline void SetText(QWidget& window, const char* edit, const QString& text)
{
    if (auto* e = Control<QLineEdit>(window, edit))
        e->setText(text);
}

inline void Choose(QWidget& window, const char* selector, const QString& label)
{
    if (auto* s = Control<QComboBox>(window, selector)) {
        s->setCurrentIndex(s->findText(label));
        EXPECT_EQ(s->currentText(), label) << selector;
    }
}

inline void Tick(QWidget& window, const char* check, bool ticked = true)
{
    if (auto* c = Control<QCheckBox>(window, check))
        c->setChecked(ticked);
}

inline void Click(QWidget& window, const char* button)
{
    if (auto* b = Control<QPushButton>(window, button))
        b->click();
}

// Selects the list row whose key columns (caption, then first sub-item) are these.
inline bool SelectRow(TableForm& form, const QString& first, const QString& second = QString())
{
    ListView* list = form.ListView1;
    for (int row = 0; row < list->ItemCount(); ++row) {
        if (list->Caption(row) == first && (second.isNull() || list->SubItem(row, 0) == second)) {
            list->SetSelected(row);
            return true;
        }
    }
    return false;
}

// Every variable's access flags of the window's table binding.
inline std::vector<int> AccessFlags(TableForm& form)
{
    std::vector<int> flags;
    const KvSNMPVarList& vars = form.Binding()->request.Vars;
    for (int i = 0; i < vars.Count(); ++i)
        flags.push_back(vars.Entry(i).Access);
    return flags;
}

// A data file and its rules beside the device profile that make every writable column
// of the table read-only except those listed: a write that carried any other column would
// be refused (notWritable), and a row created without them takes the values given here.
class ReadOnlyColumns {
public:
    ReadOnlyColumns(const UISnmpVar* table, const QList<int>& writable)
    {
        const QString base = QDir(m_dir.path()).filePath(QStringLiteral("readonly"));
        QFile data(base + QStringLiteral(".snmprec"));
        if (data.open(QIODevice::WriteOnly))
            data.write("# nothing but the rules beside it\n");
        QFile rules(base + QStringLiteral(".rules"));
        if (!rules.open(QIODevice::WriteOnly))
            return;
        for (int i = 0; table[i].Oid; ++i) {
            if (!(table[i].Access & Access::Write) || writable.contains(i))
                continue;
            rules.write(QByteArray(table[i].Oid) + "|ro|" + TagAndDefault(table[i].Type) + "\n");
        }
    }
    QStringList DataFiles() const
    {
        return {SimProcess::DeviceProfile(), QDir(m_dir.path()).filePath(QStringLiteral("readonly.snmprec"))};
    }

private:
    // The value a new row gets in a column that was not written, of the column's type.
    static QByteArray TagAndDefault(int type)
    {
        switch (type) {
        case Syntax::Integer: return "2";
        case Syntax::IpAddress: return "64";
        case Syntax::MacAddress: return "4x||000000000000";
        case Syntax::Ipv6Address: return "4x||" + QByteArray(32, '0');
        case Syntax::Bits: return "4x||" + QByteArray(16, '0');
        default: return "4";
        }
    }

    QTemporaryDir m_dir;
};

// What the simulator holds at an OID: numbers and addresses as they print, octet
// strings as hexadecimal without blanks.
inline QString Stored(const SimProcess& sim, const QString& oid)
{
    return sim.Get(oid, {QStringLiteral("-Ox")}).remove(QLatin1Char(' ')).trimmed();
}

// Whether the simulator holds an object at the OID.
inline bool Exists(const SimProcess& sim, const QString& oid)
{
    const QString value = sim.Get(oid);
    return !value.isEmpty() && !value.startsWith(QLatin1String("No Such"));
}

inline QString VendorOid(const QString& rest)
{
    return QStringLiteral(TRX_VENDOR_ARC) + QLatin1Char('.') + rest;
}

// An Add that passes every check of its window, on a simulator where every writable
// column of the table but those sent is read-only (one more column would fail the write):
// the window lists one row more, the simulator holds these values (display strings as
// text, other values as Stored prints them), nothing was asked and the access flags are as
// they were.
struct AddCase {
    const char* window;
    const char* what;
    const UISnmpVar* table;
    const char* instance;
    std::function<void(TableForm&)> fill;
    QList<std::pair<int, QString>> sent;   // position in the table, value stored
};

inline void ExpectAddSendsExactly(const AddCase& c, DialogRecorder& dialogs)
{
    SCOPED_TRACE(std::string(c.window) + ", " + c.what);
    QList<int> sent;
    for (const auto& [position, value] : c.sent)
        sent << position;
    ReadOnlyColumns others(c.table, sent);
    SimProcess sim({.dataFiles = others.DataFiles()});
    ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
    SessionDefaults.Device.Port = sim.Port();
    auto form = OpenTableWindow(c.window);
    ASSERT_TRUE(form && form->Idle());
    const int rows = form->ListView1->ItemCount();
    const std::vector<int> flags = AccessFlags(*form);
    dialogs.Clear();
    c.fill(*form);
    form->RoleButton(TableForm::Role::Add)->click();
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    EXPECT_EQ(form->ListView1->ItemCount(), rows + 1) << form->StatusText().toStdString();
    EXPECT_EQ(AccessFlags(*form), flags);
    for (const auto& [position, value] : c.sent) {
        const QString oid = QLatin1String(c.table[position].Oid) + QLatin1Char('.') + QLatin1String(c.instance);
        const QString stored = c.table[position].Type == Syntax::DisplayString ? sim.Get(oid) : Stored(sim, oid);
        EXPECT_EQ(stored.toStdString(), value.toStdString()) << c.table[position].Label;
    }
}
