/*
 * Runs the packet content rule table as an asynchronous table keyed by profile and access IDs.
 * Each other column sits behind a check box that decides whether it is sent. Adding needs the
 * fields, a new key pair and a createAndGo row state; editing needs the row state ticked and
 * active. The priority and DSCP enable selectors switch their value fields on or off, and this is
 * applied again when the row selection changes or a row is deleted.
 */
#include "PacketContentRuleForm.h"

#include "snmp/tables/AclRuleTables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace PacketContentRule;

TPacketContentRuleForm::TPacketContentRuleForm(QWidget* owner) : TBasicForm(owner)
{
    setObjectName(QStringLiteral("PacketContentRuleForm"));
    setWindowTitle(QStringLiteral("Packet Content Rule"));
    SetStatusOnBar();
    OpenTable(PacketContentRuleVars, 2, Mode::Async);
    edtProfileID = KeyEdit(ProfileId, "edtProfileID", QStringLiteral("%i"));
    edtAccessID = KeyEdit(AccessId, "edtAccessID", QStringLiteral("%i{n0x65535l5}"));
    edtSrcMac = CheckedEdit(SourceMac, "edtSrcMac", QStringLiteral("%s{M}"), "chkSourceMac");
    edtDstMac = CheckedEdit(DestinationMac, "edtDstMac", QStringLiteral("%s{M}"), "chkDstMac");
    edtCTag = CheckedEdit(CTag, "edtCTag", QStringLiteral("%s{l4f}"), "chkCTag");
    edtSTag = CheckedEdit(STag, "edtSTag", QStringLiteral("%s{l4f}"), "chkSTag");
    cbb_EnablePrio = CheckedSelector(EnablePriority, "cbb_EnablePrio", "chk_EnablePrio");
    edtPriorityEdit = CheckedEdit(Priority, "edtPriorityEdit", QStringLiteral("%i{n0x7}"), "chkPriority");
    cbbReplaceComboBox = CheckedSelector(ReplacePriority, "cbbReplaceComboBox", "chkReplacePriority");
    cbbEnableReplaceDSCPComboBox =
        CheckedSelector(EnableReplaceDscp, "cbbEnableReplaceDSCPComboBox", "chkEnableReplaceDSCP");
    edtDSCPEdit = CheckedEdit(ReplaceDscp, "edtDSCPEdit", QStringLiteral("%i{n0x63}"), "chkEnableDSCPValue");
    cbbPermitComboBox = CheckedSelector(Permit, "cbbPermitComboBox", "chkPermit");
    CreatePortPanel(Port, "pnlStackingPortPanel");
    cbbRowComboBox = CheckedSelector(RowStatus, "cbbRowComboBox", "chkRow");
    edt_maskSrcMask = CheckedEdit(MaskSourceMac, "edt_maskSrcMask", QStringLiteral("%s{M}"), "chk_maskSrMAC");
    edt_maskDstMAC = CheckedEdit(MaskDestinationMac, "edt_maskDstMAC", QStringLiteral("%s{M}"), "chk_MaskDstMac");
    edt_MaskCTag = CheckedEdit(MaskCTag, "edt_MaskCTag", QStringLiteral("%s{l4f}"), "chk_MaskCTag");
    edt_MaskSTag = CheckedEdit(MaskSTag, "edt_MaskSTag", QStringLiteral("%s{l4f}"), "chk_MaskSTag");
    // Kept as members because CheckFields and CheckEdit test these two boxes directly.
    chkPermit = CheckOf(cbbPermitComboBox);
    chkRow = CheckOf(cbbRowComboBox);
    SetRowStatus(cbbRowComboBox, chkRow);
    connect(cbb_EnablePrio, &QComboBox::currentIndexChanged, this, [this] { cbb_EnablePrioChange(); });
    connect(cbbEnableReplaceDSCPComboBox, &QComboBox::currentIndexChanged, this,
            [this] { cbbEnableReplaceDSCPComboBoxChange(); });

    MakeButton(Role::Refresh, "btnGetButton");
    MakeButton(Role::Edit, "btnEditButton");
    MakeButton(Role::Add, "btnAddButton");
    MakeButton(Role::Delete, "btnDeleteButton");
    MakeButton(Role::Stop, "btnStopButton");
    MakeButton(Role::Close, "btnCloseButton");
    SetCountName("txt1");
    duplicateMessage =
        QStringLiteral("Has already a record with the same Profile ID and Access ID. Please change eithor of them.");
    rowStatusMessage = QStringLiteral("Row State must be checked and set to createAndGo.");
    LayOut(3);
}

void TPacketContentRuleForm::ClearFields()
{
    // Every selector without a choice, every check box unticked, the ports too.
    TBasicForm::ClearFields();
    // The base clear runs first; then selectors are picked out of the field list by type, and
    // check boxes by whether a field has one.
    QList<QWidget*> selectors;
    QList<QWidget*> checks;
    for (const Field& f : Fields()) {
        if (qobject_cast<QComboBox*>(f.control))
            selectors.append(f.control);
        if (f.check)
            checks.append(f.check);
    }
    ClearControls(selectors);
    UntickControls(checks);
}

void TPacketContentRuleForm::RowStateChanged(bool)
{
    // Re-applies both enable selectors, so a newly shown row leaves the priority and DSCP value
    // fields on or off to match it.
    cbb_EnablePrioChange();
    cbbEnableReplaceDSCPComboBoxChange();
}

void TPacketContentRuleForm::cbb_EnablePrioChange()
{
    // Only index 1 switches the field off. After ClearFields the index is -1, which is not 1, so
    // the priority field stays on.
    SwitchField(edtPriorityEdit, cbb_EnablePrio->currentIndex() != 1);
}

void TPacketContentRuleForm::cbbEnableReplaceDSCPComboBoxChange()
{
    SwitchField(edtDSCPEdit, cbbEnableReplaceDSCPComboBox->currentIndex() != 1);
}

bool TPacketContentRuleForm::CheckFields()
{
    if (!CheckNotEmpty(edtProfileID, QStringLiteral("Profile ID must be set."))
        || !CheckNotEmpty(edtAccessID, QStringLiteral("Access ID must be set.")))
        return false;
    // Permit is required for both add and edit, so it is tested before the empty checks on ticked
    // pairs.
    if (!chkPermit->isChecked())
        return Refuse(chkPermit, QStringLiteral("Permit option must be checked."));
    const QString empty = QStringLiteral("Some check field is empty");
    // Permit is known to be ticked here, so its selector must hold a choice; the row-state pair is
    // tested the same way.
    if (!CheckNotEmptyIfTicked(chkPermit, cbbPermitComboBox, empty) || !CheckNotEmptyIfTicked(chkRow, cbbRowComboBox, empty))
        return false;
    return CheckPortSelection();
}

bool TPacketContentRuleForm::CheckAdd()
{
    // Short-circuits in order: the fields, then a duplicate key pair, then the createAndGo row
    // state, and each failure shows its own message.
    return CheckFields() && CheckDuplicateKey() && CheckRowStatus();
}

bool TPacketContentRuleForm::CheckEdit()
{
    if (!CheckFields())
        return false;
    // An edit passes only when the row state reads active and its box is ticked; any other case,
    // an unticked box included, is refused on the row-state selector.
    if (RowStatusIs(QStringLiteral("active")) && chkRow->isChecked())
        return true;
    return Refuse(cbbRowComboBox, QStringLiteral("Row State must be checked and set to active."));
}

void TPacketContentRuleForm::ComposeFields()
{
    // A ticked check box that is off counts as not ticked; the ports always go.
    ExcludeUnticked(true);
}

void TPacketContentRuleForm::DeleteClick()
{
    // Re-applies the priority and DSCP switches after the base delete, the same way a change of
    // row selection does.
    TBasicForm::DeleteClick();
    RowStateChanged(false);
}
