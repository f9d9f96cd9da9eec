// The system log host and SMTP windows against the simulator: their checks, exactly which
// columns their writes carry, and the test mail under its progress window.
#include "DedicatedWindowHarness.h"

#include "snmp/tables/SystemTimeLogTables.h"
#include "support/DialogRecorder.h"
#include "support/WireLog.h"
#include "windows/system/ProgressForm.h"
#include "windows/system/SMTPControlForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QTimer>
#include <functional>

namespace {

using LogMailWindows = SimTest;
using Fill = std::function<void(TableForm&)>;

// Types like a user, through the edit's keystroke filter: one key press per character.
void Type(QLineEdit* edit, const QString& text)
{
    // Each character is sent as a press and a release with key code 0 and the character as text,
    // so the edit's filter decides on the text alone.
    edit->clear();
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &release);
    }
}

// For example, HostOid(SyslogHost::UdpPort, 1) is that column's OID followed by ".1".
QString HostOid(int column, int index)
{
    return QLatin1String(SyslogHostVars[column].Oid) + QStringLiteral(".%1").arg(index);
}

// Set on host 1: the port must be empty, 514 or 6000..65535; an empty port is left out.
// The port edit's format takes digits and a minus sign, so "-" typed by the user reaches
// the check as a text that is no number.
TEST_F(LogMailWindows, SystemLogSetChecksThePortAndTheAddress)
{
    // The cases run in order on host 1 of one simulator, so "stored" carries over. After "65535"
    // is written, the empty port leaves it in place, and every refused case also finds "65535"
    // still stored.
    const struct {
        const char* port;
        const char* address;
        const char* message;   // null: written
        const char* stored;    // the port the device holds afterwards
    } cases[] = {
        {"514", "192.0.2.50", nullptr, "514"},
        {"6000", "192.0.2.50", nullptr, "6000"},
        {"65535", "192.0.2.50", nullptr, "65535"},
        {"", "192.0.2.52", nullptr, "65535"},
        {"513", "192.0.2.50", "The range of Server UDP Port for syslog is 514 or 6000-65535.", "65535"},
        {"515", "192.0.2.50", "The range of Server UDP Port for syslog is 514 or 6000-65535.", "65535"},
        {"5999", "192.0.2.50", "The range of Server UDP Port for syslog is 514 or 6000-65535.", "65535"},
        {"65536", "192.0.2.50", "The range of Server UDP Port for syslog is 514 or 6000-65535.", "65535"},
        {"514", "", "Please input a valid ip", "65535"},
        {"514", "192.0.2.256", "Please input a valid ip", "65535"},
        // Typed: the keystroke filter lets a minus sign through.
        {"-", "192.0.2.50", "The range of Server UDP Port for syslog is 514 or 6000-65535.", "65535"},
        {"-514", "192.0.2.50", "The range of Server UDP Port for syslog is 514 or 6000-65535.", "65535"},
    };
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TSystemLogServerForm");
    ASSERT_TRUE(form && form->Idle());
    // The simulator lists two hosts, and this count label shows them.
    EXPECT_EQ(Control<QLabel>(*form, "ST_Count")->text(), "2");
    for (const auto& c : cases) {
        dialogs.Clear();
        // With a row selected, the index edit is disabled, so the index cannot be changed during
        // Set.
        ASSERT_TRUE(SelectRow(*form, "1")) << c.port;
        EXPECT_FALSE(Control<QLineEdit>(*form, "Ed_Index")->isEnabled());
        // Ports starting with a minus sign are typed key by key so that they pass through the
        // keystroke filter; other ports are set directly.
        if (QLatin1String(c.port).startsWith(QLatin1Char('-'))) {
            auto* port = Control<QLineEdit>(*form, "Ed_Port");
            Type(port, QLatin1String(c.port));
            EXPECT_EQ(port->text(), c.port) << "the filter took the minus sign out";
        } else {
            SetText(*form, "Ed_Port", c.port);
        }
        SetText(*form, "Ed_IP", c.address);
        Click(*form, "Btn_Edit");
        // Each Set, refused or not, ends with the list back at two rows before the results are
        // read.
        ASSERT_TRUE(WaitFor([&] { return form->Idle() && form->ListView1->ItemCount() == 2; })) << c.port;
        if (c.message) {
            EXPECT_EQ(dialogs.LastText(), c.message) << c.port;
        } else {
            EXPECT_EQ(dialogs.Count(), 0) << c.port << ": " << dialogs.LastText().toStdString();
            // The address is checked only for accepted writes, where it must be the one entered.
            EXPECT_EQ(Sim().Get(HostOid(SyslogHost::Address, 1)), c.address) << c.port;
        }
        EXPECT_EQ(Sim().Get(HostOid(SyslogHost::UdpPort, 1)), c.stored) << c.port;
    }
    // The field reset after the write.
    ASSERT_TRUE(SelectRow(*form, "2"));
    // One accepted write on host 2, after which every field returns to its state with no row
    // selected.
    SetText(*form, "Ed_Port", "6001");
    Click(*form, "Btn_Edit");
    ASSERT_TRUE(WaitFor([&] { return form->Idle() && form->ListView1->ItemCount() == 2; }));
    EXPECT_TRUE(Control<QLineEdit>(*form, "Ed_Index")->isEnabled());
    EXPECT_TRUE(Control<QLineEdit>(*form, "Ed_Port")->text().isEmpty());
    EXPECT_EQ(Control<QComboBox>(*form, "CBox_Facility")->currentIndex(), -1);
    EXPECT_FALSE(Control<QPushButton>(*form, "Btn_Del")->isEnabled());
    EXPECT_TRUE(Control<QPushButton>(*form, "Btn_Add")->isEnabled());
    // The writes above changed hosts 1 and 2 on the shared simulator, which is restarted before
    // the next test.
    RestartSim();
}

TEST_F(LogMailWindows, SystemLogAddRefusesWithItsMessagesAndSendsNothing)
{
    // Each case leaves out or spoils one thing that Add checks, in the order the messages are
    // expected.
    const struct {
        const char* what;
        QList<std::pair<const char*, const char*>> texts;   // edit, text
        const char* message;
    } cases[] = {
        {"no index", {{"Ed_IP", "192.0.2.60"}}, "Server Index must be set"},
        {"index 2 is listed", {{"Ed_Index", "2"}, {"Ed_IP", "192.0.2.60"}},
         "This Index has already existed. Please Change Server Index."},
        {"no address", {{"Ed_Index", "3"}}, "Server IP Address must be set"},
        {"a malformed address", {{"Ed_Index", "3"}, {"Ed_IP", "192.0.2"}}, "Please input a valid ip"},
        {"port 513", {{"Ed_Index", "3"}, {"Ed_IP", "192.0.2.60"}, {"Ed_Port", "513"}},
         "The range of Server UDP Port for syslog is 514 or 6000-65535."},
    };
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TSystemLogServerForm");
    ASSERT_TRUE(form && form->Idle());
    for (const auto& c : cases) {
        dialogs.Clear();
        // Only the listed edits are filled; edits not in the list stay empty after the clearing at
        // the end of the previous case.
        for (const auto& [edit, text] : c.texts)
            SetText(*form, edit, text);
        Click(*form, "Btn_Add");
        ASSERT_TRUE(WaitFor([&] { return form->Idle(); })) << c.what;
        // Exactly one message per refusal, and row 3 is never created.
        EXPECT_EQ(dialogs.Count(), 1) << c.what;
        EXPECT_EQ(dialogs.LastText(), c.message) << c.what;
        EXPECT_FALSE(Exists(Sim(), HostOid(SyslogHost::RowStatus, 3))) << c.what;
        // All three edits are emptied, so no text carries into the next case.
        for (const char* edit : {"Ed_Index", "Ed_IP", "Ed_Port"})
            SetText(*form, edit, "");
    }
    // Nothing was left out for good: a refresh shows every column of the hosts.
    Click(*form, "Btn_Refresh");
    ASSERT_TRUE(WaitFor([&] { return form->Idle() && form->ListView1->ItemCount() == 2; }));
    // Host 1's full row, with every column still read after the refused Adds.
    EXPECT_EQ(form->ListView1->RowTexts(0), (QStringList{"1", "192.0.2.50", "local0", "all", "514", "enabled", "active"}));
}

// Add leaves out each optional field left empty: every other column is read-only on this
// simulator, so one more column would fail the write.
TEST_F(LogMailWindows, SystemLogAddSendsTheGivenFieldsOnly)
{
    // Each case starts its own simulator in which only the columns that are expected to be sent
    // are writable.
    const struct {
        const char* what;
        Fill fill;
        QList<std::pair<int, QString>> sent;
    } cases[] = {
        {"index and address only", [](TableForm&) {}, {{SyslogHost::Address, "192.0.2.60"}, {SyslogHost::RowStatus, "1"}}},
        {"a severity without state",
         [](TableForm& f) { Choose(f, "CBox_Severity", "warning"); },
         {{SyslogHost::Address, "192.0.2.60"}, {SyslogHost::Severity, "2"}, {SyslogHost::RowStatus, "1"}}},
        {"a state without severity",
         [](TableForm& f) { Choose(f, "CBox_State", "disabled"); },
         {{SyslogHost::Address, "192.0.2.60"}, {SyslogHost::State, "2"}, {SyslogHost::RowStatus, "1"}}},
        {"everything",
         [](TableForm& f) {
             Choose(f, "CBox_Facility", "local5");
             Choose(f, "CBox_Severity", "informational");
             Choose(f, "CBox_State", "enabled");
             SetText(f, "Ed_Port", "6514");
         },
         {{SyslogHost::Address, "192.0.2.60"}, {SyslogHost::Facility, "5"}, {SyslogHost::Severity, "3"},
          {SyslogHost::UdpPort, "6514"}, {SyslogHost::State, "3"}, {SyslogHost::RowStatus, "1"}}},
    };
    DialogRecorder dialogs;
    for (const auto& c : cases) {
        // The column positions the case expects Add to send, which are the only ones left
        // writable.
        QList<int> sent;
        for (const auto& [position, value] : c.sent)
            sent << position;
        ReadOnlyColumns others(SyslogHostVars, sent);
        SimProcess sim({.dataFiles = others.DataFiles()});
        ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
        SessionDefaults.Device.Port = sim.Port();
        auto form = OpenTableWindow("TSystemLogServerForm");
        ASSERT_TRUE(form && form->Idle()) << c.what;
        // Index 3 is not listed, and the address is valid, so Add passes its checks in every case.
        SetText(*form, "Ed_Index", "3");
        SetText(*form, "Ed_IP", "192.0.2.60");
        c.fill(*form);
        Click(*form, "Btn_Add");
        // The wait requires a third row, so a failed write shows here together with its status
        // text.
        ASSERT_TRUE(WaitFor([&] { return form->Idle() && form->ListView1->ItemCount() == 3; })) << c.what << ": "
                                                                                                  << form->StatusText().toStdString();
        EXPECT_EQ(dialogs.Count(), 0) << c.what << ": " << dialogs.LastText().toStdString();
        // Each sent column holds the expected value under row 3.
        for (const auto& [position, value] : c.sent)
            EXPECT_EQ(Stored(sim, HostOid(position, 3)), value) << c.what << ": " << SyslogHostVars[position].Label;
        EXPECT_EQ(Control<QLabel>(*form, "ST_Count")->text(), "3") << c.what;
    }
}

// Delete sends the Row Status of the selected host alone (every other column is read-only).
TEST_F(LogMailWindows, SystemLogDeleteSendsTheRowStatusAlone)
{
    // Only Row Status is writable, so Delete succeeds only if it sends nothing else.
    ReadOnlyColumns others(SyslogHostVars, {SyslogHost::RowStatus});
    SimProcess sim({.dataFiles = others.DataFiles()});
    ASSERT_TRUE(sim.Start()) << sim.Error().toStdString();
    SessionDefaults.Device.Port = sim.Port();
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TSystemLogServerForm");
    ASSERT_TRUE(form && form->Idle());
    ASSERT_TRUE(SelectRow(*form, "2"));
    Click(*form, "Btn_Del");
    ASSERT_TRUE(WaitFor([&] { return form->Idle() && form->ListView1->ItemCount() == 1; })) << form->StatusText().toStdString();
    // Host 2 is gone, and host 1 is untouched.
    EXPECT_FALSE(Exists(sim, HostOid(SyslogHost::RowStatus, 2)));
    EXPECT_TRUE(Exists(sim, HostOid(SyslogHost::RowStatus, 1)));
    EXPECT_EQ(Control<QLabel>(*form, "ST_Count")->text(), "1");
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

QString SmtpOid(int position)
{
    // SMTP settings are scalars, so their instance suffix is ".0".
    return QLatin1String(SmtpControlVars[position].Oid) + QStringLiteral(".0");
}

// Whether the device was asked to send its test mail.
bool MailSent(const SimProcess& sim)
{
    // The device's action log records the test mail request; the spaces around the action name
    // keep it from matching inside a longer word.
    return sim.ActionLog().join('\n').contains(QLatin1String(" smtp-test-mail "));
}

// The progress window the SMTP window shows, once it is up (looked for a few times): brought
// to its closing position so that its next tick closes it.
void HurryProgress(QString* caption, QString* prompt, int tries = 25)
{
    // Looks again every 200 ms, up to 25 times, which gives the progress window about 5 s to
    // appear. On finding it, the function records its caption and prompt before moving the bar.
    if (tries == 0)
        return;
    QTimer::singleShot(200, [=] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<TProgressForm*>(w);
            if (progress && progress->isVisible()) {
                *caption = progress->windowTitle();
                *prompt = progress->LB_Prompt->text();
                progress->ProgressBar->setValue(30);
                return;
            }
        }
        HurryProgress(caption, prompt, tries - 1);
    });
}

TEST_F(LogMailWindows, SmtpSetWritesTheSettingsAndSendsTheTestMailOnlyWhenConfirmed)
{
    const struct {
        const char* what;
        const char* status;
        const char* sendTest;
        DialogButton answer;
        QStringList messages;
        const char* subject;   // stored afterwards
        bool mail;
        const char* shownAfter;   // the command as the window shows it afterwards
        int sets;                 // requests that wrote
        const char* command;      // what they carried for the command; null: left out
    } cases[] = {
        {"noAction writes six", "enabled", "noAction", DialogButton::Ok, {}, "Changed", false, "noAction", 1, nullptr},
        // The click ends at the message, without a read.
        {"send while disabled", "disabled", "send", DialogButton::Ok, {"Enable SMTP first if you want send a mail"},
         "Test message", false, "send", 0, nullptr},
        {"send, Cancel", "enabled", "send", DialogButton::Cancel,
         {"To Send the mail may take a long time. Do you want to go on?"}, "Test message", false, "noAction", 0, nullptr},
        {"send, OK", "enabled", "send", DialogButton::Ok,
         {"To Send the mail may take a long time. Do you want to go on?"}, "Changed", true, "noAction", 1, "1"},
    };
    for (const auto& c : cases) {
        DialogRecorder dialogs(c.answer);
        auto form = OpenWindow<TSMTPControlForm>("TSMTPControlForm");
        ASSERT_TRUE(form && form->Idle()) << c.what;
        EXPECT_EQ(form->windowTitle(), "SMTP Control Table :127.0.0.1");
        EXPECT_EQ(form->Ed_SelfMailAddress->text(), "switch@example.com");
        Choose(*form, "CB_Status", c.status);
        Choose(*form, "CB_SendTest", c.sendTest);
        SetText(*form, "ED_Subject", "Changed");
        QString caption, prompt;
        // The search is armed before the click, so its timers are already pending while the mail
        // is being sent.
        if (c.mail)
            HurryProgress(&caption, &prompt);
        // The log starts just before the click, so it records only this Set's requests.
        WireLog wire(Sim());
        Click(*form, "Btn_Set");
        ASSERT_TRUE(WaitFor([&] { return form->Idle(); }, 10000)) << c.what;
        const QList<WireLog::Request> sets = wire.Sets();
        EXPECT_EQ(sets.size(), c.sets) << c.what << ":\n" << wire.Text().toStdString();
        for (const WireLog::Request& set : sets) {
            // Value returns an empty string when a request does not carry the command column.
            EXPECT_EQ(set.Value(SmtpOid(SmtpControl::SendTest)), c.command ? QString::fromLatin1(c.command) : QString())
                << c.what;
        }
        // Without the command, the single write carries six columns.
        if (!c.command && c.sets)
            EXPECT_EQ(sets.front().vars.size(), 6) << c.what << ": " << wire.Text().toStdString();
        QStringList shown;
        // Every message shown, in order; the expected list is empty for the case that writes
        // without asking.
        for (const DialogRequest& d : dialogs.Seen())
            shown << d.text;
        EXPECT_EQ(shown, c.messages) << c.what;
        // "Changed" is stored only when a write happened; otherwise the subject stays "Test
        // message".
        EXPECT_EQ(Sim().Get(SmtpOid(SmtpControl::Subject)), c.subject) << c.what;
        EXPECT_EQ(MailSent(Sim()), c.mail) << c.what;
        if (c.mail) {
            EXPECT_EQ(caption, "Send the mail Progress");
            EXPECT_EQ(prompt, "Send the mail is doing...");
        }
        // The command reads back as idle.
        EXPECT_EQ(Sim().Get(SmtpOid(SmtpControl::SendTest)), "2") << c.what;
        EXPECT_EQ(form->CB_SendTest->currentText(), c.shownAfter) << c.what;
        // Restarted so that each case starts from the simulator's original settings.
        RestartSim();
    }
}

TEST_F(LogMailWindows, SmtpSetWithoutServerAddressOrPortOnlySaysSo)
{
    DialogRecorder dialogs;
    // Each of the two edits is emptied in turn, in a freshly opened window.
    for (const char* empty : {"Ed_SourcePort", "Ed_SourceAddress"}) {
        auto form = OpenWindow<TSMTPControlForm>("TSMTPControlForm");
        ASSERT_TRUE(form && form->Idle()) << empty;
        SetText(*form, "ED_Subject", "Changed");
        SetText(*form, empty, "");
        Click(*form, "Btn_Set");
        // The refusal is reported in the status line only, with no message box and no write, so
        // the subject stays "Test message".
        EXPECT_EQ(form->StatusText(), "Please Input Value!") << empty;
        EXPECT_EQ(dialogs.Count(), 0) << empty;
        EXPECT_EQ(Sim().Get(SmtpOid(SmtpControl::Subject)), "Test message") << empty;
    }
}

} // namespace
