/*
 * Checks the "MS Add" dialog's fields, but only when its mode is "add"; any other mode leaves them
 * alone and accepts. In "add" mode, Activate re-enables the candidate field and clears the fields.
 * CheckAction refuses a member switch ID that is already listed in the owning window. It also
 * refuses an empty ID, an empty candidate ID, or a row status other than createAndGo.
 */
#include "MSEditForm.h"

#include "platform/Dialogs.h"
#include "platform/ListView.h"
#include "windows/TableForm.h"

#include <QComboBox>
#include <QLineEdit>

TMSEditForm::TMSEditForm(DedicatedForm* form) : FieldDialog(form, "MSEditForm")
{
    setWindowTitle(QStringLiteral("MS Add"));
}

void TMSEditForm::Activate()
{
    if (mode != QLatin1String("add"))
        return;
    Field<QLineEdit>("KeyIDEdit")->setEnabled(true);
    DedicatedForm::ClearControls({Field<QLineEdit>("MSIDEdit"), Field<QLineEdit>("KeyIDEdit"), Field<QComboBox>("Row_Status")});
}

bool TMSEditForm::CheckAction()
{
    if (mode != QLatin1String("add"))
        return true;
    auto* id = Field<QLineEdit>("MSIDEdit");
    // The static_cast requires the owning form to be a TableForm.
    const ListView* list = static_cast<TableForm*>(Form())->ListView1;
    for (int row = 0; row < list->ItemCount(); ++row) {
        // The match is on exact text, so "3" and "03" are not duplicates.
        if (list->Caption(row) == id->text()) {
            MessageDlg(this, QStringLiteral("There is already a record with the same Member Switch ID. Please modified it."),
                       DialogKind::Warning, DialogButtons::Ok);
            return false;
        }
    }
    // The duplicate scan runs before the empty check. An empty ID therefore matches only a row
    // whose caption is also empty.
    if (id->text().isEmpty())
        return Refuse(id, QStringLiteral("Member Siwitch ID is needed."));
    if (Field<QLineEdit>("KeyIDEdit")->text().isEmpty())
        return Refuse(Field<QLineEdit>("KeyIDEdit"), QStringLiteral("Member Candidate ID is needed."));
    if (Field<QComboBox>("Row_Status")->currentText() != QLatin1String("createAndGo"))
        return Refuse(Field<QComboBox>("Row_Status"), QStringLiteral("Member Row State must be createAndGo."));
    return true;
}
