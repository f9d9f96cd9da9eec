/*
 * Configures the enable method lists by handing the shared method list window three things: its
 * table, the widget names (one name edit, four type selectors, four server group edits), and the
 * messages for a missing or duplicate list name. It adds only its own object name and title.
 */
#include "EnableMethodForm.h"

#include "snmp/tables/AuthenticationWindowTables.h"

TEnableMethodForm::TEnableMethodForm(QWidget* owner)
    : AacMethodListForm(owner, EnableMethodListVars,
                        {"NameEdit",
                         {"Type1ComboBox", "Type2ComboBox", "Type3ComboBox", "Type4ComboBox"},
                         {"ServerGroupEdit1", "ServerGroupEdit2", "ServerGroupEdit3", "ServerGroupEdit4"},
                         QStringLiteral("Enable MethodList Name must be set."),
                         QStringLiteral("Has already a record with the same Enable MethodList Name. Please Change Enable "
                                        "MethodList Name.")})
{
    setObjectName(QStringLiteral("EnableMethodForm"));
    setWindowTitle(QStringLiteral("Enable Method List"));
}
