/*
 * Edits the Ethernet rules keyed by mask ID and access ID; every other field has a tick box. The
 * full constructor builds all fields on the Ethernet rule table and then calls Finish, which adds
 * the Row Status handling, buttons, messages and layout. The Subset constructor builds nothing, so
 * a derived window can open its own table and make its fields before calling Finish. CheckAdd runs
 * CheckFields, then the duplicate and Row Status checks, and CheckFields tolerates null members
 * for windows that lack some fields.
 */
#include "EthernetInformationRuleForm.h"

#include "snmp/tables/AclRuleTables.h"
#include "windows/FieldChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace EthernetRule;

TEthernetInformationRuleForm::TEthernetInformationRuleForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("EthernetInformationRuleForm"));
    setWindowTitle(QStringLiteral("Ethernet Rule"));
    OpenTable(EthernetRuleVars, 2);
    MaskIDEdit = KeyEdit(MaskId, "MaskIDEdit", QStringLiteral("%i{n1x512l3}"));
    AccessEdit = KeyEdit(AccessId, "AccessEdit", QStringLiteral("%i{n1x65535l5}"));
    // These wrappers keep each field to one line: column, widget name, format, tick box name. The
    // edit wrapper turns the plain format text into a QLatin1String.
    const auto edit = [this](int v, const char* name, const char* format, const char* check) {
        return CheckedEdit(v, name, QLatin1String(format), check);
    };
    const auto selector = [this](int v, const char* name, const char* check) { return CheckedSelector(v, name, check); };
    VlanRuleEdit = edit(Vlan, "VlanRuleEdit", "%s{l32}", "cbxVlan");
    SourceMACEdit = edit(SourceMac, "SourceMACEdit", "%s{l12}", "cbxSource");
    DestMACEdit = edit(DestinationMac, "DestMACEdit", "%s{l12}", "cbxDestination");
    IEEE8021pEdit = edit(Ieee8021p, "IEEE8021pEdit", "%i{n0x7}", "cbxIEEE802dot1P");
    EthTypeEdit = edit(EthernetType, "EthTypeEdit", "%s{l4}", "cbxEtherType");
    EnablePriorityComboBox = selector(EnablePriority, "EnablePriorityComboBox", "cbxEablePriority");
    PriorityEdit = edit(Priority, "PriorityEdit", "%i{n0x7}", "cbxPriority");
    ReplacePriorityComboBox = selector(ReplacePriority, "ReplacePriorityComboBox", "cbxReplacePriority");
    cbbEnableReplaceDscp = selector(EnableReplaceDscp, "cbbEnableReplaceDscp", "cbxEnableReplaceDscp");
    edtReplaceDscp = edit(ReplaceDscp, "edtReplaceDscp", "%i{n0x63l2}", "cbxRuleRepDscp");
    PermitComboBox = selector(Permit, "PermitComboBox", "cbxPermit");
    AddPortPanel(Port);
    RowComboBox = selector(RowStatus, "RowComboBox", "cbxRow");
    RxRateEdit = edit(RxRate, "RxRateEdit", "%s{n64x1024000}", "cbxRxRate");
    edt_MaskVlan = edit(MaskVlan, "edt_MaskVlan", "%s{l4f}", "chk_MaskVlan");
    edt_MaskSrcMac = edit(MaskSourceMac, "edt_MaskSrcMac", "%s{M}", "chk_MaskSrcMac");
    edt_MaskDstMac = edit(MaskDestinationMac, "edt_MaskDstMac", "%s{M}", "chk_MaskDstMac");
    Finish(3);
}

// Every field pointer stays null, its default, until the derived window makes it.
TEthernetInformationRuleForm::TEthernetInformationRuleForm(QWidget* owner, Subset) : TableForm(owner) {}

void TEthernetInformationRuleForm::Finish(int columns)
{
    // RowComboBox must already exist when Finish runs, because its tick box is looked up here.
    SetRowStatus(RowComboBox, CheckOf(RowComboBox));
    MakeButton(Role::Refresh, "GetButton");
    MakeButton(Role::Edit, "EditButton");
    MakeButton(Role::Add, "AddButton");
    MakeButton(Role::Delete, "DeleteButton");
    MakeButton(Role::CheckAll, "AddCheckButton");
    MakeButton(Role::ClearChecks, "btnClearChecks");
    MakeButton(Role::Close, "btnClose");
    duplicateMessage =
        QStringLiteral("Has already a record with the same Mask ID and Access ID. Please change eithor of them.");
    rowStatusMessage = QStringLiteral("Row State must be checked and set to createAndGo.");
    LayOut(columns);
}

void TEthernetInformationRuleForm::StartValues()
{
    // The two priority selectors start cleared instead of at a preset choice.
    ClearControls({EnablePriorityComboBox, ReplacePriorityComboBox});
    Select(PermitComboBox, QStringLiteral("permit"));
    Select(RowComboBox, QStringLiteral("createAndGo"));
}

bool TEthernetInformationRuleForm::CheckAdd()
{
    return CheckFields() && CheckDuplicateKey() && CheckRowStatus();
}

bool TEthernetInformationRuleForm::CheckFields()
{
    // The keys are required whatever is ticked, and the Mask ID is reported first.
    if (!CheckNotEmpty(MaskIDEdit, QStringLiteral("Mask ID must be set."))
        || !CheckNotEmpty(AccessEdit, QStringLiteral("Access ID must be set.")))
        return false;
    // Fields this window does not have (null) are skipped.
    if (!CheckTickedNotEmpty({VlanRuleEdit, SourceMACEdit, DestMACEdit, IEEE8021pEdit, EthTypeEdit,
                              EnablePriorityComboBox, PriorityEdit, ReplacePriorityComboBox, cbbEnableReplaceDscp,
                              edtReplaceDscp, PermitComboBox, RxRateEdit, RowComboBox, edt_MaskVlan, edt_MaskSrcMac,
                              edt_MaskDstMac},
                             QStringLiteral("Some check field is empty")))
        return false;
    // A null field counts as unticked, so a window without that field skips its check.
    const auto ticked = [this](QWidget* field) { return field && CheckOf(field)->isChecked(); };
    const QString invalidMac = QStringLiteral("Invalid MAC Address");
    for (QLineEdit* mac : {SourceMACEdit, DestMACEdit}) {
        if (ticked(mac) && !CheckMACAddressText(mac, invalidMac))
            return false;
    }
    // A ticked Ethernet type must pass IsHexText with length 4.
    if (ticked(EthTypeEdit) && !FieldChecks::IsHexText(EthTypeEdit->text(), 4))
        return Refuse(EthTypeEdit, QStringLiteral("Invalid Ethernet Type"));
    // IntegerOrMinusOne gives -1 for text it cannot read, so such text fails along with negatives.
    // "8" against a highest of 7 is refused.
    const auto inRange = [](QLineEdit* edit, int highest) {
        const int value = FieldChecks::IntegerOrMinusOne(edit->text());
        return value >= 0 && value <= highest;
    };
    if (ticked(PriorityEdit) && !inRange(PriorityEdit, 7))
        return Refuse(PriorityEdit, QStringLiteral("Priority value should between 0-7"));
    // With the highest at 156249, "156250" is refused with the range message.
    if (ticked(RxRateEdit) && !inRange(RxRateEdit, 156249))
        return Refuse(RxRateEdit, QStringLiteral("Rx Rate should between 0-156249"));
    // The other ticked fields are judged only for being empty, in the check above.
    return true;
}
