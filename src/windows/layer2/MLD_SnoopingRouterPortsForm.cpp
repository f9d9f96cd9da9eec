/*
 * The MLD router ports window: the shared router-ports form over MldRouterPortVars, with Refresh,
 * Set and Stop.
 */
#include "MLD_SnoopingRouterPortsForm.h"

#include "snmp/tables/SnoopingWindowTables.h"

TMLD_SnoopingRouterPortsForm::TMLD_SnoopingRouterPortsForm(QWidget* owner) : RouterPortsForm(MldRouterPortVars, owner)
{
    setObjectName(QStringLiteral("MLD_SnoopingRouterPortsForm"));
    setWindowTitle(QStringLiteral("MLD Snooping Router Ports Form"));
    MakeButton(Role::Refresh, "btnRefresh");
    MakeButton(Role::Edit, "btnSet", QStringLiteral("Set"));
    MakeButton(Role::Stop, "btnStop");
    // Closing while not ready is refused with the same message as Set.
    notReadyCloseMessage = notReadyMessage;
    LayOut(1);
}
