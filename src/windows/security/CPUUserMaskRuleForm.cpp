/*
 * Edits the packet content rules, keyed by profile ID and access ID. The five offset fields, the
 * Permit action and the Row Status each carry a tick box, and a port panel sits below them. An add
 * runs the key, duplicate, Row Status and offset checks, while an edit runs only the key and
 * offset checks. ComposeAdd forces createAndGo before the shared compose step. ComposeFields
 * leaves out the port column when no port is ticked.
 */
#include "CPUUserMaskRuleForm.h"

#include "snmp/tables/CpuFilterTables.h"
#include "windows/FieldChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace CpuPacketContentRule;

TCPUUserMaskRuleForm::TCPUUserMaskRuleForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("CPUUserMaskRuleForm"));
    setWindowTitle(QStringLiteral("Packet Content Rule (CPU Interface Filtering)"));
    OpenTable(CpuPacketContentRuleVars, 2);
    ProfileID_Edit = KeyEdit(ProfileId, "ProfileID_Edit", QStringLiteral("%i{n1x3}"));
    AccessID_Edit = KeyEdit(AccessId, "AccessID_Edit", QStringLiteral("%i{n1x5}"));
    const QString format = QStringLiteral("%s{l32}");
    Edit1 = CheckedEdit(Offset0, "Edit1", format, "CheckBox1");
    Edit2 = CheckedEdit(Offset16, "Edit2", format, "CheckBox2");
    Edit3 = CheckedEdit(Offset32, "Edit3", format, "CheckBox3");
    Edit4 = CheckedEdit(Offset48, "Edit4", format, "CheckBox4");
    Edit5 = CheckedEdit(Offset64, "Edit5", format, "CheckBox5");
    PermitComboBox = CheckedSelector(Permit, "PermitComboBox", "PermitCBox");
    StatusComboBox = CheckedSelector(RowStatus, "StatusComboBox", "StatusCBox");
    // The tick boxes made by CheckedSelector are fetched back into the public members, and
    // SetRowStatus is handed the Row Status one.
    PermitCBox = CheckOf(PermitComboBox);
    StatusCBox = CheckOf(StatusComboBox);
    SetRowStatus(StatusComboBox, StatusCBox);
    AddPortPanel(Port);

    MakeButton(Role::Refresh, "GetButton");
    MakeButton(Role::Edit, "OperButton");
    MakeButton(Role::Add, "AddButton");
    MakeButton(Role::Delete, "DeleteButton");
    MakeButton(Role::CheckAll, "CheckButton");
    MakeButton(Role::ClearChecks, "UncheckButton");
    duplicateMessage = QStringLiteral(
        "Has already a record with the same Profile Rule ID and Access ID. Please change eithor of them.");
    rowStatusMessage = QStringLiteral("Row State must be checked and set to createAndGo.");
    LayOut(2);
}

void TCPUUserMaskRuleForm::StartValues()
{
    Select(PermitComboBox, QStringLiteral("permit"));
    Select(StatusComboBox, QStringLiteral("createAndGo"));
}

bool TCPUUserMaskRuleForm::CheckKeys()
{
    // Because && stops at the first false, only the Profile ID message appears when both IDs are
    // empty.
    return CheckNotEmpty(ProfileID_Edit, QStringLiteral("Profile ID must be set."))
           && CheckNotEmpty(AccessID_Edit, QStringLiteral("Access ID must be set."));
}

bool TCPUUserMaskRuleForm::CheckOffsets()
{
    // Every ticked field is judged before anything is written.
    for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5}) {
        // An unticked field is skipped whatever it holds, because it is not written.
        if (!CheckOf(edit)->isChecked() || FieldChecks::IsHexUpTo(edit->text(), 32))
            continue;
        // The message's range comes from the column's distance from Offset0. A column two past
        // Offset0 gives first = 32 and "[32 to 47]".
        const int first = int(FieldOf(edit)->variable - Offset0) * 16;
        return Refuse(edit, QStringLiteral("Packet(s) Offset [%1 to %2] can not contain invalid character(s).")
                                .arg(first)
                                .arg(first + 15));
    }
    return true;
}

bool TCPUUserMaskRuleForm::CheckAdd()
{
    // The checks run in order and stop at the first failure: keys, duplicate, Row Status, then the
    // offsets.
    return CheckKeys() && CheckDuplicateKey() && CheckRowStatus() && CheckOffsets();
}

bool TCPUUserMaskRuleForm::CheckEdit()
{
    // An edit runs no duplicate or Row Status check, only the keys and the ticked offsets.
    return CheckKeys() && CheckOffsets();
}

void TCPUUserMaskRuleForm::ComposeAdd()
{
    // Forcing createAndGo here means the add always creates the row, whatever the selector showed.
    Select(StatusComboBox, QStringLiteral("createAndGo"));
    ComposeFields();
}

void TCPUUserMaskRuleForm::ComposeFields()
{
    // Unticked fields (an unticked Row Status on Edit among them) stay out, and so does an
    // empty port list.
    TableForm::ComposeFields();
    // When no port is ticked the Port column is dropped, so an empty list never overwrites the
    // device's ports.
    if (!PortsTicked())
        Exclude(Port);
}
