/*
 * Builds the multicast VLAN table window and decides what each state allows. With a row selected,
 * only the source address and the port grids can be changed. With none, the status is made ready
 * for an Add. Add forces createAndGo, fills an unset priority and sends every port list excluded.
 * Refresh runs only once ready() holds.
 */
#include "ISMVLANForm.h"

#include "panel/PortUitFormUnit.h"
#include "platform/ListView.h"
#include "snmp/tables/MulticastVlanWindowTables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

using namespace IsmVlan;

TISMVLANForm::TISMVLANForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("ISMVLANForm"));
    setWindowTitle(QStringLiteral("IGMP Snooping Multicast VLAN"));
    OpenTable(IsmVlanVars, 1, Mode::AsyncReady);
    ListView1->setObjectName(QStringLiteral("lvISMVLAN"));
    // The VLAN ID is the key field that identifies the row.
    ED_VLANID = KeyEdit(VlanId, "ED_VLANID", QStringLiteral("%s"));
    ED_VLANName = Edit(VlanName, "ED_VLANName", QStringLiteral("%s"));
    cbxVLANState = Selector(State, "cbxVLANState");
    SetCaption(cbxVLANState, QStringLiteral("VLAN State"));
    edtSourceIP = Edit(ReplaceSourceIp, "edtSourceIP", QStringLiteral("%s{l16}"));
    Edit_RemapPriority = Edit(RemapPriority, "Edit_RemapPriority", QStringLiteral("%i{n-1x7l2}"));
    ComboBox_ReplacePriority = Selector(ReplacePriority, "ComboBox_ReplacePriority");
    cbxStatus = Selector(RowStatus, "cbxStatus");
    // The row status is never shown; it is only selected in code (createAndGo here, for adds).
    HideField(cbxStatus);
    SetRowStatus(cbxStatus);
    // An action selector with no entries, hidden and disabled, so the user never sees or uses it.
    cbxAction = FreeSelector("cbxAction", QStringLiteral("Action"), {});
    HideField(cbxAction);
    cbxAction->setEnabled(false);
    PageControl1 = PortPages("PageControl1", {{QStringLiteral("Source Ports"), AddPortPanel(SourcePort, "ScrollBox1")},
                                              {QStringLiteral("Member Ports"), AddPortPanel(MemberPort, "ScrollBox2")},
                                              {QStringLiteral("Tag Member Port"), AddPortPanel(TagMemberPort, "ScrollBox3")},
                                              {QStringLiteral("Untag Source Port"),
                                               AddPortPanel(UntagSourcePort, "ScrollBox4")}});
    MakeButton(Role::Refresh, "RefreshBtn");
    MakeButton(Role::Edit, "SetBtn", QStringLiteral("Set"));
    MakeButton(Role::Add, "AddBtn");
    MakeButton(Role::Delete, "DeleteBtn");
    MakeButton(Role::Stop, "btnStop");
    MakeButton(Role::Close, "btnClose");
    SetCountName("ST_Count2", QStringLiteral("Samples"));
    // The same text is used when a refresh and when a close is refused before the data is
    // complete.
    notReadyMessage = QStringLiteral("Get data not complete");
    notReadyCloseMessage = notReadyMessage;
    LayOut(2);
}

void TISMVLANForm::RefreshClick()
{
    // A click made before ready() holds does nothing.
    if (ready())
        Refresh();
}

void TISMVLANForm::ClearFields()
{
    TableForm::ClearFields();
    // After the base clear, the state and replace-priority selectors are emptied as well.
    ClearControls({cbxVLANState, ComboBox_ReplacePriority});
}

void TISMVLANForm::RowStateChanged(bool selected)
{
    // A listed multicast VLAN is set enabled, never anything else; its ports and its
    // replacement address can be changed.
    cbxVLANState->setEnabled(false);
    if (selected)
        cbxVLANState->setCurrentIndex(0);
    // The source address and the port grids can only be changed for a listed VLAN; with no
    // selection they are disabled.
    edtSourceIP->setEnabled(selected);
    for (TPortUitForm* grid : PortGrids())
        grid->parentWidget()->setEnabled(selected);
    // With no selection, the hidden status is set to createAndGo in advance of an Add.
    if (!selected)
        Select(cbxStatus, QStringLiteral("createAndGo"));
}

bool TISMVLANForm::CheckFields()
{
    // An empty source address passes, since it is optional and not sent; any other text must be a
    // valid IP address.
    return edtSourceIP->text().isEmpty() || CheckIPAddressText(edtSourceIP, QStringLiteral("Please input a valid ip"));
}

bool TISMVLANForm::CheckAdd()
{
    // A replace priority left unselected (index -1) becomes "disabled", so the add carries a
    // value.
    if (ComboBox_ReplacePriority->currentIndex() < 0)
        Select(ComboBox_ReplacePriority, QStringLiteral("disabled"));
    // Forced to createAndGo, whatever the hidden selector held, so the request creates the row.
    Select(cbxStatus, QStringLiteral("createAndGo"));
    // The VLAN ID, then the name, then the source address are checked, stopping at the first
    // failure.
    return CheckNotEmpty(ED_VLANID, QStringLiteral("Please specify VLAN ID"))
           && CheckNotEmpty(ED_VLANName, QStringLiteral("Please specify VLAN Name")) && CheckFields();
}

void TISMVLANForm::ComposeAdd()
{
    // A new multicast VLAN has no ports yet.
    for (const int ports : {SourcePort, MemberPort, TagMemberPort, UntagSourcePort})
        Exclude(ports);
    // The remaining fields are composed after the port columns have been excluded.
    ComposeFields();
}
