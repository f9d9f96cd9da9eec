/*
 * A base for the 802.1 LLDP configuration windows: a table with two index columns (port and VLAN
 * or protocol), two static texts for the keys and a TX selector. Set goes through EditClick, which
 * requires a selected row and refuses while the table is not ready or the binding is busy.
 */
#include "LldpDot1ConfigForm.h"

#include "binding/KvSNMPRequest2Edits.h"
#include "snmp/tables/LldpWindowTables.h"

#include <QComboBox>
#include <QLabel>

using namespace LldpDot1Config;

LldpDot1ConfigForm::LldpDot1ConfigForm(QWidget* owner, const UISnmpVar* table) : LldpTableForm(owner)
{
    // Two index columns: the port and the second key shown in IndexText.
    OpenTable(table, 2, Mode::AsyncReady);
    PortNumberText = StaticText(Port, "PortNumberText");
    IndexText = StaticText(Index, "IndexText");
    TXComboBox = Selector(TxEnable, "TXComboBox");
    MakeButton(Role::Refresh, "GetButton");
    MakeButton(Role::Edit, "SetButton", QStringLiteral("Set"));
    MakeButton(Role::Stop, "StopButton");
    MakeButton(Role::Close, "CloseButton");
    LayOut(1);
}

void LldpDot1ConfigForm::EditClick()
{
    if (!RowSelected())
        return;
    // A write started during an unfinished read or write is refused with a message.
    if (!ready() || Binding()->busy()) {
        Refuse(nullptr, QStringLiteral("Get data not complete"));
        return;
    }
    LldpTableForm::EditClick();
}

void LldpDot1ConfigForm::ClearFields()
{
    PortNumberText->clear();
    IndexText->clear();
    // Index -1 leaves the selector showing no choice.
    TXComboBox->setCurrentIndex(-1);
}
