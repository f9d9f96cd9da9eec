// The generated views of the Security menu and of Layer 2's filtering, QoS and port
// menus, opened from the main window's menu and driven as a user drives them: what each
// write, Add and Delete leaves on the device is read back from trxsim.
#include "MainWindowHarness.h"
#include "ViewTestDriver.h"

#include "binding/KvSNMPRequest2Edits.h"
#include "platform/ListView.h"
#include "support/DialogRecorder.h"
#include "views/ConfigFormUnit.h"
#include "views/CtrlBtnPanel.h"
#include "views/EditsPanel.h"
#include "views/ListViewPanel.h"
#include "views/MsgPanel.h"
#include "views/SNMPEditorPanel.h"
#include "views/SNMPListViewPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// An object on the device; "vendorArc" stands for the vendor's prefix.
QString DeviceOid(const char* oid)
{
    return QString::fromLatin1(oid).replace(QStringLiteral("vendorArc"), QStringLiteral(TRX_VENDOR_ARC));
}

// One field of an editor or of an Add or Edit dialog: the row and the text or option
// label the user gives it.
struct Field {
    int row;
    const char* value;
};

// Gives the fields their values and ticks their check boxes where the row has one.
void Fill(TEditsPanel* rows, const std::vector<Field>& fields)
{
    for (const Field& f : fields) {
        _sSetComponentsProperties& r = rows->Row(f.row);
        if (auto* combo = qobject_cast<QComboBox*>(r.valueControl)) {
            const int index = combo->findText(QString::fromUtf8(f.value));
            EXPECT_GE(index, 0) << "row " << f.row << " has no option " << f.value;
            combo->setCurrentIndex(index);
        } else if (auto* edit = qobject_cast<QLineEdit*>(r.valueControl)) {
            EXPECT_FALSE(edit->isReadOnly()) << "row " << f.row;
            edit->setText(QString::fromUtf8(f.value));
        }
        if (!r.checkBox->isHidden() && r.checkBox->isEnabled() && !r.checkBox->isChecked())
            r.checkBox->click();
    }
}

// The list row whose first columns show these texts, or -1.
int RowOf(ListView* list, const std::vector<const char*>& key)
{
    for (int row = 0; row < list->ItemCount(); ++row) {
        const QStringList texts = list->RowTexts(row);
        bool match = texts.size() >= qsizetype(key.size());
        for (std::size_t i = 0; match && i < key.size(); ++i)
            match = texts[qsizetype(i)] == QString::fromUtf8(key[i]);
        if (match)
            return row;
    }
    return -1;
}

// The view's page `page` is shown and has read (or written since); its binding is idle.
bool PageReady(TConfigForm& view, int page)
{
    if (view.PageControl() && view.PageControl()->currentIndex() != page) {
        view.PageControl()->setCurrentIndex(page);
        return false;
    }
    TSNMPPanel* panel = view.PanelAt(page);
    if (!panel || !view.ActiveBinding() || view.ActiveBinding()->busy())
        return false;
    const QString status = panel->MsgPanel()->Text();
    return status.startsWith(QStringLiteral("Get: Ok!")) || status.startsWith(QStringLiteral("Set: Ok!"));
}

// The panel of the page (0 for a view without pages), when it is of the kind the test
// drives.
template <typename Panel> Panel* PanelOf(TConfigForm& view, int page)
{
    auto* panel = qobject_cast<Panel*>(view.PanelAt(page));
    if (!panel)
        ADD_FAILURE() << "page " << page << " is not a " << Panel::staticMetaObject.className();
    return panel;
}

class SecurityMenuViews : public SimTest {
protected:
    // What the device holds in the object (empty when it has none).
    static std::string Stored(const char* oid)
    {
        const QString value = Sim().Get(DeviceOid(oid));
        return value.startsWith(QStringLiteral("No Such")) ? std::string() : value.toStdString();
    }

    // Opens the menu entry and runs the step on its view at every turn until the step
    // says it is done; the view is closed then.
    static void Drive(const char* item, const std::function<bool(TConfigForm&)>& step)
    {
        AgentSetup agent(Sim().Port());
        TMainForm form(agent.Arguments());
        QAction* action = form.menuItem(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item << " is not in the menu";
        bool done = false;
        ModalStepper stepper([&](QDialog* window) {
            auto* view = qobject_cast<TConfigForm*>(window);
            done = view && step(*view);
            return !view || done;
        });
        action->trigger();
        EXPECT_TRUE(done) << item << ": the view did not get through its steps in time";
    }
};

// A write through an editor view: one field changed, written, and stored by the device.
struct EditorCase {
    const char* item;
    Field field;
    const char* oid;
    const char* stored;
};

void PrintTo(const EditorCase& c, std::ostream* out)
{
    *out << c.item;
}

class EditorWrites : public SecurityMenuViews, public ::testing::WithParamInterface<EditorCase> {};

TEST_P(EditorWrites, StoreTheField)
{
    const EditorCase& c = GetParam();
    ASSERT_NE(Stored(c.oid), c.stored) << "the device holds the value already";
    DialogRecorder dialogs;
    QString status;
    Drive(c.item, [&](TConfigForm& view) {
        if (!PageReady(view, 0))
            return false;
        auto* panel = PanelOf<TSNMPEditorPanel>(view, 0);
        if (!panel)
            return true;
        Fill(panel->EditsPanel(), {c.field});
        QPushButton* set = panel->CtrlBtnPanel()->btnSetChecked;
        EXPECT_TRUE(set->isEnabled());
        set->click();
        status = panel->MsgPanel()->Text();
        return true;
    });
    EXPECT_TRUE(status.startsWith("Set: Ok!")) << status.toStdString();
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    EXPECT_EQ(Stored(c.oid), c.stored);
}

// One editor of every sub-menu that has editors.
const EditorCase kEditorCases[] = {
    {"AuthenticationModeSettings1", {0, "mac-based"}, "vendorArc.12.3.1.1.0", "3"},
    {"Configuration1", {0, "disabled"}, "1.0.8802.1.1.1.1.1.1.0", "2"},
    {"RADIUSControl1", {1, "4"}, "vendorArc.12.3.2.2.0", "4"},
    {"AACInformation1", {4, "45"}, "vendorArc.12.5.2.5.0", "45"},
    {"SSHManagement1", {5, "300"}, "vendorArc.12.6.1.6.0", "300"},
    {"GlobalManagement1", {0, "disabled"}, "vendorArc.12.19.1.1.0", "2"},
    {"GlobalSettings3", {1, "enabled"}, "vendorArc.12.23.1.2.0", "1"},
    {"GlobalSettings4", {0, "enabled"}, "vendorArc.12.59.1.1.0", "1"},
    {"Information2", {0, "64"}, "vendorArc.12.35.1.6.0", "64"},
    {"GlobalSettings5", {1, "30min"}, "vendorArc.12.37.1.4.0", "3"},
    {"Layer2DeviceGlobalSettings1", {4, "100"}, "vendorArc.11.113.1.4.2.1.2.5.0", "100"},
    {"ACLInformation1", {4, "enabled"}, "vendorArc.12.9.1.5.0", "1"},
    {"GlobalSettings9", {0, "enabled"}, "vendorArc.12.9.1.6.0", "1"},
    {"JumboFrameSettings1", {0, "enabled"}, "vendorArc.11.113.1.4.2.2.4.0", "3"},
    {"QoSSchedulingMechanismControl1", {0, "strict"}, "vendorArc.11.113.1.4.2.3.5.0", "1"},
    {"GlobalSettings8", {1, "10"}, "vendorArc.12.25.1.2.0", "10"},
    {"LoopDetectControl1", {1, "20"}, "vendorArc.11.113.1.4.2.21.1.2.0", "20"},
    {"GlobalSettings11", {1, "120"}, "vendorArc.12.76.1.2.0", "120"},
    {"GlobalSettings10", {0, "disabled"}, "vendorArc.12.60.1.1.0", "2"},
    {"PPPoECircuitIDInsertion1", {0, "disabled"}, "vendorArc.12.79.1.1.0", "2"},
};

INSTANTIATE_TEST_SUITE_P(SecurityMenus, EditorWrites, ::testing::ValuesIn(kEditorCases),
                         [](const ::testing::TestParamInfo<EditorCase>& info) { return std::string(info.param.item); });

// A row changed through a list view's Edit dialog.
struct EditCase {
    const char* item;
    std::vector<const char*> key;   // the row's first column texts
    Field field;
    const char* oid;
    const char* stored;
};

void PrintTo(const EditCase& c, std::ostream* out)
{
    *out << c.item;
}

class ListEdits : public SecurityMenuViews, public ::testing::WithParamInterface<EditCase> {};

TEST_P(ListEdits, StoreTheChangedColumn)
{
    const EditCase& c = GetParam();
    ASSERT_NE(Stored(c.oid), c.stored);
    DialogRecorder dialogs;
    bool edited = false;
    Drive(c.item, [&](TConfigForm& view) {
        if (!PageReady(view, 0))
            return false;
        auto* panel = PanelOf<TSNMPListViewPanel>(view, 0);
        if (!panel)
            return true;
        if (edited)
            return true;
        ListView* list = panel->ListViewPanel()->listView();
        const int row = RowOf(list, c.key);
        EXPECT_GE(row, 0) << "no row " << c.key.front();
        if (row < 0)
            return true;
        list->SetSelected(row);
        ModalDriver dialog("EditDialog", [&](QDialog* d) {
            Fill(panel->EditsPanel(), {c.field});
            d->findChild<QPushButton*>("btnSetChecked")->click();
            EXPECT_FALSE(d->isVisible()) << "the dialog stayed open: " << panel->MsgPanel()->Text().toStdString();
        });
        panel->CtrlBtnPanel()->btnEdit->click();
        EXPECT_TRUE(dialog.Ran());
        edited = true;
        return false;  // closed once the list has been read again
    });
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    EXPECT_EQ(Stored(c.oid), c.stored);
}

const EditCase kEditCases[] = {
    {"PortConfiguration1", {"3"}, {7, "120"}, "1.0.8802.1.1.1.1.2.1.1.7.3", "120"},
    {"PortControlTable1", {"24", "copper"}, {7, "db-server"}, "vendorArc.11.113.1.4.2.2.2.1.8.24.1", "db-server"},
    {"DSCPPRITable1", {"46"}, {1, "7"}, "vendorArc.11.113.1.4.2.17.3.5.1.2.46", "7"},
    {"ACLTable1", {"1", "2"}, {2, "workhours"}, "vendorArc.12.50.3.2.1.3.1.2", "workhours"},
};

INSTANTIATE_TEST_SUITE_P(SecurityMenus, ListEdits, ::testing::ValuesIn(kEditCases),
                         [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.item); });

// A row added through a list view's Add dialog and deleted again, or (without fields) an
// existing row deleted.
struct RowCase {
    const char* item;
    int page;
    std::vector<Field> fields;       // the Add dialog's fields, keys first; none: delete only
    std::vector<const char*> key;    // the row's first column texts
    const char* oid;                 // a column of the row
    const char* stored;
};

void PrintTo(const RowCase& c, std::ostream* out)
{
    *out << c.item;
}

class RowsAddedAndDeleted : public SecurityMenuViews, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowsAddedAndDeleted, ReachTheDevice)
{
    const RowCase& c = GetParam();
    const bool add = !c.fields.empty();
    ASSERT_EQ(Stored(c.oid) == c.stored, !add) << "the row must be there for a delete only, not for an add";
    DialogRecorder dialogs;
    enum { Adding, Deleting, Closing } phase = add ? Adding : Deleting;
    std::string storedAfterAdd;
    Drive(c.item, [&](TConfigForm& view) {
        if (!PageReady(view, c.page))
            return false;
        auto* panel = PanelOf<TSNMPListViewPanel>(view, c.page);
        if (!panel)
            return true;
        ListView* list = panel->ListViewPanel()->listView();
        switch (phase) {
        case Adding: {
            ModalDriver dialog("AddDialog", [&](QDialog* d) {
                Fill(panel->EditsPanel(), c.fields);
                d->findChild<QPushButton*>("btnSetChecked")->click();
                EXPECT_FALSE(d->isVisible()) << "the dialog stayed open: " << panel->MsgPanel()->Text().toStdString();
            });
            panel->CtrlBtnPanel()->btnAdd->click();
            EXPECT_TRUE(dialog.Ran());
            storedAfterAdd = Stored(c.oid);
            phase = Deleting;
            return false;
        }
        case Deleting: {
            const int row = RowOf(list, c.key);
            EXPECT_GE(row, 0) << "the list shows no row " << c.key.front();
            if (row < 0)
                return true;
            list->SetSelected(row);
            EXPECT_TRUE(panel->CtrlBtnPanel()->btnDelete->isEnabled());
            panel->CtrlBtnPanel()->btnDelete->click();
            phase = Closing;
            return false;
        }
        case Closing:
            EXPECT_LT(RowOf(list, c.key), 0) << "the deleted row is still listed";
            return true;
        }
        return true;
    });
    if (add) {
        EXPECT_EQ(storedAfterAdd, c.stored);
    }
    ASSERT_EQ(dialogs.Count(), 1) << dialogs.LastText().toStdString();
    EXPECT_EQ(dialogs.LastText().toStdString(), "Are you sure to delete it?");
    EXPECT_EQ(Stored(c.oid), "") << "the row is still on the device";
}

// One list of every sub-menu whose lists create or delete rows.
const RowCase kRowCases[] = {
    {"ServerGroup1", 0, {{0, "noc"}, {1, "192.0.2.41"}, {2, "tacacs-plus"}}, {"noc"},
     "vendorArc.12.5.9.1.3.3.110.111.99", "3"},
    {"DataBaseTable1", 0, {{0, "00005E0053E1"}, {1, "guests"}}, {"00005E0053E1"},
     "vendorArc.12.35.4.1.1.2.0.0.94.0.83.225", "guests"},
    {"BlockedTable1", 0, {}, {"10", "00005E0053C5"}, "vendorArc.12.23.4.2.1.6.10.0.0.94.0.83.197", "1"},
    {"FlowMeterTable1", 0, {{0, "3"}, {1, "4"}, {2, "2048"}, {4, "46"}}, {"3", "4"}, "vendorArc.12.9.6.1.1.5.3.4", "46"},
    {"PacketContentMask1", 1, {{0, "5"}, {1, "3"}, {3, "14"}, {4, "0FFF"}}, {"5", "3"},
     "vendorArc.12.9.2.10.2.1.4.5.3", "14"},
    {"OffsetsTable1", 0, {{0, "5"}, {1, "1"}, {2, "3"}, {3, "0011"}, {5, "00FF"}}, {"5", "1", "3"},
     "vendorArc.12.9.3.10.2.1.5.5.1.3", "1"},
    {"IPv6MaskCPUInterfaceFiltering1", 0, {{0, "2"}, {3, "src-ipv6-addr"}, {4, "FFFFFFFFFFFFFFFF0000000000000000"}},
     {"2"}, "vendorArc.12.9.4.4.1.4.2", "3"},
};

INSTANTIATE_TEST_SUITE_P(SecurityMenus, RowsAddedAndDeleted, ::testing::ValuesIn(kRowCases),
                         [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.item); });

// The BPDU protection recover timer is 0 (off) or 60 to 1000000 seconds: a user who
// leaves the field with anything else gets the device's message and the old text back,
// so that Set never sends it.
TEST_F(SecurityMenuViews, BpduRecoverTimerTakesZeroOrSixtyAndMore)
{
    const char* const oid = "vendorArc.12.76.1.2.0";
    const std::string before = Stored(oid);
    ASSERT_FALSE(before.empty());
    struct {
        const char* text;
        bool accepted;
    } const entries[] = {{"30", false}, {"1000001", false}, {"0", true}};
    DialogRecorder dialogs;
    std::size_t next = 0;
    bool typed = false;
    QString status;
    Drive("GlobalSettings11", [&](TConfigForm& view) {
        if (!PageReady(view, 0))
            return false;
        auto* panel = PanelOf<TSNMPEditorPanel>(view, 0);
        auto* edit = panel ? qobject_cast<QLineEdit*>(panel->EditsPanel()->Row(1).valueControl) : nullptr;
        if (!edit)
            return true;
        QPushButton* set = panel->CtrlBtnPanel()->btnSetChecked;
        const auto& entry = entries[next];
        if (!typed) {
            // The user types into the field, then clicks elsewhere.
            if (!edit->hasFocus()) {
                edit->setFocus(Qt::MouseFocusReason);
                return false;
            }
            edit->setText(QString::fromLatin1(entry.text));
            panel->EditsPanel()->Row(0).valueControl->setFocus(Qt::MouseFocusReason);
            typed = true;
            return false;
        }
        typed = false;
        if (entry.accepted) {
            EXPECT_EQ(dialogs.Count(), 0) << entry.text << ": " << dialogs.LastText().toStdString();
            EXPECT_EQ(edit->text().toStdString(), entry.text);
        } else {
            EXPECT_EQ(dialogs.Count(), 1) << entry.text;
            EXPECT_EQ(dialogs.LastText().toStdString(), "Pleaase Input a Number between 60 and 1000000 or 0!");
            EXPECT_EQ(edit->text().toStdString(), before) << entry.text << " stayed in the field";
            dialogs.Clear();
        }
        QCheckBox* check = panel->EditsPanel()->Row(1).checkBox;
        if (!check->isChecked())
            check->click();
        set->click();
        status = panel->MsgPanel()->Text();
        EXPECT_EQ(Stored(oid), entry.accepted ? entry.text : before) << entry.text;
        return ++next == std::size(entries);
    });
    EXPECT_TRUE(status.startsWith("Set: Ok!")) << status.toStdString();
}

} // namespace
