/*
 * Shared code for the method list windows. Each has a key name, four method slots and a row
 * status, and each slot is a type selector paired with a server group edit. A type change enables
 * its server group edit only for "server-group". Before an add or a non-destroy edit,
 * ConfirmMethods finds the first "local" or "none" and asks the user when set methods follow it.
 * If the user keeps them, m_methodsWritten is lowered, so Unset and ComposeMethods leave those
 * later methods out of the write. ComposeMethods then resets the count to all four.
 */
#include "AacMethodListForm.h"

#include "platform/Dialogs.h"
#include "snmp/tables/AuthenticationWindowTables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Positions in the type lists: "server-group", "local" ("local-enable") and "none".
constexpr int kServerGroup = 4;
constexpr int kLocal = 5;
constexpr int kNone = 6;

// The type and server group variables of the methods alternate, starting at Type1. For example,
// method 2's type is Type1 + 4 and its server group is Type1 + 5, which is why the constructor
// binds the group edit to TypeVariable(k) + 1.
int TypeVariable(int method)
{
    return MethodList::Type1 + 2 * method;
}

} // namespace

AacMethodListForm::AacMethodListForm(QWidget* owner, const UISnmpVar* table, const Names& names) : TableForm(owner)
{
    OpenTable(table, 1);
    nameEdit = KeyEdit(MethodList::Name, names.name, QStringLiteral("%s{l15}"));
    for (int k = 0; k < kMethods; ++k) {
        typeSelectors[k] = Selector(TypeVariable(k), names.types[k]);
        serverGroupEdits[k] = Edit(TypeVariable(k) + 1, names.serverGroups[k], QStringLiteral("%s{l15}"));
        // A change the user makes always empties the server group edit, because keepName is false
        // here.
        connect(typeSelectors[k], &QComboBox::currentIndexChanged, this, [this, k] { TypeChange(k, false); });
    }
    RowComboBox = Selector(MethodList::RowStatus, "RowComboBox");
    SetRowStatus(RowComboBox);
    MakeButton(Role::Refresh, "GetButton");
    MakeButton(Role::Edit, "EditButton");
    MakeButton(Role::Add, "AddButton");
    MakeButton(Role::Delete, "DeleteButton");
    duplicateMessage = names.duplicate;
    rowStatusMessage = QStringLiteral("Row State must be createAndGo.");
    m_nameMissing = names.nameMissing;
    LayOut(3);
}

void AacMethodListForm::StartValues()
{
    // No method is chosen until the user chooses it.
    for (QComboBox* type : typeSelectors)
        type->setCurrentIndex(-1);
    Select(RowComboBox, QStringLiteral("createAndGo"));
}

void AacMethodListForm::TypeChange(int method, bool keepName)
{
    const bool on = typeSelectors[method]->currentIndex() == kServerGroup;
    if (!(keepName && on))
        serverGroupEdits[method]->clear();
    serverGroupEdits[method]->setEnabled(on);
}

void AacMethodListForm::RowStateChanged(bool selected)
{
    // A selected row keeps its server groups, so that Edit sends them back unchanged.
    for (int k = 0; k < kMethods; ++k)
        TypeChange(k, selected);
    // The default list cannot be destroyed.
    if (selected && nameEdit->text() == QLatin1String("default"))
        RoleButton(Role::Delete)->setEnabled(false);
}

bool AacMethodListForm::Unset(int method) const
{
    const QComboBox* type = typeSelectors[method];
    // A method counts as unset when it lies beyond m_methodsWritten, when nothing is selected, or
    // when it shows "other".
    return method >= m_methodsWritten || type->currentIndex() < 0 || type->currentText() == QLatin1String("other");
}

bool AacMethodListForm::ConfirmMethods()
{
    // The count is reset first, so that Unset sees all four methods while scanning.
    m_methodsWritten = kMethods;
    int last = -1;   // the first "local" or "none"
    bool ineffective = false;
    // Worked example with types server-group, local, none and unset. Slot 0 changes nothing, slot
    // 1 sets last to 1, slot 2 follows it and marks the list ineffective, and slot 3 is skipped.
    // If the user answers No, m_methodsWritten becomes 2, so slots 2 and 3 are dropped from the
    // write.
    for (int k = 0; k < kMethods; ++k) {
        if (Unset(k))
            continue;
        if (last >= 0)
            ineffective = true;
        else if (typeSelectors[k]->currentIndex() == kLocal || typeSelectors[k]->currentIndex() == kNone)
            last = k;
    }
    if (!ineffective)
        return true;
    const DialogButton answer = MessageDlg(this,
                                           QStringLiteral("Method(s) after method local and none is(are) ineffective. "
                                                          "Do you want to change your configurations?"),
                                           DialogKind::Confirmation, DialogButtons::YesNo);
    // Yes means the user wants to change the configuration, so the check fails and nothing is
    // written.
    if (answer == DialogButton::Yes)
        return false;
    m_methodsWritten = last + 1;
    return true;
}

bool AacMethodListForm::CheckAdd()
{
    return CheckNotEmpty(nameEdit, m_nameMissing) && CheckDuplicateKey() && CheckRowStatus()
           && ConfirmMethods();
}

bool AacMethodListForm::CheckEdit()
{
    if (!CheckNotEmpty(nameEdit, m_nameMissing))
        return false;
    // Destroying a row skips the method question, since its methods are not written.
    return RowStatusIs(QStringLiteral("destroy")) || ConfirmMethods();
}

void AacMethodListForm::ComposeMethods()
{
    for (int k = 0; k < kMethods; ++k) {
        if (Unset(k))
            Exclude(TypeVariable(k));
        // A server group goes out only with a set method whose type is "server-group".
        if (Unset(k) || typeSelectors[k]->currentIndex() != kServerGroup)
            Exclude(TypeVariable(k) + 1);
    }
    // The count is reset so that the next check starts with all four methods.
    m_methodsWritten = kMethods;
}

void AacMethodListForm::ComposeAdd()
{
    ComposeMethods();
}

void AacMethodListForm::ComposeEdit()
{
    if (RowStatusIs(QStringLiteral("destroy"))) {
        // A destroy carries only the key and the row status.
        ExcludeAllButKeyAndStatus();
        return;
    }
    ComposeMethods();
    // Any other edit writes the methods but not the row status.
    Exclude(MethodList::RowStatus);
}
