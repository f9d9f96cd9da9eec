// The generated views of Layer 2's LLDP, CFM, 802.3 OAM, 802.3ad, ERPS, IGMP and MLD
// snooping and multicast filter menus, opened from the main window's menu with their
// catalog set-up: what a user writes through an editor, changes in a row's Edit dialog, or
// adds and deletes through a list reaches the device.
#include "MainWindowHarness.h"
#include "ViewTestDriver.h"

#include "app/MenuCatalog.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "platform/ListView.h"
#include "platform/StatusBar.h"
#include "support/DialogRecorder.h"
#include "views/ConfigFormUnit.h"
#include "views/CtrlBtnPanel.h"
#include "views/ListViewPanel.h"
#include "views/SNMPListViewPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// What the user puts into the field of a variable: an edit's text or a drop-down label.
struct Field {
    int row;
    const char* value;
};

// An object the device holds afterwards ("vendorArc" stands for the vendor's prefix), as
// snmpget prints its value.
struct Stored {
    const char* oid;
    const char* value;
};

enum class Write {
    Editor,        // fields of the view itself, then Set
    EditRow,       // the row with the key, its Edit dialog, then Set Checked
    AddAndDelete,  // the Add dialog, then the new row deleted again
};

struct ViewWrite {
    const char* name;
    const char* item;                // the menu item
    Write write;
    std::vector<const char*> key;    // EditRow: the texts of the row's index columns
    std::vector<Field> fields;       // AddAndDelete: the index fields make the new row's key
    std::vector<Stored> stored;      // AddAndDelete: gone again after the delete
    std::vector<int> hiddenWhileAdding;
};

void PrintTo(const ViewWrite& c, std::ostream* out)
{
    *out << c.name;
}

QString DeviceOid(const char* oid)
{
    return QString::fromLatin1(oid).replace(QStringLiteral("vendorArc"), QStringLiteral(TRX_VENDOR_ARC));
}

// The status line of a dialog that the view opened.
QString StatusText(QWidget& window)
{
    for (StatusBar* bar : window.findChildren<StatusBar*>()) {
        if (!bar->SimpleText().isEmpty())
            return bar->SimpleText();
    }
    return {};
}

// Types or chooses each field's value and checks its row for writing.
void Fill(QWidget& window, const std::vector<Field>& fields)
{
    for (const Field& f : fields) {
        const QString value = QString::fromLatin1(f.value);
        if (auto* combo = window.findChild<QComboBox*>(QStringLiteral("cbxRow%1").arg(f.row))) {
            const int index = combo->findText(value);
            EXPECT_GE(index, 0) << "row " << f.row << " offers no " << f.value;
            combo->setCurrentIndex(index);
        } else if (auto* edit = window.findChild<QLineEdit*>(QStringLiteral("edRow%1").arg(f.row))) {
            edit->setText(value);
        } else {
            ADD_FAILURE() << "no field in row " << f.row;
            continue;
        }
        auto* check = window.findChild<QCheckBox*>(QStringLiteral("cbRow%1").arg(f.row));
        if (check && check->isEnabled() && !check->isChecked())
            check->click();
    }
}

int RowWithKey(ListView& list, const QStringList& key)
{
    for (int r = 0; r < list.ItemCount(); ++r) {
        if (list.RowTexts(r).mid(0, key.size()) == key)
            return r;
    }
    return -1;
}

// The key of the row that an Add creates: the values of its index fields.
QStringList NewRowKey(const ViewWrite& c, int indexCount)
{
    QStringList key;
    for (const Field& f : c.fields) {
        if (f.row < indexCount)
            key << QString::fromLatin1(f.value);
    }
    return key;
}

class Layer2ViewWrites : public SimTest, public ::testing::WithParamInterface<ViewWrite> {
protected:
    // Runs one step of the case on the view once it has read; true when the case is done.
    bool Step(TConfigForm& view)
    {
        const ViewWrite& c = GetParam();
        auto* list = view.findChild<TSNMPListViewPanel*>();
        ListView* rows = list ? list->ListViewPanel()->listView() : nullptr;
        switch (c.write) {
        case Write::Editor: {
            Fill(view, c.fields);
            view.findChild<QPushButton*>(QStringLiteral("btnSetChecked"))->click();
            EXPECT_TRUE(view.ActiveStatus().startsWith("Set: Ok!")) << view.ActiveStatus().toStdString();
            return true;
        }
        case Write::EditRow: {
            QStringList key;
            for (const char* k : c.key)
                key << QString::fromLatin1(k);
            const int row = RowWithKey(*rows, key);
            EXPECT_GE(row, 0) << "no row " << key.join('.').toStdString();
            if (row < 0)
                return true;
            rows->SetSelected(row);
            ModalDriver edit("EditDialog", [&](QDialog* d) {
                Fill(*d, c.fields);
                d->findChild<QPushButton*>(QStringLiteral("btnSetChecked"))->click();
                EXPECT_FALSE(d->isVisible()) << StatusText(*d).toStdString();
            });
            list->CtrlBtnPanel()->btnEdit->click();
            EXPECT_TRUE(edit.Ran());
            return true;
        }
        case Write::AddAndDelete:
            return AddThenDelete(view, *list, *rows);
        }
        return true;
    }

    bool AddThenDelete(TConfigForm& view, TSNMPListViewPanel& list, ListView& rows)
    {
        const ViewWrite& c = GetParam();
        const QStringList key = NewRowKey(c, view.ActiveBinding()->request.Vars.IndexCount);
        if (m_phase == 0) {
            ModalDriver add("AddDialog", [&](QDialog* d) {
                for (int row : c.hiddenWhileAdding) {
                    EXPECT_TRUE(d->findChild<QLabel*>(QStringLiteral("lblRow%1").arg(row))->isHidden()) << row;
                }
                Fill(*d, c.fields);
                d->findChild<QPushButton*>(QStringLiteral("btnSetChecked"))->click();
                EXPECT_FALSE(d->isVisible()) << StatusText(*d).toStdString();
            });
            list.CtrlBtnPanel()->btnAdd->click();
            EXPECT_TRUE(add.Ran());
            for (int row : c.hiddenWhileAdding) {
                EXPECT_FALSE(view.ActiveBinding()->request.Vars.Entry(row).Access & Access::Hidden) << row;
            }
            m_phase = 1;
            return false;
        }
        if (m_phase == 1) {
            for (const Stored& s : c.stored)
                EXPECT_EQ(Sim().Get(DeviceOid(s.oid)).toStdString(), s.value) << s.oid;
            const int row = RowWithKey(rows, key);
            EXPECT_GE(row, 0) << "the new row " << key.join('.').toStdString() << " is not listed";
            if (row < 0)
                return true;
            rows.SetSelected(row);
            list.CtrlBtnPanel()->btnDelete->click();   // the dialogs answerer confirms
            m_phase = 2;
            return false;
        }
        EXPECT_LT(RowWithKey(rows, key), 0) << "the deleted row is still listed";
        for (const Stored& s : c.stored)
            EXPECT_NE(Sim().Get(DeviceOid(s.oid)).toStdString(), s.value) << s.oid;
        return true;
    }

    int m_phase = 0;
};

TEST_P(Layer2ViewWrites, ReachTheDevice)
{
    const ViewWrite& c = GetParam();
    AgentSetup agent(Sim().Port());
    DialogRecorder dialogs;
    TMainForm form(agent.Arguments());
    QAction* item = form.menuItem(QString::fromLatin1(c.item));
    ASSERT_NE(item, nullptr) << c.item;
    bool done = false;
    ModalStepper driver([&](QDialog* window) {
        auto* view = qobject_cast<TConfigForm*>(window);
        if (!view || !view->HasRead())
            return false;
        done = Step(*view);
        return done;
    });
    item->trigger();
    EXPECT_TRUE(done) << "the view did not read within the time limit";
    const int confirmations = c.write == Write::AddAndDelete ? 1 : 0;
    EXPECT_EQ(dialogs.Count(), confirmations) << dialogs.LastText().toStdString();
    if (c.write != Write::AddAndDelete) {
        for (const Stored& s : c.stored)
            EXPECT_EQ(Sim().Get(DeviceOid(s.oid)).toStdString(), s.value) << s.oid;
    }
}

#define CFM "1.3.111.2.802.1.1.8.1"

// One editor view, one row edit or one Add and Delete per sub-menu that has them.
const ViewWrite kWrites[] = {
    {"IgmpSnoopingGlobalSettings", "GlobalSettings6", Write::Editor, {},
     {{0, "disabled"}, {2, "512"}},
     {{"vendorArc.12.73.1.1.0", "2"}, {"vendorArc.12.73.1.3.0", "512"}}, {}},
    {"IgmpDynamicMaxEntry", "DynamicIPMulticastMaxEntry1", Write::Editor, {},
     {{0, "200"}},
     {{"vendorArc.11.113.1.4.2.7.12.1.0", "200"}}, {}},
    {"MldSnoopingGlobalSettings", "GlobalSettings7", Write::Editor, {},
     {{0, "disabled"}},
     {{"vendorArc.12.34.1.1.0", "2"}}, {}},
    {"ErpsGlobalSettings", "GlobalSettings12", Write::Editor, {},
     {{1, "enabled"}, {2, "enabled"}},
     {{"vendorArc.12.78.1.2.0", "1"}, {"vendorArc.12.78.1.3.0", "1"}}, {}},
    {"CfmGlobalState", "GlobalState1", Write::Editor, {},
     {{2, "enabled"}},
     {{"vendorArc.11.113.1.4.2.1.2.29.4.0", "1"}}, {}},
    {"LldpPortVlanStatus", "PortVLANTable1", Write::EditRow, {"3"},
     {{1, "false"}},
     {{"1.0.8802.1.1.2.1.5.32962.1.1.1.1.1.3", "2"}}, {}},
    {"Dot3OamTable", "OAMTable1", Write::EditRow, {"5"},
     {{1, "enabled"}, {3, "passive"}},
     {{"1.3.6.1.2.1.158.1.1.1.1.5", "1"}, {"1.3.6.1.2.1.158.1.1.1.3.5", "1"}}, {}},
    {"AggregatorPort", "AggregatorPortTable1", Write::EditRow, {"3"},
     {{1, "100"}, {14, "passive"}},
     {{"vendorArc.12.4.1.2.1.1.2.3", "100"}, {"vendorArc.12.4.1.2.1.1.15.3", "2"}}, {}},
    // The profile columns are hidden in the list but edited in the dialog.
    {"MulticastFilterPort", "PortTable6", Write::EditRow, {"5"},
     {{1, "deny"}, {2, "2"}},
     {{"vendorArc.11.113.1.4.2.22.3.1.2.5", "2"}, {"vendorArc.11.113.1.4.2.22.3.1.3.5", "2"}}, {}},
    {"MulticastFilterProfile", "MulticastFilterTable1", Write::AddAndDelete, {},
     {{0, "7"}, {1, "news"}, {2, "239.7.0.1"}, {3, "239.7.0.9"}},
     {{"vendorArc.11.113.1.4.2.22.2.1.2.7", "news"},
      {"vendorArc.11.113.1.4.2.22.2.1.3.7", "239.7.0.1"},
      {"vendorArc.11.113.1.4.2.22.2.1.4.7", "239.7.0.9"},
      {"vendorArc.11.113.1.4.2.22.2.1.5.7", "1"}}, {}},
    {"ErpsRing", "VLANTable1", Write::AddAndDelete, {},
     {{0, "4001"}, {1, "enabled"}, {2, "21"}, {4, "24"}, {10, "100"}},
     {{"vendorArc.12.78.3.1.1.2.4001", "1"},
      {"vendorArc.12.78.3.1.1.3.4001", "21"},
      {"vendorArc.12.78.3.1.1.5.4001", "24"},
      {"vendorArc.12.78.3.1.1.11.4001", "100"},
      {"vendorArc.12.78.3.1.1.22.4001", "1"}}, {}},
    {"CfmMaintenanceDomain", "MDTable1", Write::AddAndDelete, {},
     {{0, "3"}, {1, "charString"}, {2, "lab-md"}, {3, "2"}},
     {{CFM ".5.2.1.2.3", "4"}, {CFM ".5.2.1.3.3", "lab-md"}, {CFM ".5.2.1.4.3", "2"}, {CFM ".5.2.1.8.3", "1"}}, {}},
    // The Add hooks hide the CCM interval while adding.
    {"CfmMaintenanceAssociation", "NetTable1", Write::AddAndDelete, {},
     {{0, "1"}, {1, "5"}, {2, "charString"}, {3, "lab-ma"}},
     {{CFM ".6.1.1.2.1.5", "2"}, {CFM ".6.1.1.3.1.5", "lab-ma"}, {CFM ".6.1.1.5.1.5", "1"}},
     {4}},
};

#undef CFM

INSTANTIATE_TEST_SUITE_P(Layer2Menus, Layer2ViewWrites, ::testing::ValuesIn(kWrites),
                         [](const ::testing::TestParamInfo<ViewWrite>& info) { return info.param.name; });

} // namespace
