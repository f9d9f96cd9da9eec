/*
 * Reads and writes the network time settings as one scalar group. The state selector, the two
 * server addresses and the poll interval each carry a check box, and only the ticked ones are
 * written. The time source is shown but disabled and has no check box. Every write is followed by
 * a fresh read, and every read clears the ticks.
 */
#include "frmNetwroktime.h"

#include "snmp/tables/SystemTimeLogTables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace NetworkTime;

TfrmNetwroktime::TfrmNetwroktime(QWidget* owner) : DedicatedForm(owner)
{
    setObjectName(QStringLiteral("frmNetwroktime"));
    setWindowTitle(QStringLiteral("Netwrok Time"));
    m_binding = AddBinding(NetworkTimeVars, 0, 0, Mode::Async);
    CBox_TimeSate = Selector(State, "CBox_TimeSate");
    CheckBox_TimeState = Checked(CBox_TimeSate, "CheckBox_TimeState");
    ED_TimeSource = Edit(Source, "ED_TimeSource");
    // Shown only: it has no check box, so it is never among the ticked fields.
    ED_TimeSource->setEnabled(false);
    ED_Server1IPAddress = Edit(Server1, "ED_Server1IPAddress", QStringLiteral("%s{l16}"));
    CheckBox_Server1IP = Checked(ED_Server1IPAddress, "CheckBox_Server1IP");
    ED_ServerIPAddress2 = Edit(Server2, "ED_ServerIPAddress2", QStringLiteral("%s{l16}"));
    CheckBox_Server2IP = Checked(ED_ServerIPAddress2, "CheckBox_Server2IP");
    ED_PollInterval = Edit(PollInterval, "ED_PollInterval", QStringLiteral("%i{n30x99999l5}"));
    CheckBox_PollInterval = Checked(ED_PollInterval, "CheckBox_PollInterval");
    LayOutFields(1, {Button("BT_Refresh", QStringLiteral("Refresh"), [this] { RefreshClick(); }),
                     Button("BT_SetChecked", QStringLiteral("Set Checked "), [this] { SetCheckedClick(); }),
                     Button("BT_CheckAll", QStringLiteral("Check All"), [this] { TickFieldChecks(true); }),
                     Button("BT_ClearAll", QStringLiteral("Clear All"), [this] { TickFieldChecks(false); }),
                     CloseButton("BT_Close")});
}

void TfrmNetwroktime::RefreshClick()
{
    Read(*m_binding);
    // Clearing the ticks after each read means a later Set Checked writes only what the user ticks
    // anew.
    TickFieldChecks(false);
}

void TfrmNetwroktime::SetCheckedClick()
{
    // The addresses are checked before anything is left out, so a refusal changes no flag.
    const QString invalid = QStringLiteral("Please input a valid ip");
    // An address that is not ticked is not checked, so a malformed one does not stop the write.
    if (CheckBox_Server1IP->isChecked() && !CheckIPAddressText(ED_Server1IPAddress, invalid))
        return;
    if (CheckBox_Server2IP->isChecked() && !CheckIPAddressText(ED_ServerIPAddress2, invalid))
        return;
    // ExcludeUnticked runs inside the write and leaves out each field whose box is clear.
    Write(*m_binding, [this] { ExcludeUnticked(); });
    // The read follows whether or not the write succeeded, because Write's result is not tested.
    RefreshClick();
}
