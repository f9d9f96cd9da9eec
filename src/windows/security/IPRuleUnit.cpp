/*
 * Builds the IP rule table window, where each field has a check box beside it. The constructor
 * opens the table and makes the shared match fields through MakeMatchFields. It then adds its own
 * action and mask fields and the port panel, and ends with Finish, which a Subset window calls
 * itself. RowStateChanged locks the protocol on a selected row and refreshes the priority fields.
 * CheckAdd and EditClick run the checks, and ComposeFields trims columns by protocol before each
 * write.
 */
#include "IPRuleUnit.h"

#include "snmp/tables/AclRuleTables.h"
#include "windows/FieldChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace IpRule;

TIPRuleForm::TIPRuleForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("IPRuleForm"));
    setWindowTitle(QStringLiteral("IP Rule"));
    OpenTable(IpRuleVars, 2);
    MakeMatchFields(QStringLiteral("%i{n1x512l3}"), QStringLiteral("%i{n1x65535l5}"), QStringLiteral("%s{l16}"),
                    QStringLiteral("%i{n-1x255l3}"));
    // Shorthands that turn a C string format into QLatin1String for CheckedEdit. The last name
    // given is the name of the field's check box.
    const auto edit = [this](int v, const char* name, const char* format, const char* check) {
        return CheckedEdit(v, name, QLatin1String(format), check);
    };
    const auto selector = [this](int v, const char* name, const char* check) { return CheckedSelector(v, name, check); };
    EnablePriorityComboBox = selector(EnablePriority, "EnablePriorityComboBox", "cbxEnabledPriority");
    PriorityEdit = edit(Priority, "PriorityEdit", "%i{n0x7l1}", "cbxPriority");
    ReplaceComboBox = selector(ReplacePriority, "ReplaceComboBox", "cbxReplacePriority");
    cbbEnableReplaceDscp = selector(EnableReplaceDscp, "cbbEnableReplaceDscp", "chkEnableReplaceDscp");
    edtReplaceDscp = edit(ReplaceDscp, "edtReplaceDscp", "%i{n0x63l2}", "chkRepDscp");
    PermitComboBox = selector(Permit, "PermitComboBox", "cbxPermit");
    AddPortPanel(Port);
    RowComboBox = selector(RowStatus, "RowComboBox", "cbxRow");
    RxRateEdit = edit(RxRate, "RxRateEdit", "%i", "cbxRxRate");
    edt_maskvlan = edit(MaskVlan, "edt_maskvlan", "%s{l4f}", "chk_maskvlan");
    edt_maskSrcIP = edit(MaskSourceIp, "edt_maskSrcIP", "%s{I}", "chk_maskSrcIP");
    edt_maskDstIP = edit(MaskDestinationIp, "edt_maskDstIP", "%s{I}", "chk_maskDstIP");
    edt_maskSrcPort = edit(MaskSourcePort, "edt_maskSrcPort", "%s{l4f}", "chk_maskSrcPort");
    edt_maskDstPort = edit(MaskDestinationPort, "edt_maskDstPort", "%s{l4f}", "chk_maskDstPort");
    // Keeps the priority value and the replace selector in step with the enable selector as the
    // user changes it.
    connect(EnablePriorityComboBox, &QComboBox::currentIndexChanged, this, [this] { EnablePriorityComboBoxChange(); });
    Finish(3);
}

// Leaves every field at its null default until the subclass makes it.
TIPRuleForm::TIPRuleForm(QWidget* owner, Subset) : TableForm(owner) {}

// The keys, the VLAN, and type and code take their formats from the caller, so each table can give
// its own. Type and code share one format, and the rest use fixed formats.
void TIPRuleForm::MakeMatchFields(const QString& profileFormat, const QString& accessFormat, const QString& vlanFormat,
                                  const QString& typeCodeFormat)
{
    IPRuleEdit = KeyEdit(ProfileId, "IPRuleEdit", profileFormat);
    AccessIDEdit = KeyEdit(AccessId, "AccessIDEdit", accessFormat);
    const auto edit = [this](int v, const char* name, const char* format, const char* check) {
        return CheckedEdit(v, name, QLatin1String(format), check);
    };
    VlanEdit = CheckedEdit(Vlan, "VlanEdit", vlanFormat, "cbxVlan");
    SourceIPEdit = edit(SourceIp, "SourceIPEdit", "%s{l16}", "cbxSourceIP");
    DestIPEdit = edit(DestinationIp, "DestIPEdit", "%s{l16}", "cbxDestIP");
    DSCPEdit = edit(Dscp, "DSCPEdit", "%i{n0x63l2}", "cbxDscp");
    ProtocolComboBox = CheckedSelector(Protocol, "ProtocolComboBox", "cbxProtocol");
    edt_Type = CheckedEdit(Type, "edt_Type", typeCodeFormat, "chk_Type");
    edt_Code = CheckedEdit(Code, "edt_Code", typeCodeFormat, "chk_Code");
    SourcePortEdit = edit(SourcePort, "SourcePortEdit", "%i{n0x65535l5}", "cbxSourcePort");
    DestPortEdit = edit(DestinationPort, "DestPortEdit", "%i{n0x65535l5}", "cbxDestPort");
    FlagEdit = edit(FlagBits, "FlagEdit", "%i{n0x63l2}", "cbxFBs");
    ProtocolIDEdit = edit(ProtocolId, "ProtocolIDEdit", "%i{n0x255l3}", "cbxProtocolID");
}

void TIPRuleForm::Finish(int columns)
{
    // cbxProtocol and cbxRow must be set before RowStateChanged, ComposeFields or EditClick run,
    // since each of these reads them directly.
    cbxProtocol = CheckOf(ProtocolComboBox);
    cbxRow = CheckOf(RowComboBox);
    SetRowStatus(RowComboBox, cbxRow);
    MakeButton(Role::Refresh, "GetButton");
    MakeButton(Role::Edit, "EditButton");
    MakeButton(Role::Add, "AddButton");
    MakeButton(Role::Delete, "DeleteButton");
    MakeButton(Role::CheckAll, "CheckButton");
    MakeButton(Role::ClearChecks, "UncheckButton");
    MakeButton(Role::Close, "btn_Close");
    duplicateMessage = QStringLiteral("Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.");
    rowStatusMessage = QStringLiteral("Row State must be checked and set to createAndGo.");
    LayOut(columns);
}

// ClearControls empties the two priority selectors; the other selectors start on entries chosen by
// text.
void TIPRuleForm::StartValues()
{
    ClearControls({EnablePriorityComboBox, ReplaceComboBox});
    Select(ProtocolComboBox, QStringLiteral("none"));
    Select(PermitComboBox, QStringLiteral("permit"));
    Select(cbbEnableReplaceDscp, QStringLiteral("enabled"));
    Select(RowComboBox, QStringLiteral("createAndGo"));
}

// On a selected row the protocol box is unticked, and both the box and the selector are turned
// off, so ComposeFields stops before its protocol step. With no row selected, both come back on.
void TIPRuleForm::RowStateChanged(bool selected)
{
    // The protocol of an existing rule cannot be changed.
    if (selected)
        cbxProtocol->setChecked(false);
    cbxProtocol->setEnabled(!selected);
    ProtocolComboBox->setEnabled(!selected);
    EnablePriorityComboBoxChange();
}

void TIPRuleForm::EnablePriorityComboBoxChange()
{
    // A window with fewer columns may not make this selector, and RowStateChanged still calls
    // here.
    if (!EnablePriorityComboBox)
        return;
    const bool enabled = EnablePriorityComboBox->currentText() == QLatin1String("enabled");
    for (QWidget* field : QList<QWidget*>{PriorityEdit, ReplaceComboBox})
        SwitchField(field, enabled);
}

bool TIPRuleForm::CheckFields()
{
    if (!CheckNotEmpty(IPRuleEdit, QStringLiteral("IP Rule ID must be set."))
        || !CheckNotEmpty(AccessIDEdit, QStringLiteral("IP Rule Access ID must be set.")))
        return false;
    // Runs for each ticked field that is filled and adds the address and RX rate tests.
    const auto then = [this](QWidget* field) {
        if (field == SourceIPEdit || field == DestIPEdit)
            return CheckIPAddressText(static_cast<QLineEdit*>(field), QStringLiteral("Please input a valid ip"));
        // A rate outside 0 to 156249 is refused: 156249 passes, while 156250 fails, as does any
        // text that yields a negative number.
        if (field == RxRateEdit) {
            const int rate = FieldChecks::IntegerOrMinusOne(RxRateEdit->text());
            if (rate < 0 || rate > 156249)
                return Refuse(RxRateEdit, QStringLiteral("RX Rate should between 0-156249"));
        }
        return true;
    };
    // Type and code are not tested.
    return CheckTickedNotEmpty({VlanEdit, SourceIPEdit, DestIPEdit, DSCPEdit, ProtocolComboBox, SourcePortEdit,
                                DestPortEdit, FlagEdit, ProtocolIDEdit, EnablePriorityComboBox, PriorityEdit,
                                ReplaceComboBox, PermitComboBox, edtReplaceDscp, cbbEnableReplaceDscp, RxRateEdit,
                                edt_maskvlan, edt_maskSrcIP, edt_maskDstIP, edt_maskSrcPort, edt_maskDstPort,
                                RowComboBox},
                               QStringLiteral("Some checked field is empty"), then);
}

bool TIPRuleForm::CheckAdd()
{
    // The && chain stops at the first failure, so the key and the Row Status are tested only once
    // the fields pass.
    return CheckFields() && CheckDuplicateKey() && CheckRowStatus();
}

void TIPRuleForm::ComposeFields()
{
    // The base step builds the write first; this method only removes columns, and only while the
    // protocol box is ticked.
    TableForm::ComposeFields();
    if (!cbxProtocol->isChecked())
        return;
    // Drops the columns each protocol makes meaningless. "udp" keeps the ports but drops FlagBits
    // and ProtocolId, and "none" drops Protocol itself as well.
    ExcludeBySelection(ProtocolComboBox, {
                                             {"none", {Protocol, Type, Code, SourcePort, DestinationPort}},
                                             {"icmp", {SourcePort, DestinationPort, FlagBits, ProtocolId}},
                                             {"igmp", {SourcePort, DestinationPort, FlagBits, ProtocolId}},
                                             {"tcp", {ProtocolId}},
                                             {"udp", {FlagBits, ProtocolId}},
                                             {"protocolId", {SourcePort, DestinationPort, FlagBits}},
                                         });
}

void TIPRuleForm::EditClick()
{
    if (!CanStart() || !RowSelected() || !CheckEdit())
        return;
    // A destroying Edit only clears the fields afterwards.
    const bool destroy = RowStatusIs(QStringLiteral("destroy")) && cbxRow->isChecked();
    WriteRow([this] { ComposeEdit(); }, !destroy);
}
