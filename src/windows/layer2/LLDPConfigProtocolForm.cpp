/*
 * Binds the shared LLDP dot1 configuration window to the protocol variables and gives it its
 * names; the rest comes from the base.
 */
#include "LLDPConfigProtocolForm.h"

#include "snmp/tables/LldpWindowTables.h"

TLLDPConfigProtocolForm::TLLDPConfigProtocolForm(QWidget* owner) : LldpDot1ConfigForm(owner, LldpConfigProtocolVars)
{
    setObjectName(QStringLiteral("LLDPConfigProtocolForm"));
    setWindowTitle(QStringLiteral("Configuration Protocol Table"));
}
