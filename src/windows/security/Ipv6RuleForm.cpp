/*
 * Builds the IPv6 rule table window. It has checked fields for the table's columns, plus fields
 * made without a column, most of them hidden, whose check boxes some handlers and checks still
 * read. Selector handlers switch dependent fields on and off, and RowStateChanged and StartValues
 * run all of them so the fields match the selectors. Add needs the Permit box ticked, a Set is
 * rerouted by its Row Status, and ComposeRule drops the priority columns when priority is off.
 */
#include "Ipv6RuleForm.h"

#include "panel/StackingPortUitFormUnit.h"
#include "snmp/tables/AclRuleTables.h"
#include "windows/FieldChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace Ipv6Rule;

namespace {

bool Enabled(const QComboBox* selector)
{
    return selector->currentText() == QLatin1String("enabled");
}

} // namespace

TIpv6RuleForm::TIpv6RuleForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("Ipv6RuleForm"));
    setWindowTitle(QStringLiteral("IPv6 Rule"));
    OpenTable(Ipv6RuleVars, 2, Mode::AsyncReady);
    edtRuleID = KeyEdit(ProfileId, "edtRuleID", QStringLiteral("%i{n1x512l3}"));
    edtRuleAccessID = KeyEdit(AccessId, "edtRuleAccessID", QStringLiteral("%i{n1x65535l5}"));
    edtRuleClass = CheckedEdit(Class, "edtRuleClass", QStringLiteral("%i{n0x255l3}"), "cbxRuleClass");
    edtRuleFlowlabel = CheckedEdit(FlowLabel, "edtRuleFlowlabel", QStringLiteral("%s"), "cbxRuleFlowlabel");
    edtRuleSrcIpv6addr = CheckedEdit(SourceIpv6, "edtRuleSrcIpv6addr", QStringLiteral("%s{l32}"), "cbxRuleSrcIpv6addr");
    PriorityComboBox = CheckedSelector(EnablePriority, "PriorityComboBox", "cbxEnablePriority");
    PriorityEdit = CheckedEdit(Priority, "PriorityEdit", QStringLiteral("%i{n0x7l1}"), "cbxPriority");
    ReplaceComboBox = CheckedSelector(ReplacePriority, "ReplaceComboBox", "cbxReplacePriority");
    PermitComboBox = CheckedSelector(Permit, "PermitComboBox", "cbxPermit");
    // VLANBaseChkBoxClick casts the port grid to TStackingPortUitForm, so the panel made here must
    // be of that kind.
    AddPortPanel(Port, "StackingPortPanel", true);
    RowComboBox = CheckedSelector(RowStatus, "RowComboBox", "cbxRow");
    EnableReplaceDSCPComboBox = CheckedSelector(EnableReplaceDscp, "EnableReplaceDSCPComboBox", "cbxEnableReplaceDSCP");
    DSCPEdit = CheckedEdit(ReplaceDscp, "DSCPEdit", QStringLiteral("%i{n0x63l2}"), "cbxEnableDSCPValue");
    RuleProtoCombox = CheckedSelector(Protocol, "RuleProtoCombox", "RuleProtoChx");
    SrcPortEdit = CheckedEdit(SourcePort, "SrcPortEdit", QStringLiteral("%i{n0x65535l5}"), "SrcPortChx");
    DesPortEdit = CheckedEdit(DestinationPort, "DesPortEdit", QStringLiteral("%i{n0x65535l5}"), "DesPortChx");
    edt_MaskSrcIp = CheckedEdit(MaskSourceIp, "edt_MaskSrcIp", QStringLiteral("%s{l32f}"), "chk_MaskSrcIp");
    edt_MaskSrcPort = CheckedEdit(MaskSourcePort, "edt_MaskSrcPort", QStringLiteral("%s{l4f}"), "chk_MaskSrcPort");
    edt_MaskDstPort = CheckedEdit(MaskDestinationPort, "edt_MaskDstPort", QStringLiteral("%s{l4f}"), "chk_MaskDstPort");
    SetRowStatus(RowComboBox, CheckOf(RowComboBox));

    // The fields from here on are made without a column. Some of their check boxes are kept in
    // members that CheckFields reads, even though the fields are hidden below.
    edtRuleDstIpv6addr = FreeEdit("edtRuleDstIpv6addr", QStringLiteral("Destination IPv6 Address"));
    cbxRuleDstIpv6addr = Checked(edtRuleDstIpv6addr, "cbxRuleDstIpv6addr");
    RxRateEdit = FreeEdit("RxRateEdit", QStringLiteral("RX Rate"));
    Checked(RxRateEdit, "cbxRxRate");
    const QStringList states{QStringLiteral("enabled"), QStringLiteral("disabled")};
    RepTosStateComboBox = FreeSelector("RepTosStateComboBox", QStringLiteral("Replace TOS State"), states);
    cbxRepTosState = Checked(RepTosStateComboBox, "cbxRepTosState");
    TosValueEdit = FreeEdit("TosValueEdit", QStringLiteral("Replace TOS"));
    cbxRepTosValue = Checked(TosValueEdit, "cbxRepTosValue");
    edt_MaskDstIp = FreeEdit("edt_MaskDstIp", QStringLiteral("Mask Destination IPv6 Address"));
    Checked(edt_MaskDstIp, "chk_MaskDstIp");
    // Made with an empty entry list.
    RuleOwnerComboBox = FreeSelector("RuleOwnerComboBox", QStringLiteral("Rule Owner"), {});
    VLANBasedVIDEdit = FreeEdit("VLANBasedVIDEdit", QStringLiteral("VLAN Based VID"));
    VLANBaseChkBox = Checked(VLANBasedVIDEdit, "VLANBaseChkBox");
    for (QWidget* w : QList<QWidget*>{edtRuleDstIpv6addr, RxRateEdit, RepTosStateComboBox, TosValueEdit, edt_MaskDstIp,
                                      RuleOwnerComboBox, VLANBasedVIDEdit})
        HideField(w);

    connect(PriorityComboBox, &QComboBox::currentIndexChanged, this, [this] { PriorityComboBoxChange(); });
    connect(EnableReplaceDSCPComboBox, &QComboBox::currentIndexChanged, this,
            [this] { EnableReplaceDSCPComboBoxChange(); });
    connect(RepTosStateComboBox, &QComboBox::currentIndexChanged, this, [this] { RepTosStateComboBoxChange(); });
    connect(RuleProtoCombox, &QComboBox::currentIndexChanged, this, [this] { RuleProtoComboxChange(); });
    // QCheckBox::clicked fires on user clicks but not on setChecked. Code that changes the box
    // must call VLANBaseChkBoxClick itself, as RowStateChanged does.
    connect(VLANBaseChkBox, &QCheckBox::clicked, this, [this] { VLANBaseChkBoxClick(); });

    MakeButton(Role::Refresh, "GetButton");
    MakeButton(Role::Edit, "EditButton");
    MakeButton(Role::Add, "AddButton");
    MakeButton(Role::Delete, "DeleteButton");
    MakeButton(Role::CheckAll, "CheckButton");
    MakeButton(Role::ClearChecks, "UncheckButton");
    MakeButton(Role::Stop, "StopButton");
    MakeButton(Role::Close, "CloseButton");
    duplicateMessage =
        QStringLiteral("Has already a record with the same IPv6 Rule ID and Access ID. Please change eithor of them.");
    rowStatusMessage = QStringLiteral("Row State must be checked and set to createAndGo.");
    scaleForScreen = true;
    LayOut(3);
}

void TIpv6RuleForm::StartValues()
{
    // Selects entries by text and then runs RowStateChanged, so the dependent fields follow the
    // new selections even where an index did not change and no signal fired.
    for (QComboBox* s : {EnableReplaceDSCPComboBox, PriorityComboBox, ReplaceComboBox})
        Select(s, QStringLiteral("disabled"));
    Select(PermitComboBox, QStringLiteral("permit"));
    Select(RuleProtoCombox, QStringLiteral("tcp"));
    Select(RowComboBox, QStringLiteral("createAndGo"));
    RowStateChanged(false);
}

void TIpv6RuleForm::ClearFields()
{
    TableForm::ClearFields();
    // StartValues after the base clear puts the selectors back and re-syncs the dependent fields.
    StartValues();
}

void TIpv6RuleForm::RowStateChanged(bool)
{
    // Reruns every handler in any row state, so field enabling follows loaded or cleared values.
    PriorityComboBoxChange();
    EnableReplaceDSCPComboBoxChange();
    RepTosStateComboBoxChange();
    RuleProtoComboxChange();
    VLANBaseChkBoxClick();
}

void TIpv6RuleForm::PriorityComboBoxChange()
{
    // The priority value and the replace selector follow the enable selector; only "enabled" turns
    // them on.
    for (QWidget* field : QList<QWidget*>{PriorityEdit, ReplaceComboBox})
        SwitchField(field, Enabled(PriorityComboBox), false, true);
}

// "disabled" empties the value and turns it and its check box off, and unticks the
// selector's own check box; "enabled" turns all of them on.
void TIpv6RuleForm::SwitchReplaceValue(QComboBox* selector, QLineEdit* value)
{
    const bool on = Enabled(selector);
    SwitchField(value, on, true, !on);
    // When on, only the selector's check box is turned on, and its tick is left as it is.
    if (on)
        CheckOf(selector)->setEnabled(true);
    else
        CheckOf(selector)->setChecked(false);
}

void TIpv6RuleForm::EnableReplaceDSCPComboBoxChange()
{
    SwitchReplaceValue(EnableReplaceDSCPComboBox, DSCPEdit);
}

void TIpv6RuleForm::RepTosStateComboBoxChange()
{
    SwitchReplaceValue(RepTosStateComboBox, TosValueEdit);
}

void TIpv6RuleForm::RuleProtoComboxChange()
{
    // Any protocol but "none" turns the two port edits on.
    const bool ports = RuleProtoCombox->currentText() != QLatin1String("none");
    for (QLineEdit* edit : {SrcPortEdit, DesPortEdit})
        SwitchField(edit, ports, true, true);
}

void TIpv6RuleForm::VLANBaseChkBoxClick()
{
    // The VID text is cleared on every call, ticked or not, and the grid may be absent, hence the
    // null test.
    auto* grid = static_cast<TStackingPortUitForm*>(PortGrid());
    const bool vlanBased = VLANBaseChkBox->isChecked();
    VLANBasedVIDEdit->clear();
    VLANBasedVIDEdit->setEnabled(vlanBased);
    if (!grid)
        return;
    // Going VLAN based ticks every port box and then locks the grid. Leaving it only unlocks the
    // grid and keeps the ticks.
    if (vlanBased) {
        for (QCheckBox* box : grid->portBoxes)
            box->setChecked(true);
        grid->DisableAll();
    } else {
        grid->EnableAll();
    }
}

void TIpv6RuleForm::CheckAllClick()
{
    // Fields that are off stay as they are; the replace-DSCP pair only with "enabled".
    TickFieldChecks(true, true);
    // With "disabled" both DSCP boxes end up unticked after the tick-all; with "enabled" they are
    // turned on and ticked.
    const bool dscp = Enabled(EnableReplaceDSCPComboBox);
    for (QCheckBox* check : {CheckOf(EnableReplaceDSCPComboBox), CheckOf(DSCPEdit)}) {
        if (dscp)
            check->setEnabled(true);
        check->setChecked(dscp);
    }
}

bool TIpv6RuleForm::CheckFields()
{
    // Tests run in order and stop at the first failure: keys, then the source/destination
    // conflict, then the ticked fields, then the DSCP/TOS conflict.
    if (!CheckNotEmpty(edtRuleID, QStringLiteral("Rule ID must be set."))
        || !CheckNotEmpty(edtRuleAccessID, QStringLiteral("Rule Access ID must be set.")))
        return false;
    if (CheckOf(edtRuleSrcIpv6addr)->isChecked() && cbxRuleDstIpv6addr->isChecked())
        return Refuse(edtRuleSrcIpv6addr, QStringLiteral("Can not support Source IP and Destination IP both"));
    const auto then = [this](QWidget* field) {
        // The flow label needs exactly 8 hex digits and the source address 32, so "000ABCDE"
        // passes as a flow label and "ABCDE" fails.
        if (field == edtRuleFlowlabel && !FieldChecks::IsHexText(edtRuleFlowlabel->text(), 8))
            return Refuse(field, QStringLiteral("Invalid data!"));
        if (field == edtRuleSrcIpv6addr && !FieldChecks::IsHexText(edtRuleSrcIpv6addr->text(), 32))
            return Refuse(field, QStringLiteral("Invalid Ipv6 Address value"));
        return true;
    };
    if (!CheckTickedNotEmpty({edtRuleClass, edtRuleFlowlabel, edtRuleSrcIpv6addr, PriorityComboBox, PriorityEdit,
                              ReplaceComboBox, PermitComboBox, RowComboBox, EnableReplaceDSCPComboBox, DSCPEdit,
                              RuleProtoCombox, SrcPortEdit, DesPortEdit, edt_MaskDstPort, edt_MaskSrcPort,
                              edt_MaskSrcIp},
                             QStringLiteral("Some checked field is empty"), then))
        return false;
    // No field is given to Refuse, because the conflict spans two selectors.
    if (CheckOf(EnableReplaceDSCPComboBox)->isChecked() && cbxRepTosState->isChecked())
        return Refuse(nullptr, QStringLiteral("Only Can Set Replace DSCP or Replace Tos Each Time!"));
    return true;
}

bool TIpv6RuleForm::CheckAdd()
{
    // Add also needs a new key and a ticked Permit box, and the Row Status test comes last.
    if (!CheckFields() || !CheckDuplicateKey())
        return false;
    if (!CheckOf(PermitComboBox)->isChecked())
        return Refuse(CheckOf(PermitComboBox), QStringLiteral("Permit option must be checked."));
    return CheckRowStatus();
}

void TIpv6RuleForm::ComposeRule(bool newRule)
{
    // ComposeFields builds the write first. The priority columns then go when the selector shows
    // "disabled", or on Add when its box is unticked. An Edit with "enabled" and an unticked box
    // is not trimmed here.
    ComposeFields();
    const bool priorityOff = PriorityComboBox->currentText() == QLatin1String("disabled")
                             || (newRule && !CheckOf(PriorityComboBox)->isChecked());
    if (priorityOff) {
        Exclude(Priority);
        Exclude(ReplacePriority);
    }
}

void TIpv6RuleForm::ComposeAdd()
{
    ComposeRule(true);
}

void TIpv6RuleForm::ComposeEdit()
{
    ComposeRule(false);
}

void TIpv6RuleForm::EditClick()
{
    if (!CanStart() || !RowSelected() || !CheckEdit())
        return;
    // The Row Status reroutes a Set: createAndGo runs AddClick with its own checks, destroy runs
    // DeleteClick, and anything else writes the row.
    if (RowStatusIs(QStringLiteral("createAndGo")))
        AddClick();
    else if (RowStatusIs(QStringLiteral("destroy")))
        DeleteClick();
    else
        WriteRow([this] { ComposeEdit(); });
}
