// The input checks of a dedicated window: each shows its message and moves the focus.
#include "DedicatedForm.h"

#include "FieldChecks.h"
#include "platform/Dialogs.h"
#include "values/MacText.h"

#include <QCheckBox>
#include <QLineEdit>

// ---- checks --------------------------------------------------------------------------

bool DedicatedForm::Refuse(QWidget* field, const QString& message)
{
    // The message shows first; the focus moves only to a field that is enabled and visible, and a
    // null field (as CheckPortSelection passes) just shows the message.
    ShowMessage(message, this);
    if (field && field->isEnabled() && field->isVisible())
        field->setFocus();
    return false;
}

bool DedicatedForm::CheckNotEmpty(QWidget* field, const QString& message)
{
    // Refuse runs only for an empty field, and since it always returns false the result is simply
    // whether the field holds something.
    return !IsEmpty(field) || Refuse(field, message);
}

bool DedicatedForm::CheckNotEmptyIfTicked(QCheckBox* check, QWidget* field, const QString& message)
{
    // A missing or unticked check box passes without the field being looked at; only a ticked one
    // turns an empty field into a failure.
    return !check || !check->isChecked() || CheckNotEmpty(field, message);
}

bool DedicatedForm::CheckTickedNotEmpty(const QList<QWidget*>& fields, const QString& message,
                                        const std::function<bool(QWidget*)>& then)
{
    // Fields without a check box (CheckOf gives null) and unticked ones are skipped; the first
    // failure ends the loop, so one message shows, and `then` only sees fields already known not
    // to be empty.
    for (QWidget* field : fields) {
        QCheckBox* check = CheckOf(field);
        if (!check || !check->isChecked())
            continue;
        if (!CheckNotEmpty(field, message))
            return false;
        if (then && !then(field))
            return false;
    }
    return true;
}

bool DedicatedForm::CheckIPAddressText(QLineEdit* edit, const QString& message)
{
    return FieldChecks::IsIPAddressText(edit->text()) || Refuse(edit, message);
}

bool DedicatedForm::CheckMACAddressText(QLineEdit* edit, const QString& message)
{
    // The text is checked as typed; a refused text is left as it was for the user to correct.
    if (!FieldChecks::IsMACAddressText(edit->text()))
        return Refuse(edit, message);
    // What goes out is the twelve-digit form, and the field shows what went out.
    edit->setText(MacToDigits(edit->text()));
    return true;
}
