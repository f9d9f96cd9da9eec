/*
 * Edits the CPU-filtering packet content masks in one table keyed by the mask entry ID. Each mask
 * has five hexadecimal offset fields and a Row Status selector. The constructor builds the fields
 * and buttons, and StartValues presets the Row Status to createAndGo. Before an add is written,
 * CheckAdd checks the key, uniqueness, the Row Status and every offset field.
 */
#include "CPUUserMaskInfoForm.h"

#include "snmp/tables/CpuFilterTables.h"
#include "windows/FieldChecks.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace CpuPacketContentMask;

TCPUUserMaskInfoForm::TCPUUserMaskInfoForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("CPUUserMaskInfoForm"));
    setWindowTitle(QStringLiteral("Packet Content Mask (CPU Interface Filtering)"));
    OpenTable(CpuPacketContentMaskVars, 1);
    Edit1 = KeyEdit(Id, "Edit1", QStringLiteral("%i{n1x3}"));
    SetCaption(Edit1, QStringLiteral("Mask Entry ID"));
    // The caption range is the column's distance from Offset0 times 16. A column two past Offset0
    // gives first = 32, so the caption reads "[32 to 47]".
    const auto offset = [this](int v, const char* name) {
        QLineEdit* edit = Edit(v, name, QStringLiteral("%s{l32}"));
        const int first = (v - Offset0) * 16;
        SetCaption(edit, QStringLiteral("Filtered Port(s) [%1 to %2]").arg(first).arg(first + 15));
        return edit;
    };
    Edit5 = offset(Offset0, "Edit5");
    Edit3 = offset(Offset16, "Edit3");
    Edit4 = offset(Offset32, "Edit4");
    Edit6 = offset(Offset48, "Edit6");
    Edit7 = offset(Offset64, "Edit7");
    ComboBox1 = Selector(RowStatus, "ComboBox1");
    SetCaption(ComboBox1, QStringLiteral("Mask Row Status"));
    SetRowStatus(ComboBox1);

    MakeButton(Role::Refresh, "GetButton");
    MakeButton(Role::Add, "AddButton");
    // Masks are not changed.
    MakeButton(Role::Edit, "OperButton")->hide();
    MakeButton(Role::Delete, "DeleteButton");
    SetCountName("Static");
    duplicateMessage = QStringLiteral("Payload Entry ID must be different.");
    rowStatusMessage = QStringLiteral("Row State must be createAndGo.");
    LayOut(2);
    // The row count is kept, not shown.
    StaticText1->hide();
}

void TCPUUserMaskInfoForm::StartValues()
{
    Select(ComboBox1, QStringLiteral("createAndGo"));
}

bool TCPUUserMaskInfoForm::CheckAdd()
{
    // The checks stop at the first failure, so an empty ID is reported before a duplicate or a
    // wrong Row Status.
    if (!CheckNotEmpty(Edit1, QStringLiteral("Payload Entry ID must be set.")) || !CheckDuplicateKey()
        || !CheckRowStatus())
        return false;
    // Every field is judged before anything is written; an empty one is not sent.
    for (QLineEdit* edit : {Edit5, Edit3, Edit4, Edit6, Edit7}) {
        // Each field may hold up to 32 characters, the 16 bytes of one field as hexadecimal
        // digits. The first bad field gets the focus, and its caption goes into the message.
        if (!FieldChecks::IsHexUpTo(edit->text(), 32))
            return Refuse(edit, QStringLiteral("%1 can not contain invalid character(s).").arg(FieldOf(edit)->caption));
    }
    return true;
}
