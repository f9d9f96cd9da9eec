// The LLDP windows against the simulator's LLDP picture: bit strings shown as names, the
// TLV dialogs and what Edit writes, the global settings' check, the IEEE 802.1 windows'
// Set and their guards while a read runs.
#include "DedicatedWindowHarness.h"

#include "platform/Application.h"
#include "snmp/tables/LldpOids.h"
#include "snmp/tables/LldpWindowTables.h"
#include "support/DialogRecorder.h"
#include "windows/layer2/LLDPLocSysDataForm.h"
#include "windows/layer2/LLDPPortConfigurationForm.h"
#include "windows/layer2/LldpDot1ConfigForm.h"
#include "windows/layer2/LldpTlvConfigForm.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

using LldpWindows = SimTest;

// The text of a list cell by column caption, in the row whose `keyColumn` shows `key`.
QString Cell(TableForm& form, const QString& keyColumn, const QString& key, const QString& column)
{
    // Both captions are looked up in one pass over the columns. If a caption occurs more than
    // once, the last column with it wins, because a later match overwrites the earlier index.
    ListView* list = form.ListView1;
    int keyAt = -1;
    int at = -1;
    for (int c = 0; c < list->ColumnCount(); ++c) {
        if (list->ColumnCaption(c) == keyColumn)
            keyAt = c;
        if (list->ColumnCaption(c) == column)
            at = c;
    }
    // The row loop runs only when both captions were found, so a missing column goes straight to
    // the fallback text. Otherwise the first row whose key cell matches gives the answer;
    // QStringList::value returns an empty string for a short row instead of failing.
    for (int row = 0; row < list->ItemCount() && keyAt >= 0 && at >= 0; ++row) {
        const QStringList texts = list->RowTexts(row);
        if (texts.value(keyAt) == key)
            return texts.value(at);
    }
    // The expected texts in these tests do not contain this text, so a failed lookup shows up
    // plainly in the assertion message rather than as an empty cell.
    return QStringLiteral("(no such cell)");
}

// Selects the first row whose cell under the caption `keyColumn` equals `key`. Every column with
// that caption is searched in turn. It returns false when no column has the caption or no row
// holds the key, so callers can ASSERT on it.
bool SelectRowWhere(TableForm& form, const QString& keyColumn, const QString& key)
{
    ListView* list = form.ListView1;
    for (int c = 0; c < list->ColumnCount(); ++c) {
        if (list->ColumnCaption(c) != keyColumn)
            continue;
        for (int row = 0; row < list->ItemCount(); ++row) {
            if (list->RowTexts(row).value(c) == key) {
                list->SetSelected(row);
                return true;
            }
        }
    }
    return false;
}

// A user's click into an edit.
void PressInto(QWidget* widget)
{
    // A point just inside the widget's top-left corner; the global position is mapped from it so
    // the event carries both coordinates a real click would. Only the press is sent: the tests
    // below rely on the press alone to open the TLV dialog.
    const QPointF at(4, 4);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// Appends a suffix such as ".1.1.0" to the LLDP_MIB prefix. QStringLiteral needs LLDP_MIB to be a
// string literal, which the OID tables below also assume by concatenating it with other literals.
QString Lldp(const char* rest)
{
    return QStringLiteral(LLDP_MIB) + QLatin1String(rest);
}

// Bit-string columns are expected with a leading space before the comma-joined names, and the
// expected texts keep it. Enumerations such as "interfaceName" and hex chassis IDs have no leading
// space.
TEST_F(LldpWindows, ListsShowBitStringsAsTheNamesOfTheirBits)
{
    const struct {
        const char* window;
        const char* keyColumn;
        const char* key;
        const char* column;
        const char* shown;
    } cases[] = {
        {"TLLDPRemoteForm", "Remote System Name", "edge-rtr1", "Remote System Capabilities Supported", " bridge,router"},
        {"TLLDPRemoteForm", "Remote System Name", "edge-rtr1", "Remote System Capabilities Enabled", " router"},
        {"TLLDPRemoteForm", "Remote System Name", "ap-floor2", "Remote System Capabilities Supported",
         " bridge,wlanAccessPoint"},
        {"TLLDPRemoteForm", "Remote System Name", "ap-floor2", "Remote Chassis ID", "00005E005383"},
        {"TLLDPRemoteForm", "Remote System Name", "ap-floor2", "Remote Port ID Subtype", "interfaceName"},
        {"TLLDPDot3LinkAggForm", "Local Port Number", "1", "Link Aggregation Status", " aggCapable,aggEnabled"},
        {"TLLDPDot3LinkAggForm", "Local Port Number", "3", "Link Aggregation Status", " aggCapable"},
        {"TLLDPDot3RemoteLinkAggForm", "Remote Local Port Number", "1", "Status", " aggCapable,aggEnabled"},
        {"TLLDPPortConfigForm", "Port Number", "1", "TLVs TX Enable",
         " Port Description,System Name,System Description,System Capabilities"},
        {"TLLDPPortConfigForm", "Port Number", "1", "Administration Status", "txAndRx"},
        // The port sends powerViaMDI too (F0): that bit is never shown.
        {"TLLDPDot3PortConfigForm", "Port Number", "1", "TLVs TX Enable",
         " macPhyConfigStatus,linkAggregation,maxFrameSize"},
    };
    // One recorder spans every window, so a message box from any case fails the check after the
    // loop.
    DialogRecorder dialogs;
    for (const auto& c : cases) {
        auto form = OpenTableWindow(c.window);
        // An ASSERT inside the loop stops the whole test at the first window that fails to open or
        // finish its read, because later cases would only repeat the failure.
        ASSERT_TRUE(form && form->Idle()) << c.window;
        EXPECT_TRUE(form->StatusText().startsWith("Get: Ok!")) << c.window << ": " << form->StatusText().toStdString();
        // StaticText1 is the row-count label; it must equal the rows actually listed after the
        // read.
        EXPECT_EQ(form->StaticText1->text(), QString::number(form->ListView1->ItemCount())) << c.window;
        EXPECT_EQ(Cell(*form, c.keyColumn, c.key, c.column), c.shown) << c.window << ", " << c.column;
    }
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

TEST_F(LldpWindows, LocalSystemDataShowsTheCapabilitiesAsNames)
{
    DialogRecorder dialogs;
    // The local system data window shows scalars in read-only edits rather than a list, so it is
    // opened as a dedicated form and read field by field.
    auto form = OpenWindow<DedicatedForm>("TLLDPLocSysDataForm");
    ASSERT_TRUE(form && form->Idle());
    const std::pair<const char*, const char*> fields[] = {
        {"ChassisIdSubtypeEdit", "macAddress"},
        {"ChassisIdEdit", "00005E005310"},
        {"SystemNameEdit", "TRX-5504L"},
        {"CapabilitiesSupportedEdit", " bridge,router"},
        {"CapabilitiesEnabledEdit", " bridge"},
    };
    // Each field must show the value read and must not be editable.
    for (const auto& [name, shown] : fields) {
        auto* edit = Control<QLineEdit>(*form, name);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), shown) << name;
        EXPECT_TRUE(edit->isReadOnly()) << name;
    }
    EXPECT_TRUE(form->StatusText().startsWith("Get: Ok!")) << form->StatusText().toStdString();

    // Refresh shows the values read again.
    for (const auto& [name, shown] : fields)
        Control<QLineEdit>(*form, name)->clear();
    // Every field is cleared first, so values that reappear after the click must come from the new
    // read and not from the text left from the opening read.
    Click(*form, "GetButton");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    for (const auto& [name, shown] : fields)
        EXPECT_EQ(Control<QLineEdit>(*form, name)->text(), shown) << name << " after Refresh";
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

// The TLV dialog follows the edit; Edit sends the selected port's settings with the names
// left ticked encoded as bits.
TEST_F(LldpWindows, TheTlvDialogAndEditWriteTheTicksAsBits)
{
    // Stored values are SNMP BITS octets, in which bit 0 is the top bit of the first octet. Port 5
    // of the port table keeps Port Description (bit 0) and System Capabilities (bit 3): 0x80 +
    // 0x10 = "90". In the dot3 set, port 6 keeps macPhyConfigStatus, linkAggregation and
    // maxFrameSize (bits 0, 2, 3) with powerViaMDI (bit 1) off: 0x80 + 0x20 + 0x10 = "B0". Every
    // port starts at "F0", which is all four bits.
    const struct {
        const char* window;
        const char* port;
        QStringList ticked;      // as the dialog opens
        QStringList untick;
        const char* edited;      // TLVsEdit after "Set Checked"
        const char* oid;         // the TLV column of the port
        const char* stored;
    } cases[] = {
        {"TLLDPPortConfigForm", "5",
         {"Port Description", "System Name", "System Description", "System Capabilities"},
         {"System Name", "System Description"},
         " Port Description,System Capabilities", LLDP_MIB ".1.6.1.4.5", "90"},
        {"TLLDPPortConfigForm", "6",
         {"Port Description", "System Name", "System Description", "System Capabilities"},
         {"Port Description", "System Name", "System Description", "System Capabilities"}, " ", LLDP_MIB ".1.6.1.4.6",
         "00"},
        // powerViaMDI stays hidden and off although the port has it (F0).
        {"TLLDPDot3PortConfigForm", "5", {"macPhyConfigStatus", "linkAggregation", "maxFrameSize"}, {"linkAggregation"},
         " macPhyConfigStatus,maxFrameSize", LLDP_DOT3 ".1.1.1.1.5", "90"},
        {"TLLDPDot3PortConfigForm", "6", {"macPhyConfigStatus", "linkAggregation", "maxFrameSize"}, {},
         " macPhyConfigStatus,linkAggregation,maxFrameSize", LLDP_DOT3 ".1.1.1.1.6", "B0"},
    };
    DialogRecorder dialogs;
    for (const auto& c : cases) {
        auto table = OpenTableWindow(c.window);
        auto* form = qobject_cast<LldpTlvConfigForm*>(table.get());
        ASSERT_TRUE(form && form->Idle()) << c.window;
        // Edit stays disabled until a row is selected; selecting the row fills PortText and
        // enables it.
        EXPECT_FALSE(form->RoleButton(TableForm::Role::Edit)->isEnabled()) << c.window;
        ASSERT_TRUE(SelectRowWhere(*form, "Port Number", c.port)) << c.window;
        EXPECT_EQ(form->PortText->text(), c.port) << c.window;
        EXPECT_TRUE(form->RoleButton(TableForm::Role::Edit)->isEnabled()) << c.window;

        // These locals are filled inside the dialog by the stepper and checked after it finishes.
        QString caption;
        QStringList ticked;
        QStringList hidden;
        // The callback returns false for any dialog that is not the TLV dialog. For the TLV
        // dialog, it records the ticks, applies the case's unticks, and presses Set Checked.
        ModalStepper user([&](QDialog* dialog) {
            auto* tlvs = qobject_cast<TLLDPPortConfigurationForm*>(dialog);
            if (!tlvs)
                return false;
            caption = dialog->windowTitle();
            // Each box's state is recorded before it is unticked in the same iteration, so
            // `ticked` reflects the dialog as it opened. Hidden boxes are listed separately and
            // are never counted as ticked.
            for (QCheckBox* box : tlvs->CheckBoxes()) {
                if (box->isHidden())
                    hidden << box->text();
                else if (box->isChecked())
                    ticked << box->text();
                if (c.untick.contains(box->text()))
                    box->setChecked(false);
            }
            tlvs->SetCheckedButton->click();
            return true;
        });
        // The press on TLVsEdit opens the modal dialog. The stepper acts inside it, and the wait
        // allows up to 10 s for the dialog to close.
        PressInto(form->TLVsEdit);
        ASSERT_TRUE(WaitFor([&] { return user.Done(); }, 10000)) << c.window;
        EXPECT_EQ(caption, "Port Configuration Table Setting: 127.0.0.1") << c.window;
        EXPECT_EQ(ticked, c.ticked) << c.window;
        EXPECT_EQ(hidden, QString::fromLatin1(c.window) == "TLLDPDot3PortConfigForm" ? QStringList{"powerViaMDI"}
                                                                                     : QStringList{})
            << c.window;
        EXPECT_EQ(form->TLVsEdit->text(), c.edited) << c.window;
        // After Set Checked, the reused dialog has no box ticked, so the next opening starts from
        // the edit's text alone.
        for (QCheckBox* box : form->TlvDialog()->CheckBoxes())
            EXPECT_FALSE(box->isChecked()) << c.window << ": " << box->text().toStdString();
        // Set Checked only changes the edit. The device still holds "F0" until Edit is clicked.
        EXPECT_EQ(Stored(Sim(), QString::fromLatin1(c.oid)), "F0") << c.window << ": sent before Edit";

        // Only the basic port window has these combos. For that window, "rxOnly" and "true" are
        // read back below as "2" and "1".
        if (form->findChild<QComboBox*>("AdminStateComboBox"))
            Choose(*form, "AdminStateComboBox", "rxOnly");
        if (form->findChild<QComboBox*>("NotificationComboBox"))
            Choose(*form, "NotificationComboBox", "true");
        Click(*form, "EditButton");
        // Edit re-reads the table. The wait requires all 28 rows back, so the cell check below
        // does not read a list that is still being refilled.
        ASSERT_TRUE(WaitFor([&] { return form->Idle() && form->ListView1->ItemCount() == 28; })) << c.window;
        EXPECT_TRUE(form->StatusText().startsWith("Get: Ok!")) << c.window << ": " << form->StatusText().toStdString();
        EXPECT_EQ(Stored(Sim(), QString::fromLatin1(c.oid)), c.stored) << c.window;
        EXPECT_EQ(Cell(*form, "Port Number", c.port, "TLVs TX Enable"), c.edited) << c.window;
        if (QString::fromLatin1(c.window) == "TLLDPPortConfigForm") {
            EXPECT_EQ(Sim().Get(Lldp(".1.6.1.2.") + c.port), "2") << "administration status";
            EXPECT_EQ(Sim().Get(Lldp(".1.6.1.3.") + c.port), "1") << "notification";
        }
        // After the write, the port field is emptied and Edit is disabled until another row is
        // selected.
        EXPECT_TRUE(form->PortText->text().isEmpty()) << c.window;
        EXPECT_FALSE(form->RoleButton(TableForm::Role::Edit)->isEnabled()) << c.window;
    }
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

// A dialog closed without "Set Checked" changes nothing, and leaves no tick behind for the
// next time it opens.
TEST_F(LldpWindows, ATlvDialogClosedWithoutSettingChangesNothing)
{
    auto table = OpenTableWindow("TLLDPPortConfigForm");
    auto* form = qobject_cast<LldpTlvConfigForm*>(table.get());
    ASSERT_TRUE(form && form->Idle());
    ASSERT_TRUE(SelectRowWhere(*form, "Port Number", "7"));
    // The dialog takes its ticks from this edit text. Only System Name, the second of the four
    // boxes, is expected to be ticked.
    form->TLVsEdit->setText(QStringLiteral(" System Name"));
    QList<bool> states;
    // Each round ticks every box and then closes without Set Checked. The second round must still
    // see only System Name ticked, which shows that the first round's ticks were dropped.
    for (int round = 0; round < 2; ++round) {
        ModalStepper user([&](QDialog* dialog) {
            auto* tlvs = qobject_cast<TLLDPPortConfigurationForm*>(dialog);
            if (!tlvs)
                return false;
            states.clear();
            for (QCheckBox* box : tlvs->CheckBoxes()) {
                states << box->isChecked();
                box->setChecked(true);
            }
            return true;  // closed by the user
        });
        PressInto(form->TLVsEdit);
        ASSERT_TRUE(WaitFor([&] { return user.Done(); }, 10000));
        // Both rounds expect only the second of the four boxes ticked.
        EXPECT_EQ(states, (QList<bool>{false, true, false, false})) << "round " << round;
        // The edit keeps its text because nothing was set.
        EXPECT_EQ(form->TLVsEdit->text(), " System Name");
    }
}

TEST_F(LldpWindows, GlobalSettingsRefuseAnIntervalBelowFourTimesTheDelay)
{
    // The rule is interval >= 4 * delay. With delay 8, interval 30 is below 32 and is refused; 32
    // equals 4 * 8 and is accepted, so the bound is inclusive. Interval 40 with delay 2 is far
    // above 8.
    const struct {
        const char* interval;
        const char* delay;
        bool written;
    } cases[] = {
        {"30", "8", false},
        {"32", "8", true},
        {"40", "2", true},
    };
    DialogRecorder dialogs;
    for (const auto& c : cases) {
        auto form = OpenWindow<DedicatedForm>("TFormLLDPConfig");
        ASSERT_TRUE(form && form->Idle());
        // The interval held before this case; a refused Set must leave it unchanged.
        const QString before = Sim().Get(Lldp(".1.1.0"));
        // The recorder is cleared per case, so the message check reads only this case's dialog.
        dialogs.Clear();
        SetText(*form, "edt0", c.interval);
        SetText(*form, "edt3", c.delay);
        // A third field, stored under .1.2.0 and checked below for the accepted cases.
        SetText(*form, "edt1", "5");
        Click(*form, "SetButton");
        ASSERT_TRUE(WaitFor([&] { return form->Idle(); })) << c.interval;
        if (!c.written) {
            // The refusal comes as a message box, and the interval on the device keeps its earlier
            // value.
            EXPECT_EQ(dialogs.LastText(), "Message TX Interval should be bigger than 4 * TX Delay.") << c.interval;
            EXPECT_EQ(Sim().Get(Lldp(".1.1.0")), before) << c.interval;
            continue;
        }
        EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
        // An accepted Set writes all three values, re-reads them, and leaves the typed interval in
        // the edit.
        EXPECT_EQ(Sim().Get(Lldp(".1.1.0")), c.interval);
        EXPECT_EQ(Sim().Get(Lldp(".1.4.0")), c.delay);
        EXPECT_EQ(Sim().Get(Lldp(".1.2.0")), "5");
        EXPECT_TRUE(form->StatusText().startsWith("Get: Ok!")) << form->StatusText().toStdString();
        EXPECT_EQ(Control<QLineEdit>(*form, "edt0")->text(), c.interval);
    }
}

// Set sends the selected row's TX flag alone, for the row's port and VLAN or protocol.
TEST_F(LldpWindows, TheDot1WindowsSetTheSelectedRowsFlag)
{
    // Each OID ends in the row's port and then its VLAN or protocol index; for example, port 1 and
    // VLAN 10 give ".1.10".
    const struct {
        const char* window;
        const char* port;
        const char* index;
        const char* oid;
    } cases[] = {
        {"TLLDPConfigVLANNameForm", "1", "10", LLDP_DOT1 ".1.2.1.1.1.10"},
        {"TLLDPConfigProtocolVLANForm", "2", "0", LLDP_DOT1 ".1.3.1.1.2.0"},
        {"TLLDPConfigProtocolForm", "1", "2", LLDP_DOT1 ".1.4.1.1.1.2"},
    };
    DialogRecorder dialogs;
    for (const auto& c : cases) {
        auto table = OpenTableWindow(c.window);
        auto* form = qobject_cast<LldpDot1ConfigForm*>(table.get());
        ASSERT_TRUE(form && form->Idle()) << c.window;
        EXPECT_FALSE(form->RoleButton(TableForm::Role::Edit)->isEnabled()) << c.window;
        // Selecting the row fills the port and index fields and enables Set.
        ASSERT_TRUE(SelectRow(*form, c.port, c.index)) << c.window;
        EXPECT_EQ(form->PortNumberText->text(), c.port);
        EXPECT_EQ(form->IndexText->text(), c.index);
        const QString before = Sim().Get(QString::fromLatin1(c.oid));
        // The stored TruthValue is 1 for true and 2 for false. Choosing the opposite of the stored
        // value makes every run write a change, whatever the simulator held before.
        const QString flip = before == "1" ? "false" : "true";
        Choose(*form, "TXComboBox", flip);
        Click(*form, "SetButton");
        ASSERT_TRUE(WaitFor([&] { return form->Idle() && form->ListView1->ItemCount() > 0; })) << c.window;
        EXPECT_EQ(Sim().Get(QString::fromLatin1(c.oid)), flip == "false" ? "2" : "1") << c.window;
        EXPECT_TRUE(form->StatusText().startsWith("Get: Ok!")) << form->StatusText().toStdString();
        // After Set, the row fields and the TX choice are cleared until a row is selected again.
        EXPECT_TRUE(form->PortNumberText->text().isEmpty()) << c.window;
        EXPECT_EQ(form->TXComboBox->currentIndex(), -1) << c.window;
        // The row is found again after the re-read, and its TX column must show the value chosen.
        ASSERT_TRUE(SelectRow(*form, c.port, c.index)) << c.window;
        EXPECT_EQ(form->ListView1->SubItem(form->ListView1->Selected(), 1), flip) << c.window;
    }
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

// While a walk runs on a slow agent, Refresh and Set refuse with their messages; Stop ends
// the walk after the answer it waits for.
TEST_F(LldpWindows, TheDot1WindowsGuardTheirButtonsWhileAReadRuns)
{
    // A separate simulator whose answers are delayed, so that a walk is still running when the
    // buttons are clicked.
    SimProcess slow({.extraArgs = {"--delay-ms", "60"}});
    ASSERT_TRUE(slow.Start()) << slow.Error().toStdString();
    // Windows opened from here on connect to the slow simulator.
    SessionDefaults.Device.Port = slow.Port();
    DialogRecorder dialogs;
    // The first full read of the slow agent gets up to 60 s.
    auto table = OpenTableWindow("TLLDPConfigVLANNameForm", 60000);
    auto* form = qobject_cast<LldpDot1ConfigForm*>(table.get());
    ASSERT_TRUE(form && form->Idle());
    const int all = form->ListView1->ItemCount();
    // More than 20 rows make the walk long enough to interrupt it part way.
    ASSERT_GT(all, 20);

    Click(*form, "GetButton");
    ASSERT_FALSE(form->ready());
    // A second Get during the walk is refused with a message and does not start another walk.
    Click(*form, "GetButton");
    EXPECT_EQ(dialogs.LastText(), "Get data not complete!");
    // At least one row must have arrived, so that there is a row to select.
    ASSERT_TRUE(WaitFor([&] { return form->ListView1->ItemCount() > 0; }, 10000));
    form->ListView1->SetSelected(0);
    ASSERT_FALSE(form->ready());
    dialogs.Clear();
    Click(*form, "SetButton");
    // This message has no exclamation mark, unlike the Get message above.
    EXPECT_EQ(dialogs.LastText(), "Get data not complete");

    // Stop makes the window ready at once. It becomes idle only after the answer it is waiting for
    // arrives, with fewer rows than the full walk gave.
    Click(*form, "StopButton");
    EXPECT_TRUE(form->ready());
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }, 10000));
    EXPECT_LT(form->ListView1->ItemCount(), all);
    EXPECT_EQ(form->StaticText1->text(), QString::number(form->ListView1->ItemCount()));
    // Only the Set message remains after the clear above.
    EXPECT_EQ(dialogs.Count(), 1);
}

// Writes the device refuses: the error stays in the status line, nothing is stored, and
// the window stays usable (ready again, with the row's fields and the values typed kept,
// so that the user can correct one thing and try again).
TEST_F(LldpWindows, ARefusedWriteLeavesItsErrorInTheStatusLine)
{
    // An empty list marks every column of these tables read-only, so each write below is refused
    // by the simulator.
    ReadOnlyColumns global(LldpGlobalSettingsVars, {});
    ReadOnlyColumns ports(LldpPortConfigVars, {});
    ReadOnlyColumns vlanNames(LldpConfigVlanNameVars, {});
    // A simulator of its own with the read-only data for the three tables, on top of the device
    // profile.
    SimProcess sim({.dataFiles = {SimProcess::DeviceProfile(), global.DataFiles().last(), ports.DataFiles().last(),
                                  vlanNames.DataFiles().last()}});
    ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
    SessionDefaults.Device.Port = sim.Port();
    DialogRecorder dialogs;

    const struct {
        const char* window;
        std::function<void(DedicatedForm&)> act;
        const char* oid;       // what the write would have changed
        const char* stored;
        const char* label;     // a field of the selected row that keeps its text
        const char* labelText;
        const char* kept;
    } cases[] = {
        {"TFormLLDPConfig",
         [](DedicatedForm& f) {
             SetText(f, "edt0", "40");
             SetText(f, "edt3", "8");
             Click(f, "SetButton");
         },
         LLDP_MIB ".1.1.0", "30", nullptr, nullptr, "edt0"},
        {"TLLDPPortConfigForm",
         [](DedicatedForm& f) {
             SelectRowWhere(static_cast<TableForm&>(f), "Port Number", "3");
             Choose(f, "AdminStateComboBox", "rxOnly");
             Click(f, "EditButton");
         },
         LLDP_MIB ".1.6.1.2.3", "3", "PortText", "3", nullptr},
        {"TLLDPConfigVLANNameForm",
         [](DedicatedForm& f) {
             SelectRow(static_cast<TableForm&>(f), "1", "10");
             Choose(f, "TXComboBox", "false");
             Click(f, "SetButton");
         },
         LLDP_DOT1 ".1.2.1.1.1.10", "1", "PortNumberText", "1", nullptr},
    };
    for (const auto& c : cases) {
        auto form = OpenWindow<DedicatedForm>(c.window);
        ASSERT_TRUE(form && form->Idle()) << c.window;
        c.act(*form);
        ASSERT_TRUE(WaitFor([&] { return form->Idle(); })) << c.window;
        // After a refused write, the window is ready again rather than left waiting.
        EXPECT_TRUE(form->ready()) << c.window;
        // The status must report the Set without "Ok!".
        EXPECT_TRUE(form->StatusText().startsWith("Set: ") && !form->StatusText().contains("Ok!"))
            << c.window << ": " << form->StatusText().toStdString();
        // The refused write left the device's value unchanged.
        EXPECT_EQ(sim.Get(QString::fromLatin1(c.oid)), c.stored) << c.window;
        // Only the table windows have a selected row whose field text must survive the refusal.
        if (c.label) {
            EXPECT_EQ(Control<QLabel>(*form, c.label)->text(), c.labelText) << c.window;
        }
        // Only the global settings case keeps a typed value, and it checks that value against the
        // "40" typed in its action.
        if (c.kept) {
            EXPECT_EQ(Control<QLineEdit>(*form, c.kept)->text(), "40") << c.window;
        }
    }
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

} // namespace
