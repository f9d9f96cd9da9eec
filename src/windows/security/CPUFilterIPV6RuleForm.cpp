/*
 * Builds the CPU IPv6 rule window on TBasicForm. Profile ID and access ID are the keys. Class,
 * flow label and both addresses are edits with check boxes, permit and row status are selectors
 * with check boxes, and a port panel follows. A rule owner selector is also shown, unbound and
 * hidden. Clearing for a new rule unticks every box and reapplies permit and createAndGo. An add
 * checks the keys, that each ticked field has a value, the ports, duplicates, that Permit is
 * ticked, and the row status. The write carries only the ticked fields plus the ports.
 */
#include "CPUFilterIPV6RuleForm.h"

#include "snmp/tables/CpuFilterTables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace CpuIpv6Rule;

TCPUFilterIPV6RuleForm::TCPUFilterIPV6RuleForm(QWidget* owner) : TBasicForm(owner)
{
    setObjectName(QStringLiteral("CPUFilterIPV6RuleForm"));
    setWindowTitle(QStringLiteral("IPv6 Rule (CPU Interface Filtering)"));
    SetStatusOnBar();
    OpenTable(CpuIpv6RuleVars, 2);
    ProfileIDEdit = KeyEdit(ProfileId, "ProfileIDEdit", QStringLiteral("%i{n1x200}"));
    AccessEdit = KeyEdit(AccessId, "AccessEdit", QStringLiteral("%i{n1x5}"));
    ClassEdit = CheckedEdit(Class, "ClassEdit", QStringLiteral("%i{n0x255}"), "cbxClass");
    FlowLabelEdit = CheckedEdit(FlowLabel, "FlowLabelEdit", QStringLiteral("%h{l8f}"), "cbxFlowLabel");
    SourceIPV6Edit = CheckedEdit(SourceIpv6, "SourceIPV6Edit", QStringLiteral("%h{l32f}"), "cbxSource");
    DestIPV6Edit = CheckedEdit(DestinationIpv6, "DestIPV6Edit", QStringLiteral("%h{l32f}"), "cbxDestination");
    PermitComboBox = CheckedSelector(Permit, "PermitComboBox", "cbxPermit");
    RowComboBox = CheckedSelector(RowStatus, "RowComboBox", "cbxRow");
    // Row status is given its check box as well; the row status message asks for both a tick and
    // createAndGo.
    SetRowStatus(RowComboBox, CheckOf(RowComboBox));
    CreatePortPanel(Port, "StackingPortPanel");
    // The rule owner selector has no variable and an empty item list, and it is hidden, so it
    // never reaches a write.
    RuleOwnerComboBox = FreeSelector("RuleOwnerComboBox", QStringLiteral("Rule Owner"), {});
    HideField(RuleOwnerComboBox);

    MakeButton(Role::Refresh, "btnGetButton");
    MakeButton(Role::Edit, "btnEditButton");
    MakeButton(Role::Add, "btnAddButton");
    MakeButton(Role::Delete, "btnDeleteButton");
    MakeButton(Role::Stop, "btnStopButton");
    MakeButton(Role::Close, "btnCloseButton");
    SetCountName("txt1");
    duplicateMessage =
        QStringLiteral("Has already a record with the same Profile ID and Access ID. Please change eithor of them.");
    rowStatusMessage = QStringLiteral("Row State must be checked and set to createAndGo.");
    LayOut(2);
}

void TCPUFilterIPV6RuleForm::StartValues()
{
    Select(PermitComboBox, QStringLiteral("permit"));
    Select(RowComboBox, QStringLiteral("createAndGo"));
}

void TCPUFilterIPV6RuleForm::ClearFields()
{
    // A new rule starts with nothing ticked, no port and the start values.
    TBasicForm::ClearFields();
    // The order matters: the base clear comes first, then the unticking, then StartValues.
    // Otherwise the clear would wipe permit and createAndGo.
    TickFieldChecks(false);
    StartValues();
}

bool TCPUFilterIPV6RuleForm::CheckFields()
{
    // Both keys must be present before anything else is looked at.
    if (!CheckNotEmpty(ProfileIDEdit, QStringLiteral("Profile ID must be set."))
        || !CheckNotEmpty(AccessEdit, QStringLiteral("Access ID must be set.")))
        return false;
    // Source and destination together are allowed here.
    return CheckTickedNotEmpty({ClassEdit, SourceIPV6Edit, DestIPV6Edit, FlowLabelEdit, PermitComboBox, RowComboBox},
                               QStringLiteral("Some check field is empty"))
           && CheckPortSelection();
}

bool TCPUFilterIPV6RuleForm::CheckAdd()
{
    // Field errors are reported before a duplicate key.
    if (!CheckFields() || !CheckDuplicateKey())
        return false;
    // Permit must be ticked for an add, although CheckFields only needs a ticked field to be
    // non-empty.
    if (!CheckOf(PermitComboBox)->isChecked())
        return Refuse(CheckOf(PermitComboBox), QStringLiteral("Permit option must be checked."));
    return CheckRowStatus();
}

void TCPUFilterIPV6RuleForm::ComposeFields()
{
    // A ticked check box that is off counts as not ticked; the ports always go.
    ExcludeUnticked(true);
}
