/*
 * CPU IP rule window on the shared IP rule window. MakeMatchFields builds the match fields from
 * four format strings: profile ID 1 to 3, access ID 1 to 5, VLAN, and a 0 to 255 value. The user
 * mask, permit and row status each come with a check box, followed by a port panel. Checks need
 * both IDs, a value in every ticked field, a valid IP in a ticked source or destination, and
 * 8-digit hex in a ticked user mask. When the protocol is ticked, the write drops every variable
 * the chosen protocol does not use.
 */
#include "CPUIPRuleForm.h"

#include "snmp/tables/CpuFilterTables.h"
#include "windows/FieldChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace CpuIpRule;

TCPUIPRuleForm::TCPUIPRuleForm(QWidget* owner) : TIPRuleForm(owner, Subset{})
{
    setObjectName(QStringLiteral("CPUIPRuleForm"));
    setWindowTitle(QStringLiteral("IP Rule (CPU Interface Filtering)"));
    OpenTable(CpuIpRuleVars, 2);
    MakeMatchFields(QStringLiteral("%i{n1x3}"), QStringLiteral("%i{n1x5}"), QStringLiteral("%s{l32}"),
                    QStringLiteral("%i{n0x255l3}"));
    UserMaskEdit = CheckedEdit(UserMask, "UserMaskEdit", QStringLiteral("%s"), "cbxUserMask");
    PermitComboBox = CheckedSelector(Permit, "PermitComboBox", "cbxPermit");
    // Both names refer to the same selector, so code that uses RowComboBox and this form's
    // RowStatusComboBox act on one control.
    RowStatusComboBox = RowComboBox = CheckedSelector(RowStatus, "RowStatusComboBox", "cbxRow");
    AddPortPanel(Port);
    Finish(3);
}

void TCPUIPRuleForm::StartValues()
{
    Select(ProtocolComboBox, QStringLiteral("none"));
    Select(PermitComboBox, QStringLiteral("permit"));
    Select(RowStatusComboBox, QStringLiteral("createAndGo"));
}

bool TCPUIPRuleForm::CheckFields()
{
    if (!CheckNotEmpty(IPRuleEdit, QStringLiteral("IP Rule ID must be set."))
        || !CheckNotEmpty(AccessIDEdit, QStringLiteral("IP Rule Access ID must be set.")))
        return false;
    // This runs per field, adding checks to the non-empty test: an IP address for source and
    // destination, and 8 hex digits for the user mask. Every other field passes.
    const auto then = [this](QWidget* field) {
        if (field == SourceIPEdit || field == DestIPEdit)
            return CheckIPAddressText(static_cast<QLineEdit*>(field), QStringLiteral("Please input a valid ip"));
        if (field == UserMaskEdit && !FieldChecks::IsHexText(UserMaskEdit->text(), 8))
            return Refuse(UserMaskEdit, QStringLiteral("Invalid User Mask"));
        return true;
    };
    return CheckTickedNotEmpty({VlanEdit, SourceIPEdit, DestIPEdit, DSCPEdit, ProtocolComboBox, edt_Type, edt_Code,
                                SourcePortEdit, DestPortEdit, FlagEdit, ProtocolIDEdit, UserMaskEdit, PermitComboBox,
                                RowStatusComboBox},
                               QStringLiteral("Some checked field is empty"), then);
}

void TCPUIPRuleForm::ComposeFields()
{
    TableForm::ComposeFields();
    // With the protocol unticked, no protocol-specific variables are pruned here.
    if (!cbxProtocol->isChecked())
        return;
    // For example, "tcp" keeps the source and destination ports and the flag bits but drops Type,
    // Code, ProtocolId and UserMask. "protocolId" keeps only ProtocolId and UserMask among these
    // variables.
    ExcludeBySelection(ProtocolComboBox, {
                                             {"none", {Type, Code, SourcePort, DestinationPort, FlagBits, ProtocolId, UserMask}},
                                             {"icmp", {SourcePort, DestinationPort, FlagBits, ProtocolId, UserMask}},
                                             {"igmp", {Type, Code, SourcePort, DestinationPort, FlagBits, ProtocolId, UserMask}},
                                             {"tcp", {Type, Code, ProtocolId, UserMask}},
                                             {"udp", {Type, Code, FlagBits, ProtocolId, UserMask}},
                                             {"protocolId", {Type, Code, SourcePort, DestinationPort, FlagBits}},
                                         });
}
