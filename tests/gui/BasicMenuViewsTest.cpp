// The generated views of the Basic Configuration, RMON, Bridge, VLAN, SNMP V3, Layer 3 and
// Single IP menus, opened from the main window's menu as a user opens them: one editor
// view per sub-menu writes a field, one list view per sub-menu adds a row and deletes it,
// and the simulator is asked what it stored.
#include "MainWindowHarness.h"
#include "ViewTestDriver.h"

#include "platform/ListView.h"
#include "platform/StatusBar.h"
#include "support/DialogRecorder.h"
#include "views/ConfigFormUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

const QString kVendor = QStringLiteral(TRX_VENDOR_ARC);

// Instance sub-identifiers of index values, as the tables' INDEX clauses write them.
QString Chars(const QString& text)
{
    QStringList ids;
    for (const QChar c : text)
        ids << QString::number(c.unicode());
    return ids.join(QLatin1Char('.'));
}
QString Text(const QString& text) // with its length first
{
    return QString::number(text.size()) + QLatin1Char('.') + Chars(text);
}
QString Octets(const QString& hex) // fixed size: one sub-identifier per octet
{
    QStringList ids;
    for (int i = 0; i + 1 < hex.size(); i += 2)
        ids << QString::number(hex.mid(i, 2).toInt(nullptr, 16));
    return ids.join(QLatin1Char('.'));
}
QString HexText(const QString& hex) // octet string with its length first
{
    return QString::number(hex.size() / 2) + QLatin1Char('.') + Octets(hex);
}

struct Field {
    int row;
    const char* value;   // an edit's text or a selector's label
};

struct Stored {
    QString oid;
    QString value;
    bool hex = false;   // octets, compared in hexadecimal

    QString Read(const SimProcess& sim) const
    {
        return hex ? sim.Get(oid, {"-Ox"}).remove(QLatin1Char(' ')) : sim.Get(oid);
    }
};

// What the user types into a view's fields (the editor, or the Add dialog): the value,
// and the row's check box ticked where the form offers one.
void Fill(QWidget* form, const std::vector<Field>& fields)
{
    for (const Field& f : fields) {
        const QString row = QString::number(f.row);
        if (auto* combo = form->findChild<QComboBox*>(QStringLiteral("cbxRow") + row)) {
            const int index = combo->findText(QString::fromUtf8(f.value));
            EXPECT_GE(index, 0) << "no option " << f.value << " in row " << f.row;
            combo->setCurrentIndex(index);
        } else if (auto* edit = form->findChild<QLineEdit*>(QStringLiteral("edRow") + row)) {
            edit->setText(QString::fromUtf8(f.value));
        } else {
            ADD_FAILURE() << "no field in row " << f.row;
        }
        auto* check = form->findChild<QCheckBox*>(QStringLiteral("cbRow") + row);
        if (check && !check->isHidden() && check->isEnabled() && !check->isChecked())
            check->click();
    }
}

class BasicMenuViews : public SimTest {
protected:
    // Opens the menu entry and runs `step` on its view each tick until it returns true,
    // then closes the view. A step never waits itself.
    void Drive(const char* item, const std::function<bool(TConfigForm*)>& step)
    {
        AgentSetup agent(Sim().Port());
        TMainForm form(agent.Arguments());
        QAction* entry = form.menuItem(QString::fromLatin1(item));
        ASSERT_NE(entry, nullptr) << item << " is not in the menu";
        bool done = false;
        ModalStepper stepper([&](QDialog* window) {
            done = step(qobject_cast<TConfigForm*>(window));
            return done;
        });
        entry->trigger();
        EXPECT_TRUE(done) << item << ": the view did not get through its steps in time";
    }
};

// ---- writing through an editor view ---------------------------------------------------

struct EditorCase {
    const char* item;
    Field field;
    QString oid;       // the object written, or empty for an action scalar
    QString stored;    // what the device holds afterwards, or the action log's line
};

void PrintTo(const EditorCase& c, std::ostream* out)
{
    *out << c.item;
}

class EditorWrite : public BasicMenuViews, public ::testing::WithParamInterface<EditorCase> {};

TEST_P(EditorWrite, StoresTheField)
{
    const EditorCase& c = GetParam();
    DialogRecorder dialogs;
    QString status;
    Drive(c.item, [&](TConfigForm* view) {
        if (!view || !view->HasRead())
            return false;
        EXPECT_EQ(view->ViewKind(), TConfigForm::ViewEditor);
        Fill(view, {c.field});
        view->findChild<QPushButton*>("btnSetChecked")->click();
        status = view->ActiveStatus();
        return true;
    });
    EXPECT_TRUE(status.startsWith("Set: Ok!")) << status.toStdString();
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    if (c.oid.isEmpty())
        EXPECT_TRUE(Sim().ActionLog().join('\n').contains(c.stored)) << Sim().ActionLog().join('|').toStdString();
    else
        EXPECT_EQ(Sim().Get(c.oid).toStdString(), c.stored.toStdString());
}

// One writable editor view of each sub-menu that has one. SNMP V3's only writable scalar
// is the target MIB's spin lock, which managers write only as part of another change.
const EditorCase kEditorCases[] = {
    {"AlarmLinkSettings1", {3, "relay-and-trap"}, kVendor + ".11.113.1.4.2.1.3.4.0", "4"},
    {"ConsoleModeControl1", {0, "115200"}, kVendor + ".12.1.5.1.0", "4"},
    {"GratuitousARPManagementInfomation1", {3, "enabled"}, kVendor + ".12.1.2.12.2.5.0", "3"},
    {"DeleteAllState1", {0, "start"}, QString(), " trusted-host-delete-all 2"},
    {"SystemTime1", {3, "-300"}, kVendor + ".12.10.10.4.0", "-300"},
    {"GlobalSettings1", {2, "1440"}, kVendor + ".12.12.3.3.0", "1440"},
    {"MaxConcurrentRequests1", {0, "5"}, "1.3.6.1.2.1.80.1.1.0", "5"},
    {"MaxConcurrentRequests2", {0, "4"}, "1.3.6.1.2.1.81.1.1.0", "4"},
    {"SaveChanges1", {0, "all"}, QString(), " save 5"},
    {"RMONControl1", {0, "disabled"}, kVendor + ".11.113.1.4.2.1.2.16.0", "2"},
    {"Information1", {4, "600"}, "1.3.6.1.2.1.17.4.2.0", "600"},
    {"ConfigurationIdentification1", {0, "region-1"}, kVendor + ".12.15.2.1.0", "region-1"},
    {"BasicConfigure1", {2, "enabled"}, "1.3.6.1.2.1.17.6.1.1.3.0", "1"},
    {"GlobalStateSettings1", {0, "enabled"}, kVendor + ".12.57.1.1.0", "3"},
    {"PVIDAutoAssignment1", {0, "disabled"}, kVendor + ".11.113.1.4.2.23.3.0", "2"},
    {"AllIPInterfaceStateSettings1", {1, "disabled"}, kVendor + ".11.113.1.4.3.2.1.2.0", "2"},
    {"NeighborCacheDeleteSettings", {0, "dynamic"}, QString(), " ipv6-neighbor-delete 3"},
    {"DHCPRelayManagement1", {1, "8"}, kVendor + ".12.42.3.2.2.0", "8"},
    {"GlobalSettings13", {2, "180"}, kVendor + ".12.8.1.2.3.0", "180"},
};

INSTANTIATE_TEST_SUITE_P(Menus, EditorWrite, ::testing::ValuesIn(kEditorCases),
                         [](const ::testing::TestParamInfo<EditorCase>& info) { return std::string(info.param.item); });

// ---- adding and deleting a row through a list view ------------------------------------

struct ListCase {
    const char* item;
    std::vector<Field> fields;   // typed into the Add dialog
    QStringList key;             // the index columns as the list shows the new row
    std::vector<Stored> stored;  // objects of the new row and their values
};

void PrintTo(const ListCase& c, std::ostream* out)
{
    *out << c.item;
}

int RowOf(ListView* list, const QStringList& key)
{
    for (int r = 0; r < list->ItemCount(); ++r) {
        if (list->RowTexts(r).mid(0, key.size()) == key)
            return r;
    }
    return -1;
}

class ListAddDelete : public BasicMenuViews, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListAddDelete, CreatesTheRowAndDestroysIt)
{
    const ListCase& c = GetParam();
    DialogRecorder dialogs(DialogButton::Ok);   // answers the delete confirmation
    enum { Add, Delete, Gone } phase = Add;
    std::optional<QStringList> added;
    bool listedAfterAdd = false;
    Drive(c.item, [&](TConfigForm* view) {
        if (!view || !view->HasRead())
            return false;
        ListView* list = view->findChild<ListView*>();
        if (!list) {
            ADD_FAILURE() << "no list";
            return true;
        }
        switch (phase) {
        case Add: {
            EXPECT_LT(RowOf(list, c.key), 0) << "the row exists before it is added";
            ModalDriver dialog("AddDialog", [&](QDialog* d) {
                Fill(d, c.fields);
                d->findChild<QPushButton*>("btnSetChecked")->click();
            });
            view->findChild<QPushButton*>("btnAdd")->click();
            EXPECT_TRUE(dialog.Ran());
            added.emplace();
            for (const Stored& s : c.stored)
                *added << s.Read(Sim());
            phase = Delete;
            return false;
        }
        case Delete: {
            const int row = RowOf(list, c.key);
            if (row < 0)
                return false;   // the list is read again after the Add
            listedAfterAdd = true;
            list->SetSelected(row);
            view->findChild<QPushButton*>("btnDelete")->click();
            phase = Gone;
            return false;
        }
        case Gone:
            return RowOf(list, c.key) < 0;
        }
        return true;
    });
    ASSERT_TRUE(added.has_value()) << "the Add dialog never opened";
    for (std::size_t i = 0; i < c.stored.size(); ++i)
        EXPECT_EQ(added->value(qsizetype(i)).toStdString(), c.stored[i].value.toStdString()) << c.stored[i].oid.toStdString();
    EXPECT_TRUE(listedAfterAdd);
    const QString after = c.stored.front().Read(Sim());
    EXPECT_TRUE(after.isEmpty() || after.startsWith("No Such")) << "the row is still on the device: " << after.toStdString();
    ASSERT_EQ(dialogs.Count(), 1) << dialogs.LastText().toStdString();
    EXPECT_EQ(dialogs.LastText().toStdString(), "Are you sure to delete it?");
}

const QString kSystem = Text(QStringLiteral("System"));

// One list view with Add and Delete of each sub-menu that has one.
const ListCase kListCases[] = {
    {"TrustedHostTable1", {{0, "9"}, {1, "203.0.113.9"}, {2, "255.255.255.255"}}, {"9"},
     {{kVendor + ".12.1.2.10.1.1.2.9", "203.0.113.9"}}},
    {"MailReceiverTable1", {{0, "5"}, {1, "ops@example.com"}}, {"5"},
     {{kVendor + ".12.29.3.1.1.2.5", "ops@example.com"}}},
    {"ControlTable1", {{0, "ops"}, {1, "router"}, {2, "192.0.2.254"}, {3, "2"}, {4, "4"}, {5, "enabled"}},
     {"ops", "router"}, {{"1.3.6.1.2.1.80.1.2.1.4." + Text("ops") + "." + Text("router"), "192.0.2.254"}}},
    {"ControlTable2", {{0, "ops"}, {1, "core"}, {2, "198.51.100.1"}, {6, "16"}}, {"ops", "core"},
     {{"1.3.6.1.2.1.81.1.2.1.10." + Text("ops") + "." + Text("core"), "16"}}},
    {"MSTPInstanceControl1", {{0, "5"}, {2, "300-310"}, {11, "4096"}}, {"5"},
     {{kVendor + ".12.15.2.3.1.3.5", "300-310"}, {kVendor + ".12.15.2.3.1.12.5", "4096"}}},
    {"GroupTable1", {{0, "ethernet"}, {1, "88CC"}, {2, "3"}}, {"ethernet", "88CC"},
     {{"1.3.6.1.2.1.17.7.1.5.1.1.3.1." + HexText("88CC"), "3"}}},
    {"MACbasedVLAN1", {{0, "00005E0053C8"}, {1, "30"}}, {"00005E0053C8", "30"},
     {{kVendor + ".12.56.3.2.1.4." + Octets("00005E0053C8") + ".30", "1"}}},
    {"VLANTranslationCVIDTable1", {{0, "300"}, {1, "3000"}, {2, "1-4"}}, {"300"},
     {{kVendor + ".12.57.4.3.1.2.300", "3000"}, {kVendor + ".12.57.4.3.1.3.300", "F0", true}}},
    {"TargetParameters1", {{0, "p-test"}, {1, "snmpv3"}, {2, "usm"}, {3, "ops"}, {4, "authPriv"}}, {"p-test"},
     {{"1.3.6.1.6.3.12.1.3.1.4." + Chars("p-test"), "ops"}}},
    {"UserTable1", {{0, "80007ED90300005E005300"}, {1, "ops"}, {11, "nonVolatile"}}, {"80007ED90300005E005300", "ops"},
     {{"1.3.6.1.6.3.15.1.2.2.1.12." + HexText("80007ED90300005E005300") + "." + Text("ops"), "3"}}},
    {"SecurityGroupTable1", {{0, "usm"}, {1, "ops"}, {2, "ops-group"}}, {"usm", "ops"},
     {{"1.3.6.1.6.3.16.1.2.1.3.3." + Text("ops"), "ops-group"}}},
    {"NotifyTable1", {{0, "alarm"}, {1, "alarm"}, {2, "inform"}}, {"alarm"},
     {{"1.3.6.1.6.3.13.1.1.1.2." + Chars("alarm"), "alarm"}}},
    {"CommunityStringTable1", {{0, "lab"}, {1, "lab-ro"}, {2, "lab"}}, {"lab"},
     {{"1.3.6.1.6.3.18.1.1.1.2." + Chars("lab"), "lab-ro"}}},
    {"IPv6AddressControlTable1", {{0, "System"}, {1, "20010DB8000000000000000000000099"}, {2, "64"}},
     {"System", "20010DB8000000000000000000000099", "64"},
     {{kVendor + ".11.113.1.4.3.2.1.5.1.4." + kSystem + "." + Octets("20010DB8000000000000000000000099") + ".64", "1"}}},
    {"NeighborCacheTable1", {{0, "System"}, {1, "20010DB8000000000000000000000077"}, {2, "00005E005377"}},
     {"System", "20010DB8000000000000000000000077", "00005E005377"},
     {{kVendor + ".12.26.4.1.1.4." + kSystem + "." + Octets("20010DB8000000000000000000000077") + "."
           + Octets("00005E005377"),
       "1"}}},
};

INSTANTIATE_TEST_SUITE_P(Menus, ListAddDelete, ::testing::ValuesIn(kListCases),
                         [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.item); });

// A typed index outside its range is refused in the Add dialog with one message, the
// dialog stays open with what was typed, and nothing reaches the device ("-1" once went
// out as instance 4294967295).
TEST_F(BasicMenuViews, AddDialogRefusesIndexesOutsideTheirRange)
{
    const struct {
        const char* item;
        int keyRow;
        std::vector<Field> others;
        QString column;   // a column of the row, without the instance
    } views[] = {
        {"MailReceiverTable1", 0, {{1, "ops@example.com"}}, kVendor + ".12.29.3.1.1.2"},
        {"TrustedHostTable1", 0, {{1, "203.0.113.9"}, {2, "255.255.255.255"}}, kVendor + ".12.1.2.10.1.1.2"},
    };
    const struct {
        const char* text;
        const char* message;
    } keys[] = {
        {"-1", "must be a number from 0 to "},
        {"", "is empty. Enter a number from 0 to "},
        {"4294967296", "must be a number from 0 to "},
        {"five", "must be a number from 0 to "},
    };
    for (const auto& v : views) {
        SCOPED_TRACE(v.item);
        for (const auto& k : keys) {
            SCOPED_TRACE(k.text);
            DialogRecorder dialogs;
            bool stayedOpen = false;
            QString typed;
            QString dialogStatus;
            Drive(v.item, [&](TConfigForm* view) {
                if (!view || !view->HasRead())
                    return false;
                ModalDriver dialog("AddDialog", [&](QDialog* d) {
                    std::vector<Field> fields = v.others;
                    fields.push_back({v.keyRow, k.text});
                    Fill(d, fields);
                    d->findChild<QPushButton*>("btnSetChecked")->click();
                    for (StatusBar* bar : d->findChildren<StatusBar*>())
                        dialogStatus += bar->SimpleText();
                    stayedOpen = d->isVisible();
                    if (auto* edit = d->findChild<QLineEdit*>(QStringLiteral("edRow%1").arg(v.keyRow)))
                        typed = edit->text();
                });
                view->findChild<QPushButton*>("btnAdd")->click();
                EXPECT_TRUE(dialog.Ran());
                return true;
            });
            ASSERT_EQ(dialogs.Count(), 1) << dialogs.LastText().toStdString() << dialogStatus.toStdString();
            EXPECT_TRUE(dialogs.LastText().contains(QString::fromLatin1(k.message))) << dialogs.LastText().toStdString();
            EXPECT_TRUE(stayedOpen);
            EXPECT_EQ(typed, QString::fromLatin1(k.text));
            for (const char* instance : {"4294967295", "0"}) {
                const QString stored = Sim().Get(v.column + QLatin1Char('.') + QString::fromLatin1(instance));
                EXPECT_TRUE(stored.isEmpty() || stored.startsWith("No Such")) << instance << ": " << stored.toStdString();
            }
        }
    }
}

// A typed text the device cannot take (a tab, a line break, more than a DisplayString
// holds) is refused with its reason in the status line before anything is sent; a text
// beyond Latin-1 goes out as UTF-8 and reads back as typed.
TEST_F(BasicMenuViews, AddDialogRefusesTextsTheDeviceCannotTake)
{
    const QString column = kVendor + ".12.29.3.1.1.2";
    const struct {
        const char* name;
        QString text;
        const char* status;   // in the view's status line; null: stored
    } cases[] = {
        {"Tab", QStringLiteral("ops\t@example.com"), "the text holds a tab (at position 4)"},
        {"LineFeed", QStringLiteral("ops@example.com\n"), "the text holds a line break (at position 16)"},
        {"TooLong", QString(300, QLatin1Char('x')), "the text is 300 octets long; the device takes at most 255."},
        {"Utf8", QString::fromUtf8("b\xC3\xBCro@example.com"), nullptr},
    };
    int index = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString instance = QString::number(++index);
        DialogRecorder dialogs;
        QString dialogStatus;
        Drive("MailReceiverTable1", [&](TConfigForm* view) {
            if (!view || !view->HasRead())
                return false;
            ModalDriver dialog("AddDialog", [&](QDialog* d) {
                Fill(d, {{0, instance.toLatin1().constData()}});
                if (auto* edit = d->findChild<QLineEdit*>(QStringLiteral("edRow1")))
                    edit->setText(c.text);
                if (auto* check = d->findChild<QCheckBox*>(QStringLiteral("cbRow1")); check && !check->isChecked())
                    check->click();
                d->findChild<QPushButton*>("btnSetChecked")->click();
                for (StatusBar* bar : d->findChildren<StatusBar*>())
                    dialogStatus += bar->SimpleText() + QLatin1Char('|');
            });
            view->findChild<QPushButton*>("btnAdd")->click();
            EXPECT_TRUE(dialog.Ran());
            return true;
        });
        EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
        const QString stored = Sim().Get(column + QLatin1Char('.') + instance);
        if (c.status) {
            // The dialog stays open with its status line saying why.
            EXPECT_TRUE(dialogStatus.contains(QString::fromLatin1(c.status))) << dialogStatus.toStdString();
            EXPECT_TRUE(stored.isEmpty() || stored.startsWith("No Such")) << stored.toStdString();
        } else {
            EXPECT_EQ(Sim().Get(column + QLatin1Char('.') + instance, {"-Ox"}).remove(QLatin1Char(' ')).remove(QLatin1Char('\n')).toUpper(),
                      QString::fromLatin1(c.text.toUtf8().toHex().toUpper()));
        }
    }
}

// One bad value in a field limited to 1-65535 says so once: when the focus leaves the
// field for the Set button, and not again when the button is clicked.
TEST_F(BasicMenuViews, OneBadValueGivesOneMessage)
{
    DialogRecorder dialogs;
    QString before;
    Drive("BasicManagement1", [&](TConfigForm* view) {
        if (!view || !view->HasRead())
            return false;
        auto* edit = view->findChild<QLineEdit*>(QStringLiteral("edRow4"));
        auto* set = view->findChild<QPushButton*>("btnSetChecked");
        if (!edit || !set) {
            ADD_FAILURE() << "no field or no Set button";
            return true;
        }
        view->activateWindow();
        edit->setFocus(Qt::TabFocusReason);
        if (!WaitFor([edit] { return edit->hasFocus(); }, 2000)) {
            ADD_FAILURE() << "the field never had the focus";
            return true;
        }
        before = edit->text();
        edit->setText(QStringLiteral("70000"));
        if (auto* check = view->findChild<QCheckBox*>(QStringLiteral("cbRow4")); check && !check->isChecked())
            check->click();
        // A mouse press on the button takes the focus first, then clicks.
        set->setFocus(Qt::MouseFocusReason);
        WaitFor([] { return false; }, 200);
        set->click();
        WaitFor([] { return false; }, 200);
        return true;
    });
    ASSERT_EQ(dialogs.Count(), 1) << dialogs.LastText().toStdString();
    EXPECT_EQ(dialogs.LastText(), " Please enter a number between 1 and 65535!");
}

} // namespace
