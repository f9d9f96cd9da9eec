/*
 * Shows and sets the device's SSL state, its four cipher suites and its session cache timeout
 * through one asynchronous scalar binding. The four suites are not bound one by one: a hidden edit
 * holds the bound byte as two hexadecimal digits. ReadEnded turns that text into four
 * disabled/enabled selectors after each successful read. Set packs the selectors back into the
 * hidden edit, writes the binding and reads it again when the write succeeds.
 */
#include "SSLManagementForm.h"

#include "binding/KvSNMPRequest2Edits.h"
#include "platform/Dialogs.h"
#include "snmp/tables/SecureAccessWindowTables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace SslManagement;

namespace {

// Captions of the four suite selectors, in bit order: entry k goes with bit (8 >> k) of the byte's
// first hexadecimal digit.
const char* const kSuites[] = {"RSA-with-RC4-128-MD5", "RSA-with-3DES-EDE-CBC-SHA", "DHE-DSS-with-3DES-EDE-CBC-SHA",
                               "RSA-EXPORT-with-RC4-40-MD5"};

} // namespace

TSSLManagementForm::TSSLManagementForm(QWidget* owner) : DedicatedForm(owner)
{
    setObjectName(QStringLiteral("SSLManagementForm"));
    setWindowTitle(QStringLiteral("SSL Management"));
    AddBinding(SslManagementVars, ListKind::ScalarGroup, 0, Mode::Async);
    cbxSSLVersion = Selector(StatusAdmin, "cbxSSLVersion");
    SetCaption(cbxSSLVersion, QStringLiteral("SSL Status"));
    for (int k = 0; k < 4; ++k) {
        const QString name = QStringLiteral("cbxciphersuites%1").arg(k + 1);
        // The suite selectors are free, not bound; index 0 is disabled and index 1 is enabled,
        // which is what ReadEnded and btnSetClick rely on.
        cbxciphersuites[k] = FreeSelector(name.toLatin1().constData(), QLatin1String(kSuites[k]),
                                          {QStringLiteral("disabled"), QStringLiteral("enabled")});
        // They start with no selection and stay so until a read sets them.
        cbxciphersuites[k]->setCurrentIndex(-1);
    }
    // The bound edit for the suite byte; a write sends its text, so btnSetClick must fill it
    // before writing.
    edtciphersuites = Edit(CipherSuites, "edtciphersuites", QStringLiteral("%s{l2}"));
    HideField(edtciphersuites);
    edtCacheTimeOut = Edit(CacheTimeout, "edtCacheTimeOut", QStringLiteral("%i{n60x86400l5}"));
    btnGet = Button("btnGet", QStringLiteral("Refresh"), [this] { Refresh(); });
    btnSet = Button("btnSet", QStringLiteral("Set"), [this] { btnSetClick(); });

    LayOutFields(1, {btnGet, btnSet});
}

void TSSLManagementForm::ReadEnded(KvSNMPRequest2Edits&, const KvSNMPError& record)
{
    const QString byte = edtciphersuites->text();
    // A failed read, or a text that is not exactly two characters, leaves the selectors as they
    // were.
    if (record.Code != 0 || byte.size() != 2)
        return;
    bool ok = false;
    // Only the first digit carries the suites; the second digit is never read. A first digit that
    // is not hexadecimal also leaves the selectors unchanged.
    const int digit = QString(byte[0].toUpper()).toInt(&ok, 16);
    if (!ok)
        return;
    // For example, "A0" gives digit 10 (binary 1010): suites 1 and 3 are enabled and suites 2 and
    // 4 are disabled.
    for (int k = 0; k < 4; ++k)
        cbxciphersuites[k]->setCurrentIndex((digit & (8 >> k)) ? 1 : 0);
}

void TSSLManagementForm::btnSetClick()
{
    bool empty = IsEmpty(cbxSSLVersion) || IsEmpty(edtCacheTimeOut);
    for (QComboBox* suite : cbxciphersuites)
        empty = empty || IsEmpty(suite);
    if (empty) {
        MessageDlg(this, QStringLiteral("Some items are empty."), DialogKind::Warning, DialogButtons::Ok);
        btnSet->setFocus();
        return;
    }
    // The reverse of ReadEnded: enabled, disabled, enabled, disabled gives 8 | 2 = 10, which is
    // written as "A0"; all disabled gives "00".
    int digit = 0;
    for (int k = 0; k < 4; ++k)
        digit |= cbxciphersuites[k]->currentIndex() == 1 ? (8 >> k) : 0;
    edtciphersuites->setText(QString::number(digit, 16).toUpper() + QLatin1Char('0'));
    KvSNMPRequest2Edits& binding = *Bindings().front();
    // The read back runs only after a successful write.
    if (Write(binding, {}))
        Read(binding);
}
