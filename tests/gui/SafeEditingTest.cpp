// What keeps a user's work safe in the windows: a write the device refuses keeps its
// error in the status line and what was typed in the fields; the row that was changed
// stays selected and in view; a changed value in an editor view ticks its row; a MAC
// address in any written form goes out as itself.
#include "DedicatedWindowHarness.h"
#include "ViewTestDriver.h"
#include "VlanWindowHarness.h"

#include "app/MenuCatalog.h"
#include "snmp/SnmpConvert.h"
#include "snmp/tables/AclMaskTables.h"
#include "snmp/tables/AgentManagementTables.h"
#include "snmp/tables/ProtectionWindowTables.h"
#include "views/ConfigFormUnit.h"
#include "windows/FieldDialog.h"
#include "windows/WindowRegistry.h"
#include "windows/security/BastionCtrlForm.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using SafeEditing = SimTest;

const QString kStatic = QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.");

// The status line shows a refused write ("Set: " and the device's error), not a read.
::testing::AssertionResult ShowsRefusal(const QString& status)
{
    if (status.startsWith(QLatin1String("Set: ")) && !status.startsWith(QLatin1String("Set: Ok!")))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "status line: " << status.toStdString();
}

// Keys as the user types them, so that the edit reports a change by the user.
void TypeInto(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &release);
    }
}

void PressKey(QWidget* w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

// ---- a refused write -------------------------------------------------------------------

// VLAN 10 exists: the device refuses its creation. Name, key and ports stay as typed, the
// refusal stays in the status line until the next press of a button.
TEST_F(SafeEditing, TableWindowRefusedAddKeepsTheErrorAndWhatWasTyped)
{
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TVlanStaticForm");
    ASSERT_TRUE(form && form->Idle());
    SetText(*form, "ED_VLANID", "10");
    SetText(*form, "ED_VLANName", "guests");
    SetPorts(Grid(*form, "ScrollBox1"), {5, 6});
    Click(*form, "AddBtn");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_TRUE(ShowsRefusal(form->StatusText()));
    EXPECT_EQ(Control<QLineEdit>(*form, "ED_VLANID")->text(), "10");
    EXPECT_EQ(Control<QLineEdit>(*form, "ED_VLANName")->text(), "guests");
    EXPECT_EQ(TickedPorts(Grid(*form, "ScrollBox1")), QList<int>({5, 6}));
    EXPECT_EQ(Sim().Get(kStatic + "1.10"), "office");

    // One thing corrected, sent again: the window takes it.
    SetText(*form, "ED_VLANID", "30");
    Click(*form, "AddBtn");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_TRUE(form->StatusText().startsWith("Get: Ok!")) << form->StatusText().toStdString();
    EXPECT_EQ(Sim().Get(kStatic + "1.30"), "guests");
    EXPECT_EQ(Stored(Sim(), kStatic + "2.30"), PortBitmap({5, 6}));
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    RestartSim();
}

// The IP mask window reads its table again after a refused write: the refusal outlives the
// re-read, and the fields come back as typed once the list is in.
TEST_F(SafeEditing, TableWindowRefusalOutlivesTheReReadAfterIt)
{
    ReadOnlyColumns refusing(IpMaskVars, {IpMask::UseVlan, IpMask::MaskState, IpMask::RowStatus});
    SimProcess sim({.dataFiles = refusing.DataFiles()});
    ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
    SessionDefaults.Device.Port = sim.Port();
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TIPMaskInformationForm");
    ASSERT_TRUE(form && form->Idle());
    bool reread = false;
    form->Binding()->SetAfterReadHook([&] { reread = true; });
    SetText(*form, "IPIDEdit", "200");
    Choose(*form, "UseDSCPComBo", "disabled");
    Choose(*form, "RowStatusComBo", "createAndGo");
    Click(*form, "BT_Add");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_TRUE(reread) << "the window no longer reads after a refusal: this test shows nothing";
    EXPECT_TRUE(ShowsRefusal(form->StatusText()));
    EXPECT_EQ(Control<QLineEdit>(*form, "IPIDEdit")->text(), "200");
    EXPECT_EQ(Control<QComboBox>(*form, "UseDSCPComBo")->currentText(), "disabled");
    EXPECT_FALSE(Exists(sim, VendorOid("12.9.2.2.1.19.200")));

    // The user's next action lets it go.
    Click(*form, "BT_Get");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_TRUE(form->StatusText().startsWith("Get: Ok!")) << form->StatusText().toStdString();
    EXPECT_TRUE(Control<QLineEdit>(*form, "IPIDEdit")->text().isEmpty());
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

// The bastion window writes each ticked field alone and reads all again: the alarm state
// is read-only on this device, so its write is refused.
TEST_F(SafeEditing, ScalarWindowRefusalKeepsTheErrorAndWhatWasTyped)
{
    ReadOnlyColumns modeOnly(BastionControlVars, {BastionControl::Mode});
    SimProcess sim({.dataFiles = modeOnly.DataFiles()});
    ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
    SessionDefaults.Device.Port = sim.Port();
    DialogRecorder dialogs;
    auto form = std::make_unique<TBastionCtrlForm>();
    form->show();
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    const QString stored = sim.Get(VendorOid("12.19.2.4.0"));
    form->ckAlarm->click();
    Choose(*form, "cbxAlarm", "disabled");
    ASSERT_NE(sim.Get(VendorOid("12.19.2.4.0")), "2");
    Click(*form, "btnSet");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_TRUE(ShowsRefusal(form->StatusText()));
    EXPECT_EQ(form->cbxAlarm->currentText(), "disabled");
    EXPECT_TRUE(form->ckAlarm->isChecked());
    EXPECT_EQ(sim.Get(VendorOid("12.19.2.4.0")), stored);

    Click(*form, "btnGet");
    EXPECT_TRUE(form->StatusText().startsWith("Get: Ok!")) << form->StatusText().toStdString();
    EXPECT_NE(form->cbxAlarm->currentText(), "disabled");
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

// An editor view: the device's error is told in a box and stays in the status line, also
// when the view reads again by itself; the chosen value stays until then.
TEST_F(SafeEditing, GeneratedViewRefusalKeepsTheErrorAndWhatWasChosen)
{
    ReadOnlyColumns nothingWritable(ConsoleModeControlVars, {});
    SimProcess sim({.dataFiles = nothingWritable.DataFiles()});
    ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
    AgentSetup agent(sim.Port());
    DialogRecorder dialogs;
    TMainForm main(agent.Arguments());
    QString refused;
    QString chosen;
    QString afterRead;
    QString afterPress;
    ModalStepper stepper([&](QDialog* window) {
        auto* view = qobject_cast<TConfigForm*>(window);
        if (!view || !view->HasRead())
            return false;
        auto* combo = view->findChild<QComboBox*>("cbxRow0");
        combo->setCurrentIndex(combo->findText("115200"));
        view->findChild<QCheckBox*>("cbRow0")->click();
        view->findChild<QPushButton*>("btnSetChecked")->click();
        refused = view->ActiveStatus();
        chosen = combo->currentText();
        // A read that the user did not ask for leaves the refusal in place.
        view->ActiveBinding()->ReadVariables();
        WaitFor([&] { return !view->ActiveBinding()->busy(); });
        afterRead = view->ActiveStatus();
        view->findChild<QPushButton*>("btnRefresh")->click();
        WaitFor([&] { return !view->ActiveBinding()->busy(); });
        afterPress = view->ActiveStatus();
        return true;
    });
    main.menuItem("ConsoleModeControl1")->trigger();
    EXPECT_TRUE(ShowsRefusal(refused));
    EXPECT_EQ(chosen, "115200");
    EXPECT_EQ(afterRead, refused);
    EXPECT_TRUE(afterPress.startsWith("Get: Ok!")) << afterPress.toStdString();
    EXPECT_EQ(dialogs.Count(), 1) << "the refusal's box";
    EXPECT_NE(sim.Get(VendorOid("12.1.5.1.0")), "4");
}

// ---- selection and scroll kept (a dedicated window: VlanWindows.StaticTableSet...) -------

// A generated list view: after Edit of its last row, the re-read list shows the same row
// selected.
TEST_F(SafeEditing, GeneratedListViewKeepsTheEditedRowSelected)
{
    AgentSetup agent(Sim().Port());
    DialogRecorder dialogs;
    TMainForm main(agent.Arguments());
    int selectedBefore = -1;
    int selectedAfter = -1;
    int scrollBefore = -1;
    int scrollAfter = -1;
    bool edited = false;
    int step = 0;
    ModalStepper stepper([&](QDialog* window) {
        auto* view = qobject_cast<TConfigForm*>(window);
        if (!view || !view->HasRead())
            return false;
        ListView* list = view->findChild<ListView*>("ListView1");
        if (step++ == 0) {
            list->SetSelected(list->ItemCount() - 1);
            list->scrollToBottom();
            selectedBefore = list->Selected();
            scrollBefore = list->verticalScrollBar()->value();
            ModalDriver editor("EditDialog", [&](QDialog* dialog) {
                auto* alias = dialog->findChild<QLineEdit*>("edRow18");
                if (!alias)
                    return;
                TypeInto(alias, "x");
                dialog->findChild<QPushButton*>("btnSetChecked")->click();
                edited = true;
            });
            view->findChild<QPushButton*>("btnEdit")->click();
            return false;  // the re-read has started; look once it has ended
        }
        selectedAfter = list->Selected();
        scrollAfter = list->verticalScrollBar()->value();
        return true;
    });
    main.menuItem("IfXTable1")->trigger();
    EXPECT_TRUE(edited);
    EXPECT_GT(selectedBefore, 0);
    EXPECT_EQ(selectedAfter, selectedBefore);
    EXPECT_EQ(scrollAfter, scrollBefore);
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    RestartSim();
}

// ---- a changed value ticks its row ------------------------------------------------------

TEST_F(SafeEditing, EditorViewTicksTheRowTheUserChanges)
{
    AgentSetup agent(Sim().Port());
    DialogRecorder dialogs;
    TMainForm main(agent.Arguments());
    struct Seen {
        bool before = true;
        bool typed = false;
        bool chosen = false;
        bool setEnabled = false;
        bool untouched = true;
    } seen;
    ModalStepper stepper([&](QDialog* window) {
        auto* view = qobject_cast<TConfigForm*>(window);
        if (!view || !view->HasRead())
            return false;
        auto* set = view->findChild<QPushButton*>("btnSetChecked");
        seen.before = set->isEnabled() || view->findChild<QCheckBox*>("cbRow2")->isChecked();
        // Values the program sets are no change of the user's.
        view->findChild<QLineEdit*>("edRow2")->setText("60");
        seen.untouched = !view->findChild<QCheckBox*>("cbRow2")->isChecked();
        TypeInto(view->findChild<QLineEdit*>("edRow2"), "0");
        seen.typed = view->findChild<QCheckBox*>("cbRow2")->isChecked();
        seen.setEnabled = set->isEnabled();
        return true;
    });
    main.menuItem("GlobalSettings13")->trigger();
    EXPECT_FALSE(seen.before);
    EXPECT_TRUE(seen.untouched);
    EXPECT_TRUE(seen.typed);
    EXPECT_TRUE(seen.setEnabled);

    bool chosen = false;
    bool enabled = false;
    ModalStepper selector([&](QDialog* window) {
        auto* view = qobject_cast<TConfigForm*>(window);
        if (!view || !view->HasRead())
            return false;
        auto* combo = view->findChild<QComboBox*>("cbxRow3");
        PressKey(combo, combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
        chosen = view->findChild<QCheckBox*>("cbRow3")->isChecked();
        enabled = view->findChild<QPushButton*>("btnSetChecked")->isEnabled();
        return true;
    });
    main.menuItem("AlarmLinkSettings1")->trigger();
    EXPECT_TRUE(chosen);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

// ---- MAC addresses ---------------------------------------------------------------------

const char* const kMacForms[] = {"00-11-22-33-44-55", "00:11:22:33:44:55", "00.11.22.33.44.55", "0011.2233.4455",
                                 "001122334455"};

// Every MAC field of every dedicated window: each written form goes out as 00 11 22 33 44
// 55 and nothing else, through the field's own binding.
TEST(SafeEditingMacFields, EveryFormOfEveryMacFieldGoesOutAsItself)
{
    const QByteArray mac = QByteArray::fromHex("001122334455");
    int fields = 0;
    for (const auto list : {WindowLists::AclWindows(), WindowLists::SecurityWindows(), WindowLists::SystemWindows(),
                            WindowLists::VlanWindows(), WindowLists::Layer2Windows()}) {
        for (const DedicatedWindowInfo& info : list) {
            std::unique_ptr<QDialog> window(info.create(nullptr));
            auto* form = qobject_cast<DedicatedForm*>(window.get());
            if (!form)
                continue;
            for (const DedicatedForm::Field& f : form->Fields()) {
                auto* edit = qobject_cast<QLineEdit*>(f.control);
                if (!f.binding || !edit || f.binding->request.Vars.Entry(f.variable).Type != Syntax::MacAddress)
                    continue;
                ++fields;
                for (const char* typed : kMacForms) {
                    SCOPED_TRACE(std::string(info.className) + " " + edit->objectName().toStdString() + " " + typed);
                    edit->setText(QString::fromLatin1(typed));
                    f.binding->PrepareWrite();
                    const KvSNMPVar& var = f.binding->request.Vars.Entry(f.variable);
                    SnmpVb vb;
                    SnmpConvert::TextToVb(var, var.Value, vb);
                    EXPECT_EQ(vb.Octets.toHex(), mac.toHex());
                }
            }
        }
    }
    EXPECT_GT(fields, 5) << "the windows' MAC fields were not found: this test shows nothing";
}

// The ARP window's dialog stores a MAC typed with dashes as that address.
TEST_F(SafeEditing, ArpEntryWithADashedMacStoresThatAddress)
{
    auto form = OpenTableWindow("TARPConfigForm");
    ASSERT_TRUE(form && form->Idle());
    DialogRecorder dialogs;
    auto* dialog = Control<FieldDialog>(*form, "ARPAddEdit");
    ASSERT_NE(dialog, nullptr);
    bool filled = false;
    std::function<void(int)> whenUp = [&](int tries) {
        QTimer::singleShot(10, dialog, [&, tries] {
            if (!dialog->isVisible()) {
                if (tries > 0)
                    whenUp(tries - 1);
                return;
            }
            filled = true;
            SetText(*form, "IndexEdit", QStringLiteral("1"));
            SetText(*form, "IPEdit", QStringLiteral("0A000006"));
            SetText(*form, "MACEdit", QStringLiteral("00-11-22-33-44-55"));
            dialog->ActionButton()->click();
            if (dialog->isVisible())
                dialog->reject();
        });
    };
    whenUp(300);
    Click(*form, "btnAdd");
    ASSERT_TRUE(WaitFor([&] { return !dialog->isVisible() && form->Idle(); }, 10000));
    EXPECT_TRUE(filled);
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    EXPECT_EQ(Stored(Sim(), QStringLiteral("1.3.6.1.2.1.4.35.1.4.1.1.4.10.0.0.6")), "001122334455");
    RestartSim();
}

} // namespace
