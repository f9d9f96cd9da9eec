/*
 * Checks a protocol VLAN port entry before the dialog's Set. When adding, the base port, group ID
 * and group VID must each hold a whole number from 1 to that field's highest value, and the first
 * field that fails is refused with its own message. When editing, those fields are disabled, so
 * nothing is checked.
 */
#include "dot1vProtocolPortEdit.h"

#include "dot1vProtocolPortForm.h"

#include <QLineEdit>

Tdot1vProtocolPortEdit::Tdot1vProtocolPortEdit(Tdot1vProtocolPortForm* window)
    : FieldDialog(window, "dot1vProtocolPortEdit"), m_window(window)
{
    setWindowTitle(QStringLiteral("Protocol VLAN Port Config Table"));
    AddCloseButton("btn_Close");
}

bool Tdot1vProtocolPortEdit::CheckAction()
{
    if (m_window->mode != 0)
        return true;
    const struct {
        QLineEdit* edit;
        const char* name;
        qint64 highest;
    } fields[] = {
        {m_window->edt_baseport, "Base Port", 65535},
        {m_window->edt_groupid, "Group ID", 2147483647},
        {m_window->edt_groupvid, "Group VID", 4094},
    };
    for (const auto& f : fields) {
        const QString text = f.edit->text().trimmed();
        if (text.isEmpty())
            return Refuse(f.edit, QStringLiteral("%1 can't be empty.").arg(QLatin1String(f.name)));
        bool number = false;
        const qint64 value = text.toLongLong(&number);
        // Each field gives three ways to fail. For example, in Group VID "4095" parses but is
        // above 4094, "0" is below 1, and "4a" is not a number.
        if (!number || value < 1 || value > f.highest)
            return Refuse(f.edit, QStringLiteral("Please input a %1 between 1 and %2!").arg(QLatin1String(f.name)).arg(f.highest));
    }
    return true;
}
