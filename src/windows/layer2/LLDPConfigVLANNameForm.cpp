/*
 * Binds the shared LLDP dot1 configuration window to the VLAN name variables and gives it its
 * names; the rest comes from the base.
 */
#include "LLDPConfigVLANNameForm.h"

#include "snmp/tables/LldpWindowTables.h"

TLLDPConfigVLANNameForm::TLLDPConfigVLANNameForm(QWidget* owner) : LldpDot1ConfigForm(owner, LldpConfigVlanNameVars)
{
    setObjectName(QStringLiteral("LLDPConfigVLANNameForm"));
    setWindowTitle(QStringLiteral("Configuration VLAN Name Table"));
}
