/*
 * Sets up the login method list window by giving the shared method list form the login list's
 * variables, the names of its list-name edit, its four method-type selectors and four server
 * edits, and the two messages it shows when a name is missing or already used.
 */
#include "LoginMethodListForm.h"

#include "snmp/tables/AuthenticationWindowTables.h"

TLoginMethodListForm::TLoginMethodListForm(QWidget* owner)
    : AacMethodListForm(owner, LoginMethodListVars,
                        {"ListnameEdit",
                         {"ComboBoxType1", "ComboBoxType2", "ComboBoxType3", "ComboBoxType4"},
                         {"Server1Edit", "Server2Edit", "Server3Edit", "Server4Edit"},
                         QStringLiteral("AAC Login Method List Name must be set."),
                         QStringLiteral("Has already a record with the same Login Method List Name. Please Change Login "
                                        "Method List Name.")})
{
    setObjectName(QStringLiteral("LoginMethodListForm"));
    setWindowTitle(QStringLiteral("Login Method List"));
}
