/*
 * Builds the CPU Ethernet rule window from the shared Ethernet rule window. It has two keys, mask
 * ID ("%i{n1x3}", 1 to 3) and access ID (1 to 5). VLAN, source and destination MAC, 802.1p (0 to
 * 7) and Ethernet type are edits, each paired with the named check box. Permit and row status are
 * selectors with check boxes, and a port panel follows. Only the fields and their table differ
 * from the base window; its checks and writes are inherited.
 */
#include "CPUEthernetInformationRuleForm.h"

#include "snmp/tables/CpuFilterTables.h"

using namespace CpuEthernetRule;

TCPUEthernetInformationRuleForm::TCPUEthernetInformationRuleForm(QWidget* owner)
    : TEthernetInformationRuleForm(owner, Subset{})
{
    setObjectName(QStringLiteral("CPUEthernetInformationRuleForm"));
    setWindowTitle(QStringLiteral("Ethernet Rule (CPU Interface Filtering)"));
    OpenTable(CpuEthernetRuleVars, 2);
    MaskIDEdit = KeyEdit(ProfileId, "MaskIDEdit", QStringLiteral("%i{n1x3}"));
    AccessEdit = KeyEdit(AccessId, "AccessEdit", QStringLiteral("%i{n1x5}"));
    // The last argument names the check box that ticks this field for the write.
    VlanRuleEdit = CheckedEdit(Vlan, "VlanRuleEdit", QStringLiteral("%s{l32}"), "cbxVlan");
    SourceMACEdit = CheckedEdit(SourceMac, "SourceMACEdit", QStringLiteral("%s{l12}"), "cbxSource");
    DestMACEdit = CheckedEdit(DestinationMac, "DestMACEdit", QStringLiteral("%s{l12}"), "cbxDestination");
    IEEE8021pEdit = CheckedEdit(Ieee8021p, "IEEE8021pEdit", QStringLiteral("%i{n0x7}"), "cbxIEEE802dot1P");
    EthTypeEdit = CheckedEdit(EthernetType, "EthTypeEdit", QStringLiteral("%s{l4}"), "cbxEtherType");
    PermitComboBox = CheckedSelector(Permit, "PermitComboBox", "cbxPermit");
    RowComboBox = CheckedSelector(RowStatus, "RowComboBox", "cbxRow");
    AddPortPanel(Port);
    Finish(2);
}
