/*
 * Reads the switch's LLDP system data as a scalar group and shows it read-only. The binding fills
 * hidden labels, one per variable. When a read ends without error, each label's text is copied
 * into its visible edit, with the two capability values decoded into bit names. Refresh starts a
 * new read.
 */
#include "LLDPLocSysDataForm.h"

#include "LldpBitStrings.h"
#include "snmp/KvSNMPRequest.h"
#include "snmp/tables/LldpWindowTables.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace LldpLocalSystem;

TLLDPLocSysDataForm::TLLDPLocSysDataForm(QWidget* owner) : DedicatedForm(owner)
{
    setObjectName(QStringLiteral("LLDPLocSysDataForm"));
    setWindowTitle(QStringLiteral("Local System Data"));
    AddBinding(LldpLocalSystemDataVars, ListKind::ScalarGroup, 0, Mode::Async);
    const char* const names[] = {"ChassisIdSubtypeEdit", "ChassisIdEdit", "SystemNameEdit", "SystemDescriptionEdit",
                                 "CapabilitiesSupportedEdit", "CapabilitiesEnabledEdit"};
    // v indexes the variables, the names and both lists at once. So ChassisIdSubtype must be 0,
    // and the names array must follow the variable order.
    for (int v = ChassisIdSubtype; v <= CapabilitiesEnabled; ++v) {
        // The binding fills hidden labels; the window shows what they hold.
        m_read.append(HiddenText(v, QStringLiteral("Label%1").arg(v + 1).toLatin1().constData()));
        QLineEdit* shown = FreeEdit(names[v], QString::fromLatin1(LldpLocalSystemDataVars[v].Label));
        shown->setReadOnly(true);
        m_shown.append(shown);
    }
    // Leaves room for about 60 average characters of the system description.
    m_shown[SystemDescription]->setMinimumWidth(m_shown[SystemDescription]->fontMetrics().averageCharWidth() * 60);
    QPushButton* get = Button("GetButton", QStringLiteral("Refresh"), [this] { Refresh(); });
    LayOutFields(1, {get, CloseButton("CloseButton")});
}

void TLLDPLocSysDataForm::ReadEnded(KvSNMPRequest2Edits&, const KvSNMPError& record)
{
    // After a failed read, the fields keep the text they had.
    if (record.Code != 0)
        return;
    for (int v = 0; v < m_read.size(); ++v) {
        const QString text = m_read[v]->text();
        const bool capabilities = v == CapabilitiesSupported || v == CapabilitiesEnabled;
        // Only the two capability variables are decoded; every other value is shown as read.
        m_shown[v]->setText(capabilities ? LldpBits::Decode(text, LldpBits::SystemCapabilities) : text);
        // The cursor is placed at the start, so a long value shows its beginning and not its end.
        m_shown[v]->setCursorPosition(0);
        // A long description does not fit its field: the whole text on hovering.
        m_shown[v]->setToolTip(m_shown[v]->text());
    }
}
