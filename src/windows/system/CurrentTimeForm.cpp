/*
 * Shows the device clock through an asynchronous scalar binding and sets it. The capacity value is
 * read into a hidden label. After each successful read, ReadEnded turns it into text for a
 * disabled, unbound edit. The current clock is the only field Set sends. The reset-on-reboot
 * selector is shown only.
 */
#include "CurrentTimeForm.h"

#include "TimeValueTexts.h"
#include "snmp/KvSNMPRequest.h"
#include "snmp/tables/SystemTimeLogTables.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace CurrentTime;

TCurrentTimeForm::TCurrentTimeForm(QWidget* owner) : DedicatedForm(owner)
{
    setObjectName(QStringLiteral("CurrentTimeForm"));
    setWindowTitle(QStringLiteral("Current Time"));
    AddBinding(CurrentTimeVars, 0, 0, Mode::Async);
    // Holds the raw capacity value, which is never shown.
    tempText = HiddenText(Capacity, "tempText");
    timecapacityEdit = FreeEdit("timecapacityEdit", QStringLiteral("Time Capacity"), QStringLiteral("%s{l40}"));
    timecapacityEdit->setEnabled(false);
    // Sized to fit the text CapacityText gives for a sample value, plus 16 pixels.
    timecapacityEdit->setMinimumWidth(
        timecapacityEdit->fontMetrics().horizontalAdvance(TimeValueTexts::CapacityText(QStringLiteral("F0"))) + 16);
    currentclockEdit = Edit(Clock, "currentclockEdit", QStringLiteral("%s{l22}"));
    SetCaption(currentclockEdit, QStringLiteral("Current Clock(Example  2007-5-26,15:30:15.0)"));
    cbxReset = Selector(ResetOnReboot, "cbxReset");
    cbxReset->setEnabled(false);
    LayOutFields(1, {Button("GetButton", QStringLiteral("Refresh"), [this] { Refresh(); }),
                     Button("SetButton", QStringLiteral("Set"), [this] { SetButtonClick(); }),
                     CloseButton("CloseButton")});
}

void TCurrentTimeForm::ReadEnded(KvSNMPRequest2Edits&, const KvSNMPError& record)
{
    // A failed read, or an empty capacity, leaves the last capacity text in place.
    if (record.Code != 0 || tempText->text().isEmpty())
        return;
    timecapacityEdit->setText(TimeValueTexts::CapacityText(tempText->text()));
    // The cursor is moved to the start, so a long text shows its beginning.
    timecapacityEdit->setCursorPosition(0);
}

void TCurrentTimeForm::SetButtonClick()
{
    if (!CheckNotEmpty(currentclockEdit, QStringLiteral("The Current Edit should not be empty!")))
        return;
    // Only the clock is writable; no read follows.
    Write(*Bindings().front(), {});
}
