// The update files and DHCP relay windows against the simulator: the ticked columns of an
// update file, and the relay servers the dialog adds and the window deletes.
#include "DedicatedWindowHarness.h"

#include "snmp/tables/SystemTimeLogTables.h"
#include "support/DialogRecorder.h"
#include "windows/system/BOOTCtrlTableForm.h"
#include "windows/system/NewBootpCtrlForm.h"

#include <QTimer>
#include <functional>

namespace {

using UpdateRelayWindows = SimTest;
using Fill = std::function<void(TableForm&)>;

// Builds the OID of one update-file cell: the column's OID from UpdateFileVars plus ".index". So
// position UpdateFile::Control with index 2 gives that column's OID followed by ".2".
QString FileOid(int position, int index)
{
    return QLatin1String(UpdateFileVars[position].Oid) + QStringLiteral(".%1").arg(index);
}

// Every column check box on the update-file form. The Set test requires each one unticked
// afterwards, and the refusal test unticks all of them between cases.
const char* const kFileChecks[] = {"chk_FileDscr",     "chk_FileAddr",       "chk_FileTransferType", "chk_File",
                                   "chk_FileLocateId", "chk_FileLoadType",   "chk_FileCtrl",         "chk_FileBIncrement",
                                   "chk_FileCtrlID",   "chk_FileIPv6Addr"};

// Set on file 2 sends its ticked columns only: every other column is read-only on this
// simulator, so one more would fail the write. Afterwards every check box is unticked.
TEST_F(UpdateRelayWindows, UpdateFileSetSendsTheTickedColumnsOnly)
{
    // Each case pairs a way of filling the form with the (column position, value) pairs the
    // simulator must hold afterwards. An empty list means nothing may be written.
    const struct {
        const char* what;
        Fill fill;
        QList<std::pair<int, QString>> sent;
    } cases[] = {
        {"nothing ticked", [](TableForm& f) { SetText(f, "ED_Description", "Changed"); }, {}},
        {"File Control start",
         [](TableForm& f) {
             // The description changes and the name is emptied, but neither is ticked, so neither
             // may be sent or examined.
             SetText(f, "ED_Description", "Changed");
             SetText(f, "ED_Name", "");
             Tick(f, "chk_FileCtrl");
             // The choice "start" is expected to reach the simulator's control column as "3".
             Choose(f, "CBox_Control", "start");
         },
         {{UpdateFile::Control, "3"}}},
        {"name, address and locate ID",
         [](TableForm& f) {
             Tick(f, "chk_File");
             SetText(f, "ED_Name", "TRX5504L-R1.03.hex");
             Tick(f, "chk_FileAddr");
             SetText(f, "ED_IPAddress", "192.0.2.80");
             Tick(f, "chk_FileLocateId");
             SetText(f, "ED_LocateID", "16");
         },
         {{UpdateFile::File, "TRX5504L-R1.03.hex"}, {UpdateFile::Address, "192.0.2.80"}, {UpdateFile::LocateId, "16"}}},
    };
    // One recorder spans all cases, so a dialog from any case shows up in the count checked below.
    DialogRecorder dialogs;
    for (const auto& c : cases) {
        // Positions only: the columns that stay writable for this case.
        QList<int> sent;
        for (const auto& [position, value] : c.sent)
            sent << position;
        // Every column outside this case's list is made read-only in the simulator data, so a
        // stray extra column in the Set would fail the whole write. With nothing ticked, all
        // columns are read-only.
        ReadOnlyColumns others(UpdateFileVars, sent);
        // A fresh simulator per case, since the read-only set differs each time; the session port
        // is pointed at it before the window opens.
        SimProcess sim({.dataFiles = others.DataFiles()});
        ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
        SessionDefaults.Device.Port = sim.Port();
        auto form = OpenTableWindow("TfrmAgentSupportedUpdateFiles");
        ASSERT_TRUE(form && form->Idle()) << c.what;
        EXPECT_EQ(Control<QLabel>(*form, "Static")->text(), "3") << c.what;
        // Edit stays disabled until a row is selected, and the index field stays disabled even
        // then.
        EXPECT_FALSE(Control<QPushButton>(*form, "EditButton")->isEnabled()) << c.what;
        ASSERT_TRUE(SelectRow(*form, "2")) << c.what;
        EXPECT_TRUE(Control<QPushButton>(*form, "EditButton")->isEnabled()) << c.what;
        EXPECT_FALSE(Control<QLineEdit>(*form, "ED_Index")->isEnabled()) << c.what;
        c.fill(*form);
        Click(*form, "EditButton");
        // The Set completes asynchronously, and the form reports Idle once it has finished.
        ASSERT_TRUE(WaitFor([&] { return form->Idle(); })) << c.what;
        EXPECT_EQ(dialogs.Count(), 0) << c.what << ": " << dialogs.LastText().toStdString();
        // "rror" matches both "Error" and "error" in the status text.
        EXPECT_FALSE(form->StatusText().contains("rror")) << c.what << ": " << form->StatusText().toStdString();
        // The unticked description keeps the simulator's value, whatever the form held.
        EXPECT_EQ(sim.Get(FileOid(UpdateFile::Description, 2)), "Configuration") << c.what;
        for (const auto& [position, value] : c.sent)
            EXPECT_EQ(sim.Get(FileOid(position, 2)), value) << c.what << ": " << UpdateFileVars[position].Label;
        // After a successful Set every check box is cleared.
        for (const char* check : kFileChecks)
            EXPECT_FALSE(Control<QCheckBox>(*form, check)->isChecked()) << c.what << ", " << check;
    }
}

// The window and simulator are shared by all cases, and each refusal must leave the simulator
// untouched, so the values read back are the original ones.
TEST_F(UpdateRelayWindows, UpdateFileSetRefusesATickedEmptyFieldOrAddress)
{
    const struct {
        const char* what;
        Fill fill;
        const char* message;
        const char* focus;
    } cases[] = {
        {"a ticked empty name beside a valid ticked field",
         [](TableForm& f) {
             // A valid ticked control comes first, yet the empty ticked name still refuses the
             // whole Set, so the control column keeps its "2".
             Tick(f, "chk_FileCtrl");
             Choose(f, "CBox_Control", "start");
             Tick(f, "chk_File");
             SetText(f, "ED_Name", "");
         },
         "Some checked field is empty!", "ED_Name"},
        {"description before IPv6 address",
         [](TableForm& f) {
             // The IPv6 address is ticked and empty too, but focus goes to the description, so the
             // description is examined first.
             Tick(f, "chk_FileIPv6Addr");
             SetText(f, "edt_FileIPv6Addr", "");
             Tick(f, "chk_FileDscr");
             SetText(f, "ED_Description", "");
         },
         "Some checked field is empty!", "ED_Description"},
        {"a malformed ticked address",
         [](TableForm& f) {
             Tick(f, "chk_FileAddr");
             // Five dotted parts: refused as an invalid address rather than as an empty field.
             SetText(f, "ED_IPAddress", "192.0.2.0.1");
         },
         "Please input a valid ip", "ED_IPAddress"},
    };
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TfrmAgentSupportedUpdateFiles");
    ASSERT_TRUE(form && form->Idle());
    // Activated so the focus that the refusal gives to the offending field can be read back
    // through focusWidget.
    form->activateWindow();
    for (const auto& c : cases) {
        // Cleared per case so Count and LastText concern this case only.
        dialogs.Clear();
        ASSERT_TRUE(SelectRow(*form, "1")) << c.what;
        c.fill(*form);
        Click(*form, "EditButton");
        ASSERT_TRUE(WaitFor([&] { return form->Idle(); })) << c.what;
        EXPECT_EQ(dialogs.Count(), 1) << c.what;
        EXPECT_EQ(dialogs.LastText(), c.message) << c.what;
        EXPECT_EQ(form->focusWidget(), Control<QWidget>(*form, c.focus)) << c.what;
        // Unchanged, though the first case ticked a valid control: a refused Set writes nothing at
        // all.
        EXPECT_EQ(Sim().Get(FileOid(UpdateFile::Control, 1)), "2") << c.what;
        EXPECT_EQ(Sim().Get(FileOid(UpdateFile::File, 1)), "TRX5504L-R1.02.hex") << c.what;
        // A refused Set leaves its ticks in place, so they are cleared before the next case fills
        // the form.
        for (const char* check : kFileChecks)
            Tick(*form, check, false);
    }
    // An unticked empty field is not examined.
    ASSERT_TRUE(SelectRow(*form, "1"));
    // The name is empty but unticked, so only the ticked BIncrement is checked and sent.
    SetText(*form, "ED_Name", "");
    Tick(*form, "chk_FileBIncrement");
    Choose(*form, "CBox_FileBIncrement", "true");
    dialogs.Clear();
    Click(*form, "EditButton");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    // The choice "true" reaches the simulator as "1".
    EXPECT_EQ(Sim().Get(FileOid(UpdateFile::BIncrement, 1)), "1");
    EXPECT_EQ(Sim().Get(FileOid(UpdateFile::File, 1)), "TRX5504L-R1.02.hex");
    // The accepted write changed the shared simulator, so it is restarted for the tests that
    // follow.
    RestartSim();
}

QString RelayOid(const char* server)
{
    return QLatin1String(DhcpRelayServerVars[DhcpRelayServer::RowStatus].Oid) + QStringLiteral(".6.83.121.115.116.101.109.")
           + QLatin1String(server);
}

// The dialog adds a server for interface System as long as it has fewer than four.
TEST_F(UpdateRelayWindows, RelayDialogAddsUpToFourServersPerInterface)
{
    // The cases run in order against one simulator: the first valid address fills the interface's
    // fourth slot, so the next valid one is refused.
    const struct {
        const char* address;
        QStringList messages;
        bool added;
    } cases[] = {
        {"192.0.2.300", {"Please input a valid ip", "Please input a valid IP address."}, false},
        {"", {"Please input a valid ip", "Please input a valid IP address."}, false},
        {"192.0.2.70", {}, true},
        {"192.0.2.71", {"One interface can support four bootp servers at most."}, false},
    };
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TBOOTCtrlTableForm");
    ASSERT_TRUE(form && form->Idle());
    auto& relay = *qobject_cast<TBOOTCtrlTableForm*>(form.get());
    // Three servers start on the System interface, so exactly one more is allowed.
    EXPECT_EQ(form->ListView1->ItemCount(), 3);
    TNewBootpCtrlForm& dialog = *relay.NewBootpCtrlForm;

    // Add shows the dialog modally, reset and captioned.
    QString caption, interfaceName;
    bool serverEnabled = false;
    // The dialog's state is read from a timer that fires once it is up, and BitBtn1 then closes it
    // so that Click can return.
    QTimer::singleShot(100, &dialog, [&] {
        caption = dialog.windowTitle();
        interfaceName = dialog.Edit1->text();
        serverEnabled = dialog.Edit2->isEnabled() && dialog.Edit2->text().isEmpty();
        dialog.BitBtn1->click();
    });
    // Left-over text that Add must clear before showing the dialog.
    dialog.Edit2->setText("left over");
    Click(*form, "AddBtn");
    // The caption carries the agent address.
    EXPECT_EQ(caption, "New DHCP Control: 127.0.0.1");
    EXPECT_EQ(interfaceName, "System");
    EXPECT_TRUE(serverEnabled);

    for (const auto& c : cases) {
        dialogs.Clear();
        const int rows = form->ListView1->ItemCount();
        // Shown without Add, so the same dialog instance is exercised directly; DeleteBtn is its
        // Set button.
        dialog.show();
        dialog.Edit2->setText(c.address);
        dialog.DeleteBtn->click();
        ASSERT_TRUE(WaitFor([&] { return form->Idle(); })) << c.address;
        QStringList shown;
        for (const DialogRequest& d : dialogs.Seen())
            shown << d.text;
        // An invalid or empty address yields two messages, in this order.
        EXPECT_EQ(shown, c.messages) << c.address;
        // The dialog closes only after a successful add and stays open on any refusal.
        EXPECT_EQ(dialog.isVisible(), !c.added) << c.address;
        if (c.added) {
            EXPECT_EQ(Sim().Get(RelayOid(c.address)), "1") << c.address;
            EXPECT_TRUE(WaitFor([&] { return form->ListView1->ItemCount() == rows + 1; })) << c.address;
            // A successful add clears the address field.
            EXPECT_TRUE(dialog.Edit2->text().isEmpty());
        } else {
            EXPECT_FALSE(Exists(Sim(), RelayOid(c.address))) << c.address;
            EXPECT_EQ(form->ListView1->ItemCount(), rows) << c.address;
        }
        // Hidden so each case starts from a closed dialog.
        dialog.hide();
    }
    // The last dialog, the four-servers message, must be a warning. With no dialogs the ternary
    // yields Plain, so the check fails.
    EXPECT_EQ(dialogs.Seen().empty() ? DialogKind::Plain : dialogs.Seen().back().kind, DialogKind::Warning);
    // The added server changed the shared simulator.
    RestartSim();
}

TEST_F(UpdateRelayWindows, RelayDeleteSendsRowStatusDestroyForTheSelectedServer)
{
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TBOOTCtrlTableForm");
    ASSERT_TRUE(form && form->Idle());
    // Selected by interface and address; the other two System servers must survive.
    ASSERT_TRUE(SelectRow(*form, "System", "192.0.2.68"));
    // The dialog's Set button is named DeleteBtn as well: the window's own is clicked.
    form->RoleButton(TableForm::Role::Delete)->click();
    // Waits for the re-read that drops the row, three rows becoming two.
    ASSERT_TRUE(WaitFor([&] { return form->Idle() && form->ListView1->ItemCount() == 2; })) << form->StatusText().toStdString();
    EXPECT_FALSE(Exists(Sim(), RelayOid("192.0.2.68")));
    EXPECT_TRUE(Exists(Sim(), RelayOid("192.0.2.67")));
    EXPECT_TRUE(Exists(Sim(), RelayOid("192.0.2.69")));
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    // Restarted since a row was destroyed.
    RestartSim();
}

} // namespace
