/*
 * Edits one scalar group for the SSL certificate files: the server address, the certificate and
 * key file paths, and a file control selector, each with a tick box. A read-only status field sits
 * below them. Refresh reads the group and then unticks every box. Button_SetCheckedClick checks
 * the address if it is ticked and writes only the ticked fields. On success it refreshes; on
 * failure or an exception it unticks all boxes.
 */
#include "CertificateFileForm.h"

#include "binding/KvSNMPRequest2Edits.h"
#include "snmp/tables/SecureAccessWindowTables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace CertificateFile;

TCertificateFileForm::TCertificateFileForm(QWidget* owner) : DedicatedForm(owner)
{
    setObjectName(QStringLiteral("CertificateFileForm"));
    setWindowTitle(QStringLiteral("SSL Certificate File"));
    AddBinding(CertificateFileVars, ListKind::ScalarGroup, 0, Mode::Synchronous);
    ED_IPAddress = Edit(IpAddress, "ED_IPAddress", QStringLiteral("%s{l16}"));
    Checked(ED_IPAddress, "CheckBox_IPAddress");
    ED_FilePath = Edit(FilePath, "ED_FilePath", QStringLiteral("%s{l64}"));
    Checked(ED_FilePath, "CheckBox_FilePath");
    ED_KeyFilePath = Edit(KeyFilePath, "ED_KeyFilePath", QStringLiteral("%s{l64}"));
    Checked(ED_KeyFilePath, "CheckBox_KeyFilePath");
    Combox_FileControl = Selector(FileControl, "Combox_FileControl");
    Checked(Combox_FileControl, "CheckBox_FileControl");
    // The status has no tick box and cannot be typed into.
    ED_Status = Edit(ShowStatus, "ED_Status", QStringLiteral("%s"));
    ED_Status->setReadOnly(true);

    QPushButton* closeButton = CloseButton("Button_Close");
    const QList<QWidget*> buttons = {
        Button("Button_Refresh", QStringLiteral("Refresh"), [this] { Refresh(); }),
        Button("Button_SetChecked", QStringLiteral("Set Checked "), [this] { Button_SetCheckedClick(); }),
        Button("Button_CheckAll", QStringLiteral("Check All"), [this] { TickFieldChecks(true); }),
        Button("Button_ClearAll", QStringLiteral("Clear All"), [this] { TickFieldChecks(false); }),
        closeButton,
    };
    LayOutFields(1, buttons);
}

void TCertificateFileForm::Refresh()
{
    DedicatedForm::Refresh();
    TickFieldChecks(false);
}

void TCertificateFileForm::Button_SetCheckedClick()
{
    // The address is checked only when ticked, so a bad unticked address never blocks writing the
    // other fields.
    if (CheckOf(ED_IPAddress)->isChecked() && !CheckIPAddressText(ED_IPAddress, QStringLiteral("Please input a valid ip")))
        return;
    bool ticked = false;
    // Fields without a tick box have a null check and are passed over. Once one ticked box is
    // found the rest are not read.
    for (const Field& f : Fields())
        ticked = ticked || (f.check && f.check->isChecked());
    if (!ticked)
        return;   // nothing to write
    // The constructor adds exactly one binding, so front() is that binding.
    KvSNMPRequest2Edits& binding = *Bindings().front();
    bool written = false;
    try {
        written = Write(binding, [this] { ExcludeUnticked(); });
    } catch (...) {
        // The boxes are unticked before the exception goes on, so a failed write leaves no stale
        // selection behind.
        TickFieldChecks(false);
        throw;
    }
    // A successful write rereads the group, which also unticks the boxes; a refused one only
    // unticks them.
    if (written)
        Refresh();
    else
        TickFieldChecks(false);
}
