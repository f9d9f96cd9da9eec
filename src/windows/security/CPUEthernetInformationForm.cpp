/*
 * Points the shared Ethernet mask window at the CPU mask table, with profile IDs 1 to 3. A new
 * mask takes the base window's start values and then createAndGo.
 */
#include "CPUEthernetInformationForm.h"

#include "snmp/tables/CpuFilterTables.h"

#include <QComboBox>

TCPUEthernetInformationForm::TCPUEthernetInformationForm(QWidget* owner)
    : TEthernetMaskInformationForm(owner, CpuEthernetMaskVars, QStringLiteral("%i{n1x3}"), false)
{
    setObjectName(QStringLiteral("CPUEthernetInformationForm"));
    setWindowTitle(QStringLiteral("Ethernet Mask (CPU Interface Filtering)"));
}

void TCPUEthernetInformationForm::StartValues()
{
    TEthernetMaskInformationForm::StartValues();
    // This runs after the base start values, so it replaces any row status they chose.
    Select(RowStatusComBo, QStringLiteral("createAndGo"));
}
