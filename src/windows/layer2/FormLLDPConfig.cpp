/*
 * Edits LLDP's five global timers through one scalar group binding, read asynchronously. Set
 * checks the message interval against four times the TX delay before writing, and reads the values
 * back only when the write succeeds.
 */
#include "FormLLDPConfig.h"

#include "snmp/KvSNMPVarList.h"
#include "snmp/tables/LldpWindowTables.h"

#include <QLineEdit>
#include <QPushButton>

using namespace LldpGlobal;

TFormLLDPConfig::TFormLLDPConfig(QWidget* owner) : DedicatedForm(owner)
{
    setObjectName(QStringLiteral("FormLLDPConfig"));
    setWindowTitle(QStringLiteral("LLDP Basic Configuration"));
    // Kept so that Set can write and then re-read this same group.
    m_binding = AddBinding(LldpGlobalSettingsVars, ListKind::ScalarGroup, 0, Mode::Async);
    edt0 = Edit(TxInterval, "edt0", QStringLiteral("%i{n5x32768l5}"));
    edt1 = Edit(TxHoldMultiplier, "edt1", QStringLiteral("%i{n2x10l2}"));
    edt2 = Edit(ReinitDelay, "edt2", QStringLiteral("%i{n1x10l2}"));
    SetCaption(edt2, QStringLiteral("Reinit Delay"));
    edt3 = Edit(TxDelay, "edt3", QStringLiteral("%i{n1x8192l4}"));
    edt4 = Edit(NotificationInterval, "edt4", QStringLiteral("%i{n5x3600l4}"));
    QPushButton* get = Button("GetButton", QStringLiteral("Refresh"), [this] { Refresh(); });
    QPushButton* set = Button("SetButton", QStringLiteral("Set"), [this] { SetClick(); });
    LayOutFields(1, {get, set, CloseButton("CloseButton")});
}

void TFormLLDPConfig::SetClick()
{
    // toInt yields 0 for text that is not a number; an interval of 30 with a delay of 8 is refused
    // (30 < 32), while 32 passes.
    if (edt0->text().toInt() < 4 * edt3->text().toInt()) {
        Refuse(edt0, QStringLiteral("Message TX Interval should be bigger than 4 * TX Delay."));
        return;
    }
    // A refused write keeps its error in the status line and the values typed: a read
    // would cover both with what the device still holds.
    if (Write(*m_binding, {}))
        Read(*m_binding);
}
