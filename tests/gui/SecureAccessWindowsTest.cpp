// SSH users with their edit window, SSL management and the SSL certificate download,
// against trxsim.
#include "DedicatedWindowHarness.h"

#include "platform/ControlEvents.h"
#include "snmp/tables/SecureAccessWindowTables.h"
#include "support/DialogRecorder.h"
#include "windows/security/CertificateFileForm.h"
#include "windows/security/SSHUserCtrlEdit.h"
#include "windows/security/SSHUserCtrlList.h"
#include "windows/security/SSLManagementForm.h"

namespace {

using SecureAccessWindows = SimTest;

QString SshColumn(int column, const char* user)
{
    QString index = QString::number(qstrlen(user));
    for (const char* c = user; *c; ++c)
        index += QLatin1Char('.') + QString::number(int(*c));
    return VendorOid(QStringLiteral("12.6.4.1.1.%1.").arg(column) + index);
}

// A simulator of the test's own, which the windows talk to until the test ends.
std::unique_ptr<SimProcess> OwnSim(const ReadOnlyColumns& columns)
{
    // Writes the session's device port, so call this before opening a window. The caller keeps the
    // returned process alive for as long as the windows should reach it. A failed start is only an
    // EXPECT, so the test runs on and fails later.
    auto sim = std::make_unique<SimProcess>(SimProcess::Options{.dataFiles = columns.DataFiles()});
    EXPECT_TRUE(sim->Start()) << sim->Error().toStdString();
    SessionDefaults.Device.Port = sim->Port();
    return sim;
}

// Shows a new window and waits, with a limit of 20000, until its first read has finished. A window
// that never goes idle is still returned after the failed EXPECT.
template <class Window>
std::unique_ptr<Window> OpenWindow()
{
    auto form = std::make_unique<Window>();
    form->show();
    EXPECT_TRUE(WaitFor([&] { return form->Idle(); }, 20000));
    return form;
}

// Edits a user in the edit window the way the user does: the list's Edit opens it, the
// step fills it and clicks Set.
void EditUser(TSSHUserCtrlList& list, const char* user, const std::function<void(TSSHUserCtrlEdit&)>& fill)
{
    // An ASSERT in a void helper only returns from the helper, so the caller keeps running after a
    // missing user.
    ASSERT_TRUE(SelectRow(list, user)) << user;
    bool shown = false;
    // The step passes over any modal window other than the SSH edit window by returning false. It
    // returns true once it has filled the form and pressed Set.
    ModalStepper stepper([&](QDialog* window) {
        auto* edit = qobject_cast<TSSHUserCtrlEdit*>(window);
        if (!edit)
            return false;
        shown = true;
        EXPECT_EQ(edit->edtUserName->text(), user);
        fill(*edit);
        edit->btnSet->click();
        return true;
    });
    // The edit window is modal, so the step runs while this click is still in progress.
    Click(list, "btnEdit");
    EXPECT_TRUE(shown) << user;
    // Set makes the list read its table again. The checks after EditUser need that read to be
    // over.
    EXPECT_TRUE(WaitFor([&] { return list.Idle(); }, 10000));
}

TEST_F(SecureAccessWindows, SshUsersAreChangedInTheirEditWindow)
{
    DialogRecorder dialogs;
    auto list = OpenWindow<TSSHUserCtrlList>();
    // The form's ListView1 member is the control named "lvData".
    ASSERT_EQ(list->ListView1->objectName(), "lvData");
    EXPECT_EQ(list->ListView1->ItemCount(), 3);
    EXPECT_EQ(Control<QLabel>(*list, "StaticText")->text(), "3");
    // No row is selected after the first read, so Edit stays disabled until SelectRow.
    EXPECT_FALSE(Control<QPushButton>(*list, "btnEdit")->isEnabled());
    // One edit window belongs to the list. Its host fields follow the selected row even while it
    // is hidden.
    TSSHUserCtrlEdit& edit = *list->EditWindow();

    // The host fields are for host-based authentication only.
    const std::pair<const char*, bool> modes[] = {{"nms", true}, {"backup", false}, {"admin", false}};
    for (const auto& [user, hostBased] : modes) {
        ASSERT_TRUE(SelectRow(*list, user));
        EXPECT_TRUE(Control<QPushButton>(*list, "btnEdit")->isEnabled());
        EXPECT_EQ(edit.edtHostName->isEnabled(), hostBased) << user;
        EXPECT_EQ(edit.edtHostIPAddr->isEnabled(), hostBased) << user;
    }

    // This switches admin from its stored mode to host-based and fills both host columns.
    EditUser(*list, "admin", [](TSSHUserCtrlEdit& e) {
        Choose(e, "cbbAuthMode", "hostbased");
        EXPECT_TRUE(e.edtHostName->isEnabled());
        e.edtHostName->setText("mgmt.example.net");
        e.edtHostIPAddr->setText("192.0.2.51");
    });
    EXPECT_FALSE(edit.isVisible());
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    // Host-based is stored as "1" in column 2, while password is stored as "2".
    EXPECT_EQ(Sim().Get(SshColumn(2, "admin")), "1");
    EXPECT_EQ(Sim().Get(SshColumn(3, "admin")), "mgmt.example.net");
    EXPECT_EQ(Sim().Get(SshColumn(4, "admin")), "192.0.2.51");
    // After the re-read no row is selected, so Edit is disabled again, and the list still holds
    // three users.
    EXPECT_FALSE(Control<QPushButton>(*list, "btnEdit")->isEnabled());
    EXPECT_EQ(list->ListView1->ItemCount(), 3);
}

// Any mode but "hostbased" sends the mode alone: the host columns are read-only here.
TEST_F(SecureAccessWindows, SshPasswordModeSendsOnlyTheMode)
{
    // Only the auth mode column accepts writes on this simulator, so any host column that is sent
    // makes the whole Set fail.
    ReadOnlyColumns hostsFixed(SshUserVars, {SshUser::AuthMode});
    const auto sim = OwnSim(hostsFixed);
    DialogRecorder dialogs;
    auto list = OpenWindow<TSSHUserCtrlList>();
    EditUser(*list, "nms", [](TSSHUserCtrlEdit& e) {
        Choose(e, "cbbAuthMode", "password");
        e.edtHostName->setText("changed");
    });
    EXPECT_EQ(sim->Get(SshColumn(2, "nms")), "2") << list->StatusText().toStdString();
    // The host name typed in password mode was not sent, so the stored value is unchanged.
    EXPECT_EQ(sim->Get(SshColumn(3, "nms")), "nms.example.net");
    EXPECT_TRUE(list->StatusText().startsWith("Get: Ok!")) << list->StatusText().toStdString();
    // The host columns are still sent in host-based mode: refused on this device, and
    // the error shows in the list window.
    EditUser(*list, "nms", [](TSSHUserCtrlEdit& e) { Choose(e, "cbbAuthMode", "hostbased"); });
    // A refused write leaves "Set:" in the list's status line, with no "Ok!".
    EXPECT_TRUE(list->StatusText().startsWith("Set:")) << list->StatusText().toStdString();
    EXPECT_FALSE(list->StatusText().contains("Ok!")) << list->StatusText().toStdString();
    EXPECT_EQ(sim->Get(SshColumn(2, "nms")), "2");
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
}

// Each row of cases is a cipher suite byte and the state expected for suites 1 to 4.
TEST_F(SecureAccessWindows, SslSelectorsFollowTheCipherSuiteByte)
{
    const QString suites = VendorOid("12.7.1.2.0");
    const struct {
        const char* byte;
        const char* shown[4];
    } cases[] = {
        {"A0", {"enabled", "disabled", "enabled", "disabled"}},
        {"F0", {"enabled", "enabled", "enabled", "enabled"}},
        {"1F", {"disabled", "disabled", "disabled", "enabled"}},
    };
    for (const auto& c : cases) {
        // Each case writes the byte and then opens a new window, so the window reads it fresh.
        // Suite k follows bit 7-k, and the low nibble is ignored. For example, 1F has its top bits
        // 0001, so only suite 4 shows enabled.
        ASSERT_TRUE(Sim().Set(suites, "x", c.byte).Ok());
        auto form = OpenWindow<TSSLManagementForm>();
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(form->cbxciphersuites[k]->currentText(), c.shown[k]) << c.byte << " suite " << k + 1;
        EXPECT_EQ(form->cbxSSLVersion->currentText(), "enabled");
        EXPECT_EQ(form->edtCacheTimeOut->text(), "600");
    }
}

TEST_F(SecureAccessWindows, SslSetComposesTheByteAndRefusesEmptyItems)
{
    DialogRecorder dialogs;
    auto form = OpenWindow<TSSLManagementForm>();
    const char* states[] = {"disabled", "disabled", "enabled", "enabled"};
    for (int k = 0; k < 4; ++k)
        Choose(*form, QStringLiteral("cbxciphersuites%1").arg(k + 1).toLatin1().constData(), states[k]);
    Choose(*form, "cbxSSLVersion", "disabled");
    form->edtCacheTimeOut->setText("3600");
    Click(*form, "btnSet");
    ASSERT_TRUE(WaitFor([&] { return form->Idle(); }));
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    // Disabled, disabled, enabled, enabled gives the top bits 0011 and a low nibble of 0, which is
    // the byte 30.
    EXPECT_EQ(Stored(Sim(), VendorOid("12.7.1.2.0")), "30");
    EXPECT_EQ(Sim().Get(VendorOid("12.7.1.1.0")), "2");
    EXPECT_EQ(Sim().Get(VendorOid("12.7.1.3.0")), "3600");
    EXPECT_EQ(form->edtciphersuites->text(), "30");

    // The field's format refuses a timeout below a minute.
    form->edtCacheTimeOut->setText("59");
    // This calls the field's exit handler directly, as leaving the field would.
    Handler(form->edtCacheTimeOut, EventKind::Exit)(form->edtCacheTimeOut);
    EXPECT_EQ(dialogs.LastText(), " Please enter a number between 60 and 86400!");
    // The refused value is replaced by the last accepted one.
    EXPECT_EQ(form->edtCacheTimeOut->text(), "3600");

    dialogs.Clear();
    // An index of -1 leaves suite 2's selector empty, so Set warns and writes nothing. The stored
    // byte is still 30.
    form->cbxciphersuites[1]->setCurrentIndex(-1);
    Click(*form, "btnSet");
    EXPECT_EQ(dialogs.LastText(), "Some items are empty.");
    EXPECT_EQ(dialogs.Seen().back().kind, DialogKind::Warning);
    EXPECT_EQ(Stored(Sim(), VendorOid("12.7.1.2.0")), "30");
}

// Only the ticked variables are written; the control "delete" removes the certificate.
TEST_F(SecureAccessWindows, CertificateSetCheckedWritesTheTickedFieldsAlone)
{
    // Only the file control column accepts writes here.
    ReadOnlyColumns onlyControl(CertificateFileVars, {CertificateFile::FileControl});
    const auto sim = OwnSim(onlyControl);
    DialogRecorder dialogs;
    auto form = OpenWindow<TCertificateFileForm>();
    EXPECT_EQ(form->ED_Status->text(), "rsa");
    EXPECT_EQ(form->ED_IPAddress->text(), "192.0.2.60");
    // The changed path is not ticked, so it is not sent, and the re-read after Set puts the stored
    // path back.
    form->ED_FilePath->setText("certs/other.crt");
    Tick(*form, "CheckBox_FileControl");
    Choose(*form, "Combox_FileControl", "delete");
    Click(*form, "Button_SetChecked");
    EXPECT_EQ(dialogs.Count(), 0) << dialogs.LastText().toStdString();
    EXPECT_EQ(form->ED_Status->text(), "none") << form->StatusText().toStdString();
    EXPECT_EQ(form->ED_FilePath->text(), "certs/switch.crt");
    EXPECT_FALSE(Control<QCheckBox>(*form, "CheckBox_FileControl")->isChecked());
    // The simulator logged one action: the delete that the ticked control sent.
    EXPECT_EQ(sim->ActionLog().size(), 1);

    // A ticked path is refused here: the failure unticks as well.
    Click(*form, "Button_CheckAll");
    for (const char* check : {"CheckBox_IPAddress", "CheckBox_FilePath", "CheckBox_KeyFilePath", "CheckBox_FileControl"})
        EXPECT_TRUE(Control<QCheckBox>(*form, check)->isChecked()) << check;
    // The ticked file path is refused, so this Set fails and unticks that box.
    Click(*form, "Button_SetChecked");
    EXPECT_FALSE(form->StatusText().contains("Ok!")) << form->StatusText().toStdString();
    EXPECT_FALSE(Control<QCheckBox>(*form, "CheckBox_FilePath")->isChecked());

    Click(*form, "Button_CheckAll");
    // Clear All unticks every box that Check All ticked.
    Click(*form, "Button_ClearAll");
    EXPECT_FALSE(Control<QCheckBox>(*form, "CheckBox_IPAddress")->isChecked());
}

TEST_F(SecureAccessWindows, CertificateServerAddressIsChecked)
{
    DialogRecorder dialogs;
    auto form = OpenWindow<TCertificateFileForm>();
    const QString read = form->StatusText();
    // The three addresses are a truncated address, an octet above 255 and an empty field. Each one
    // is stopped by a dialog before any request is sent, so the status line keeps the text of the
    // first read.
    for (const char* address : {"192.0.2", "192.0.2.256", ""}) {
        dialogs.Clear();
        Tick(*form, "CheckBox_IPAddress");
        form->ED_IPAddress->setText(address);
        Click(*form, "Button_SetChecked");
        EXPECT_EQ(dialogs.LastText(), "Please input a valid ip") << address;
        EXPECT_EQ(form->StatusText(), read) << address;
    }
    // The refused attempts leave the address box ticked, so this Set writes the address together
    // with the key path.
    form->ED_IPAddress->setText("192.0.2.61");
    form->ED_KeyFilePath->setText("certs/new.key");
    Tick(*form, "CheckBox_KeyFilePath");
    Click(*form, "Button_SetChecked");
    EXPECT_EQ(Sim().Get(VendorOid("12.7.2.1.0")), "192.0.2.61");
    EXPECT_EQ(Sim().Get(VendorOid("12.7.2.3.0")), "certs/new.key");
}

} // namespace
