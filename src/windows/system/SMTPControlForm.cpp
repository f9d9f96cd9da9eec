/*
 * Edits the device's mail client settings through one asynchronous binding over the form's fields.
 * Set requires a source address and port, then branches on the send-test selector. Index 0
 * confirms and sends the settings with the test mail command, under a progress dialog. Index 1
 * writes the settings without the send-test variable. In every case that passes the first check,
 * the settings are then read back from the device.
 */
#include "SMTPControlForm.h"

#include "ProgressForm.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "platform/Dialogs.h"
#include "platform/StatusBar.h"
#include "snmp/SessionDefaults.h"
#include "snmp/tables/SystemTimeLogTables.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace SmtpControl;

TSMTPControlForm::TSMTPControlForm(QWidget* owner) : DedicatedForm(owner)
{
    setObjectName(QStringLiteral("SMTPControlForm"));
    setWindowTitle(QStringLiteral("SMTP Control Table :") + SessionDefaults.Device.Address);
    // Minimise and system menu only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint);
    m_binding = AddBinding(SmtpControlVars, 0, 0, Mode::Async);
    m_binding->request.Timeout = 500;
    CB_Status = Selector(Status, "CB_Status");
    Ed_SourceAddress = Edit(ServerAddress, "Ed_SourceAddress", QStringLiteral("%s"));
    Ed_SourcePort = Edit(ServerPort, "Ed_SourcePort", QStringLiteral("%i{n0x65535l5a}"));
    Ed_SelfMailAddress = Edit(SelfMailAddress, "Ed_SelfMailAddress", QStringLiteral("%s{l64}"));
    ED_Subject = Edit(Subject, "ED_Subject", QStringLiteral("%s{l128}"));
    Ed_Content = Edit(Content, "Ed_Content", QStringLiteral("%s{l512}"));
    CB_SendTest = Selector(SendTest, "CB_SendTest");
    const std::pair<QWidget*, const char*> captions[] = {
        {CB_Status, "SMTP Status"}, {Ed_SourceAddress, "Source Address"}, {Ed_SourcePort, "Source Port"},
        {Ed_SelfMailAddress, "Self Mail Address "}, {ED_Subject, "Test Message Subject"},
        {Ed_Content, "Test Message Content"}, {CB_SendTest, "SMTP Send Test Message"},
    };
    // Each field gets its caption from the table above.
    for (const auto& [field, caption] : captions)
        SetCaption(field, QLatin1String(caption));
    LayOutFields(1, {Button("Btn_Refresh", QStringLiteral("Refresh"), [this] { Refresh(); }),
                     Button("Btn_Set", QStringLiteral("Set"), [this] { Btn_SetClick(); }),
                     CloseButton("Button1")});
}

void TSMTPControlForm::Btn_SetClick()
{
    // A missing address or port is reported in the status bar, and nothing is written or read.
    if (Ed_SourceAddress->text().isEmpty() || Ed_SourcePort->text().isEmpty()) {
        StatusBar1->SetPanelText(0, QStringLiteral("Please Input Value!"));
        return;
    }
    if (CB_SendTest->currentIndex() == 0) {
        // Index 0 of the status selector counts as disabled here, and a mail then cannot be sent.
        if (CB_Status->currentIndex() == 0) {
            ShowMessage(QStringLiteral("Enable SMTP first if you want send a mail"), this);
            return;
        }
        // After Cancel nothing is written, but the read below still runs.
        if (MessageDlg(this, QStringLiteral("To Send the mail may take a long time. Do you want to go on?"),
                       DialogKind::Confirmation, DialogButtons::OkCancel)
            == DialogButton::Ok)
            SendTestMail();
    } else if (CB_SendTest->currentIndex() == 1) {
        // The send-test variable is excluded, so no mail command goes out with the settings.
        Write(*m_binding, [this] { Exclude(SendTest); });
    }
    // The fields are reread after either branch, which replaces the typed values with the
    // device's.
    Read(*m_binding);
}

void TSMTPControlForm::SendTestMail()
{
    // The progress dialog lives on the stack and is destroyed when this method returns.
    TProgressForm progress(this);
    progress.setWindowTitle(QStringLiteral("Send the mail Progress"));
    progress.LB_Prompt->setText(QStringLiteral("Send the mail is doing..."));
    // The device takes its time: the answer comes in while the progress window is shown.
    m_binding->request.Active = true;
    m_binding->WriteVariables(false, true);
    // exec returns only when the progress timer closes the dialog, whatever the reply was.
    progress.exec();
}
