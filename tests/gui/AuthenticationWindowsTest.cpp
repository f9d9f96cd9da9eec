// The login and enable method lists, the authentication servers, server group membership
// and the MAC-based 802.1X diagnostics, against trxsim.
#include "DedicatedWindowHarness.h"

#include "snmp/tables/AuthenticationWindowTables.h"
#include "support/DialogRecorder.h"
#include "support/WireLog.h"
#include "windows/security/frmACCServerCtrl.h"

#include <functional>

namespace {

using AuthenticationWindows = SimTest;
using Fill = std::function<void(TableForm&)>;

// A DisplayString index as trxsim's instances hold it: length, then the characters.
QString NameIndex(const QString& name)
{
    QString index = QString::number(name.size());
    for (QChar c : name)
        index += QLatin1Char('.') + QString::number(c.unicode());
    return index;
}

QString LoginColumn(int column, const QString& name)
{
    // LoginColumn(2, "ops") is the vendor OID 12.5.3.1.2 followed by 3.111.112.115.
    return VendorOid(QStringLiteral("12.5.3.1.%1.").arg(column) + NameIndex(name));
}

bool Enabled(QWidget& window, const char* name)
{
    // A control that is missing counts as disabled.
    auto* w = window.findChild<QWidget*>(QString::fromLatin1(name));
    return w && w->isEnabled();
}

QString Text(QWidget& window, const char* edit)
{
    // A missing edit reads as empty text.
    auto* e = Control<QLineEdit>(window, edit);
    return e ? e->text() : QString();
}

// The default lists cannot be destroyed; a selected list keeps the server groups of its
// server-group methods, and only those are open.
TEST_F(AuthenticationWindows, MethodListsShowTheirRowsAndGuardTheDefaultList)
{
    // Each case opens a fresh window, selects one list, and checks Delete and which server-group
    // edit is open or closed. The enable window has no open edit to check, so that field is null.
    const struct {
        const char* window;
        const char* list;
        bool deletable;
        const char* server1;
        const char* openServerEdit;
        const char* closedServerEdit;
    } cases[] = {
        {"TLoginMethodListForm", "default", false, "Server1Edit", "Server1Edit", "Server2Edit"},
        {"TLoginMethodListForm", "admins", true, "Server1Edit", "Server2Edit", "Server1Edit"},
        {"TEnableMethodForm", "default", false, "ServerGroupEdit1", nullptr, "ServerGroupEdit1"},
    };
    for (const auto& c : cases) {
        auto form = OpenTableWindow(c.window);
        ASSERT_TRUE(form && form->Idle()) << c.window;
        EXPECT_TRUE(form->StatusText().startsWith("Get: Ok!")) << form->StatusText().toStdString();
        ASSERT_TRUE(SelectRow(*form, c.list)) << c.window << " " << c.list;
        // Delete is on only for a list that is not a default list.
        EXPECT_EQ(form->RoleButton(TableForm::Role::Delete)->isEnabled(), c.deletable) << c.window << " " << c.list;
        EXPECT_TRUE(form->RoleButton(TableForm::Role::Edit)->isEnabled());
        // While a row is selected, Add stays off, and only Edit and, where allowed, Delete are
        // available.
        EXPECT_FALSE(form->RoleButton(TableForm::Role::Add)->isEnabled());
        // Null means the case has no server-group method whose group should be shown.
        if (c.openServerEdit) {
            EXPECT_TRUE(Enabled(*form, c.openServerEdit)) << c.list;
            EXPECT_FALSE(Text(*form, c.openServerEdit).isEmpty()) << c.list;
        }
        EXPECT_FALSE(Enabled(*form, c.closedServerEdit)) << c.list;
        EXPECT_TRUE(Text(*form, c.closedServerEdit).isEmpty()) << c.list;
    }
}

// Every refusal shows its message and sends nothing.
TEST_F(AuthenticationWindows, ChecksRefuseWithTheWindowsMessages)
{
    // Each helper returns a Fill, so a case can be stored in the table and run later on its own
    // form.
    const auto text = [](const char* edit, const char* value) { return [=](TableForm& f) { SetText(f, edit, value); }; };
    const auto all = [](std::initializer_list<Fill> steps) {
        // The steps are copied into a vector because an initializer_list's array does not outlive
        // this call. The returned Fill is run only after that.
        const std::vector<Fill> list(steps);
        return [list](TableForm& f) {
            for (const Fill& step : list)
                step(f);
        };
    };
    const auto choose = [](const char* selector, const char* label) {
        return [=](TableForm& f) { Choose(f, selector, label); };
    };
    // The cases are grouped by window and ordered by its checks. Each fill satisfies every check
    // before the one expected to refuse.
    const struct {
        const char* window;
        Fill fill;
        const char* message;
    } cases[] = {
        {"TLoginMethodListForm", [](TableForm&) {}, "AAC Login Method List Name must be set."},
        {"TLoginMethodListForm", text("ListnameEdit", "admins"),
         "Has already a record with the same Login Method List Name. Please Change Login Method List Name."},
        {"TLoginMethodListForm", all({text("ListnameEdit", "ops"), choose("RowComboBox", "active")}),
         "Row State must be createAndGo."},
        {"TEnableMethodForm", [](TableForm&) {}, "Enable MethodList Name must be set."},
        {"TEnableMethodForm", text("NameEdit", "default"),
         "Has already a record with the same Enable MethodList Name. Please Change Enable MethodList Name."},
        {"TServerInformationForm", text("IPEdit", "192.168.00.1"), "Please input a valid ip"},
        {"TServerInformationForm", text("IPEdit", "192.0.2.40"), "Protocol must be set."},
        {"TServerInformationForm", all({text("IPEdit", "192.0.2.21"), choose("ProtocolComboBox", "RADIUS")}),
         "Has already a record with the same Server IP and Protocol. Please change Server IP or Protocol."},
        {"TServerInformationForm",
         all({text("IPEdit", "192.0.2.40"), choose("ProtocolComboBox", "RADIUS"), choose("RowComboBox", "destroy")}),
         "Row State must be createAndGo."},
    };
    DialogRecorder dialogs;
    for (const auto& c : cases) {
        auto form = OpenTableWindow(c.window);
        ASSERT_TRUE(form && form->Idle()) << c.window;
        const int rows = form->ListView1->ItemCount();
        dialogs.Clear();
        c.fill(*form);
        // The log starts after the filling and just before Add, so it sees only what Add sends.
        WireLog wire(Sim());
        form->RoleButton(TableForm::Role::Add)->click();
        ASSERT_TRUE(WaitFor([&] { return form->Idle(); })) << c.window;
        EXPECT_EQ(dialogs.Count(), 1) << c.window << ": " << c.message;
        EXPECT_EQ(dialogs.LastText(), c.message) << c.window;
        // A refusal must send no request at all, not even a read.
        EXPECT_TRUE(wire.Requests().isEmpty()) << c.window << ": sent for " << c.message << "\n" << wire.Text().toStdString();
        EXPECT_EQ(form->ListView1->ItemCount(), rows);
    }
}

// Methods after "local" or "none" are never tried: the window asks, and No leaves them
// out of the request that makes the new list, while method 1 is stored. The server group
// "radius" is typed for method 2, so that a write that carried it would show.
TEST_F(AuthenticationWindows, MethodsAfterLocalOrNoneAreAskedAboutAndLeftOut)
{
    // `asked` says whether the question appears, and `answer` replies to it. A Yes cancels and
    // creates nothing. `type1Stored` is the code method 1 must hold: local is 6, none is 8, RADIUS
    // is 4.
    const struct {
        const char* what;
        const char* name;
        const char* method1;
        const char* method2;
        const char* method3;
        DialogButton answer;
        bool asked;
        bool created;
        const char* type1Stored;
        const char* type2Sent;     // null: left out of the request that makes the list
    } cases[] = {
        {"local then a server group, answered No", "ops1", "local", "server-group", nullptr, DialogButton::No, true, true,
         "6", nullptr},
        {"local then a server group, answered Yes", "ops2", "local", "server-group", nullptr, DialogButton::Yes, true,
         false, "", nullptr},
        {"local then RADIUS, answered No", "ops6", "local", "RADIUS", nullptr, DialogButton::No, true, true, "6", nullptr},
        {"none then RADIUS, answered No", "ops3", "none", "RADIUS", nullptr, DialogButton::No, true, true, "8", nullptr},
        {"RADIUS, other, then tacacs", "ops4", "RADIUS", "other", "tacacs", DialogButton::Ok, false, true, "4", nullptr},
        {"RADIUS then local", "ops5", "RADIUS", "local", nullptr, DialogButton::Ok, false, true, "4", "6"},
    };
    for (const auto& c : cases) {
        // The recorder answers every message box with this case's button.
        DialogRecorder dialogs(c.answer);
        auto form = OpenTableWindow("TLoginMethodListForm");
        ASSERT_TRUE(form && form->Idle());
        SetText(*form, "ListnameEdit", c.name);
        Choose(*form, "ComboBoxType1", c.method1);
        Choose(*form, "ComboBoxType2", c.method2);
        // Typing "radius" into method 2's group field would expose any request that wrongly
        // carried it.
        SetText(*form, "Server2Edit", "radius");
        if (c.method3)
            Choose(*form, "ComboBoxType3", c.method3);
        WireLog wire(Sim());
        Click(*form, "AddButton");
        EXPECT_EQ(dialogs.Count(), c.asked ? 1 : 0) << c.what;
        if (c.asked) {
            EXPECT_EQ(dialogs.LastText(), "Method(s) after method local and none is(are) ineffective. Do you want to "
                                          "change your configurations?");
            EXPECT_EQ(dialogs.Seen().back().buttons, DialogButtons::YesNo);
        }
        const QString name = QString::fromLatin1(c.name);
        // Column 10 exists only if the list was created.
        EXPECT_EQ(Exists(Sim(), LoginColumn(10, name)), c.created) << c.what;
        if (!c.created)
            continue;
        // Method 1 is stored whatever happens to the methods after it.
        EXPECT_EQ(Sim().Get(LoginColumn(2, name)), c.type1Stored) << c.what;
        // Exactly one set request touches column 10, and that request creates the list.
        const QList<WireLog::Request> made = wire.SetsOf(LoginColumn(10, name));
        ASSERT_EQ(made.size(), 1) << c.what << ":\n" << wire.Text().toStdString();
        // Method 2 appears in that request only when nothing before it ends the list. Of these
        // cases, only "RADIUS then local" sends it, as 6.
        EXPECT_EQ(made.front().Value(LoginColumn(4, name)), c.type2Sent ? QString::fromLatin1(c.type2Sent) : QString())
            << c.what;
        // The server group goes with "server-group" only, and only with a method sent.
        EXPECT_TRUE(made.front().Value(LoginColumn(5, name)).isNull()) << c.what;
        EXPECT_EQ(Sim().Get(LoginColumn(5, name)), "") << c.what;
        EXPECT_EQ(Sim().Get(LoginColumn(8, name)), "1") << c.what << ": method 4 was sent";
    }
}

// Add, Edit (the Row Status stays out; "destroy" sends it alone) and Delete of a list.
TEST_F(AuthenticationWindows, MethodListIsAddedChangedAndDestroyed)
{
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TLoginMethodListForm");
    ASSERT_TRUE(form && form->Idle());
    SetText(*form, "ListnameEdit", "ops");
    // The server-group method's code is 5, and its group name goes in column 3.
    Choose(*form, "ComboBoxType1", "server-group");
    SetText(*form, "Server1Edit", "ops");
    Choose(*form, "ComboBoxType2", "local");
    Click(*form, "AddButton");
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    EXPECT_EQ(Sim().Get(LoginColumn(2, "ops")), "5");
    EXPECT_EQ(Sim().Get(LoginColumn(3, "ops")), "ops");
    EXPECT_EQ(Sim().Get(LoginColumn(4, "ops")), "6");
    // Three lists now: the default list, admins and ops. The count label agrees.
    EXPECT_EQ(form->ListView1->ItemCount(), 3);
    EXPECT_EQ(form->StaticText1->text(), "3");

    // Edit leaves the Row Status out: a createAndGo sent for a row that exists would fail.
    ASSERT_TRUE(SelectRow(*form, "ops"));
    EXPECT_EQ(Text(*form, "Server1Edit"), "ops");
    // "createAndGo" is chosen to show that Edit does not send it.
    Choose(*form, "RowComboBox", "createAndGo");
    Choose(*form, "ComboBoxType1", "tacacs-plus");
    // Method 3 none follows method 2 local, so the question is asked once.
    Choose(*form, "ComboBoxType3", "none");
    Click(*form, "EditButton");
    EXPECT_EQ(dialogs.Count(), 1) << "local, then none";
    // The Edit still went through: method 1 is now 3, tacacs-plus.
    EXPECT_EQ(Sim().Get(LoginColumn(2, "ops")), "3");
    EXPECT_EQ(Sim().Get(LoginColumn(3, "ops")), "ops") << "the server group of a non-group method was sent";
    EXPECT_EQ(Sim().Get(LoginColumn(6, "ops")), "1") << "method 3 after local was sent";

    ASSERT_TRUE(SelectRow(*form, "ops"));
    // Choosing "destroy" and pressing Edit sends only the Row Status, and that removes the list.
    Choose(*form, "RowComboBox", "destroy");
    Click(*form, "EditButton");
    EXPECT_FALSE(Exists(Sim(), LoginColumn(10, "ops")));
    ASSERT_TRUE(SelectRow(*form, "admins"));
    Click(*form, "DeleteButton");
    EXPECT_FALSE(Exists(Sim(), LoginColumn(10, "admins")));
    // Only the default list remains, and no further message box appeared.
    EXPECT_EQ(form->ListView1->ItemCount(), 1);
    EXPECT_EQ(dialogs.Count(), 1) << dialogs.LastText().toStdString();
    // After a delete, no row is left selected.
    EXPECT_FALSE(form->RowSelected());
}

// The server list leads with the key's zero-width column: a server is found by the
// address and protocol columns that follow it.
bool SelectServer(TableForm& form, const QString& ip, const QString& protocol)
{
    // If nothing matches, the function returns false and leaves the selection as it was.
    ListView* list = form.ListView1;
    for (int row = 0; row < list->ItemCount(); ++row) {
        const QStringList texts = list->RowTexts(row);
        // Column 0 is the zero-width key column, so the address is at 1 and the protocol at 2.
        if (texts.value(1) == ip && texts.value(2) == protocol) {
            list->SetSelected(row);
            return true;
        }
    }
    return false;
}

QString ServerColumn(int column, const QString& instance)
{
    // The instance is the server address followed by the protocol code. In these tests RADIUS is 4
    // and tacacs-plus is 3.
    return VendorOid(QStringLiteral("12.5.10.1.%1.").arg(column) + instance);
}

// The protocol decides which fields count: TACACS takes no key, TACACS+ no retries. The
// key never shows: not echoed, not listed, not in the status line.
TEST_F(AuthenticationWindows, ServerInformationFollowsTheProtocolAndHidesTheKey)
{
    DialogRecorder dialogs;
    auto form = OpenTableWindow("TServerInformationForm");
    ASSERT_TRUE(form && form->Idle());
    EXPECT_EQ(form->ListView1->ItemCount(), 3);
    EXPECT_EQ(Control<QLabel>(*form, "txtStatic1")->text(), "3");
    auto* key = Control<QLineEdit>(*form, "KeyEdit");
    EXPECT_EQ(key->echoMode(), QLineEdit::Password);
    // The header has no key column. The spelling matches the window's own caption.
    EXPECT_FALSE(form->ListView1->ShownTable(false).header.contains("Authtication Key"));

    ASSERT_TRUE(SelectServer(*form, "192.0.2.21", "RADIUS"));
    // The selected row's key is loaded into the field, but it is shown only as masked text.
    EXPECT_EQ(key->text(), "radius-key-21");
    // Address and protocol form the key, so they are locked for a listed server.
    EXPECT_FALSE(Enabled(*form, "IPEdit"));
    EXPECT_FALSE(Enabled(*form, "ProtocolComboBox"));
    for (int row = 0; row < form->ListView1->ItemCount(); ++row)
        EXPECT_FALSE(form->ListView1->ShownTable(false).rows.value(row).join(' ').contains("radius-key"));
    SetText(*form, "TimeoutEdit", "9");
    Click(*form, "EditButton");
    EXPECT_EQ(Sim().Get(ServerColumn(5, "192.0.2.21.4")), "9");
    // Edit changed the timeout and left the stored key as it was.
    EXPECT_EQ(Sim().Get(ServerColumn(4, "192.0.2.21.4")), "radius-key-21");
    EXPECT_FALSE(form->StatusText().contains("radius-key")) << form->StatusText().toStdString();

    const struct {
        const char* protocol;
        bool key;
        bool retries;
    } protocols[] = {{"tacacs", false, true}, {"xtacacs", false, true}, {"tacacs-plus", true, false}, {"RADIUS", true, true}};
    for (const auto& p : protocols) {
        // Both fields are filled before each protocol change, so a field the protocol excludes can
        // be seen to be cleared as well as disabled.
        SetText(*form, "KeyEdit", "k");
        SetText(*form, "RetryCEdit", "3");
        Choose(*form, "ProtocolComboBox", p.protocol);
        EXPECT_EQ(Enabled(*form, "KeyEdit"), p.key) << p.protocol;
        EXPECT_EQ(Text(*form, "KeyEdit").isEmpty(), !p.key) << p.protocol;
        EXPECT_EQ(Enabled(*form, "RetryCEdit"), p.retries) << p.protocol;
        EXPECT_EQ(Text(*form, "RetryCEdit").isEmpty(), !p.retries) << p.protocol;
    }

    // A new TACACS+ server without a retry count: the device gives it its own. (The Row
    // Status still shows the row selected last.)
    Choose(*form, "RowComboBox", "createAndGo");
    SetText(*form, "IPEdit", "192.0.2.40");
    Choose(*form, "ProtocolComboBox", "tacacs-plus");
    SetText(*form, "PortEdit", "4949");
    SetText(*form, "KeyEdit", "new-secret");
    SetText(*form, "TimeoutEdit", "7");
    Click(*form, "AddButton");
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    EXPECT_EQ(Sim().Get(ServerColumn(3, "192.0.2.40.3")), "4949");
    EXPECT_EQ(Sim().Get(ServerColumn(4, "192.0.2.40.3")), "new-secret");
    // No retry count was typed, and the device stored 2.
    EXPECT_EQ(Sim().Get(ServerColumn(6, "192.0.2.40.3")), "2");
    EXPECT_FALSE(form->StatusText().contains("new-secret"));

    ASSERT_TRUE(SelectServer(*form, "192.0.2.40", "tacacs-plus"));
    Click(*form, "DeleteButton");
    EXPECT_FALSE(Exists(Sim(), ServerColumn(7, "192.0.2.40.3")));
    // Deleting the new server returns the list to its three rows.
    EXPECT_EQ(form->ListView1->ItemCount(), 3);
}

// The server control form starts empty, refuses empty fields in its status line, and adds
// and deletes members of a server group.
TEST_F(AuthenticationWindows, ServerControlAddsAndDeletesGroupMembers)
{
    DialogRecorder dialogs;
    // This window is built directly rather than through OpenTableWindow. Its first load is given
    // up to 20 s.
    auto form = std::make_unique<TfrmACCServerCtrl>();
    form->show();
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }, 20000));
    EXPECT_TRUE(form->StatusText().startsWith("Get: Ok!")) << form->StatusText().toStdString();
    for (QWidget* field : QList<QWidget*>{form->edtGroupName, form->edtIPAddr, form->cbAuthProtocol, form->cbRowState}) {
        auto* edit = qobject_cast<QLineEdit*>(field);
        // Line edits must be empty. Every other field is a combo box, which must have no current
        // item.
        EXPECT_TRUE(edit ? edit->text().isEmpty() : static_cast<QComboBox*>(field)->currentIndex() < 0);
    }
    // The member instance is the group name index, the address, and protocol 4 (RADIUS).
    const QString member = VendorOid(QStringLiteral("12.5.12.1.4.") + NameIndex("ops") + ".192.0.2.22.4");
    const struct {
        const char* what;
        const char* group;
        const char* address;
        const char* state;
        // A null status means the refusal comes as a message box, not on the status line.
        const char* status;    // how the status line begins; null: the message box
        bool stored;
    } cases[] = {
        {"no group name", "", "192.0.2.22", "add", "Don't Leave Empty Fileds !", false},
        {"no row state", "ops", "192.0.2.22", nullptr, "Don't Leave Empty Fileds !", false},
        {"an address that is none", "ops", "192.0.2.300", "add", nullptr, false},
        {"add", "ops", "192.0.2.22", "add", "Set: Ok!. Receive at ", true},
        {"delete", "ops", "192.0.2.22", "delete", "Set: Ok!. Receive at ", false},
    };
    for (const auto& c : cases) {
        dialogs.Clear();
        form->edtGroupName->setText(c.group);
        form->edtIPAddr->setText(c.address);
        Choose(*form, "cbAuthProtocol", "RADIUS");
        if (c.state)
            Choose(*form, "cbRowState", c.state);
        else
            form->cbRowState->setCurrentIndex(-1);
        Click(*form, "btn1");
        if (c.status) {
            EXPECT_EQ(dialogs.Count(), 0) << c.what;
            EXPECT_TRUE(form->StatusText().startsWith(c.status)) << c.what << ": " << form->StatusText().toStdString();
        } else {
            EXPECT_EQ(dialogs.LastText(), "Set entry failed!") << c.what;
        }
        // The member exists only after "add". The "delete" case that follows removes it.
        EXPECT_EQ(Exists(Sim(), member), c.stored) << c.what;
        // What the user typed stays.
        EXPECT_EQ(form->edtGroupName->text(), c.group) << c.what;
    }
}

TEST_F(AuthenticationWindows, DiagnosticsListEveryHost)
{
    auto form = OpenTableWindow("TDiagnosticsInformationForm");
    ASSERT_TRUE(form && form->Idle());
    EXPECT_EQ(form->ListView1->ItemCount(), 5);
    EXPECT_EQ(form->ListView1->ColumnCount(), 20);
    // Button1 reloads the table, and the status line must report a successful read.
    Click(*form, "Button1");
    EXPECT_TRUE(form->StatusText().startsWith("Get: Ok!")) << form->StatusText().toStdString();
    ASSERT_TRUE(SelectRow(*form, "00005E0053A4", "16"));
    const int row = form->ListView1->Selected();
    for (int counter = 1; counter <= 18; ++counter) {
        // The instance is the station 00005E0053A4 as 0.0.94.0.83.164, then port 16.
        const QString oid = VendorOid(QStringLiteral("12.3.6.3.1.%1.0.0.94.0.83.164.16").arg(counter));
        // Counters 1 to 18 are compared with the device one by one. The failure message names the
        // column caption at counter + 1.
        EXPECT_EQ(form->ListView1->SubItem(row, counter), Sim().Get(oid)) << form->ListView1->ColumnCaption(counter + 1).toStdString();
    }
}

} // namespace
