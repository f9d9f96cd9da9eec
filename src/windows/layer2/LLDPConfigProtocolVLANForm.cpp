/*
 * Binds the shared LLDP dot1 configuration window to the protocol VLAN variables and gives it its
 * names; the rest comes from the base.
 */
#include "LLDPConfigProtocolVLANForm.h"

#include "snmp/tables/LldpWindowTables.h"

TLLDPConfigProtocolVLANForm::TLLDPConfigProtocolVLANForm(QWidget* owner) : LldpDot1ConfigForm(owner, LldpConfigProtocolVlanVars)
{
    setObjectName(QStringLiteral("LLDPConfigProtocolVLANForm"));
    setWindowTitle(QStringLiteral("Configuration Protocol VLAN  Table"));
}
