/*
 * Edits the Ethernet masks keyed by mask ID. Each mask has use-flags for VLAN, 802.1p and Ethernet
 * type, a MAC mask state with source and destination masks, an optional VLAN mask, and the Row
 * Status. The public constructor uses the Ethernet mask table with the VLAN mask. The protected
 * one takes another table and ID format, so a derived window reuses this layout. CheckFields
 * checks the MAC masks the chosen state uses, ComposeFields drops the columns it does not use, and
 * a destroy sends only the key and status.
 */
#include "EthernetMaskInformationForm.h"

#include "binding/KvSNMPRequest2Edits.h"
#include "snmp/tables/AclMaskTables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace EthernetMask;

TEthernetMaskInformationForm::TEthernetMaskInformationForm(QWidget* owner)
    : TEthernetMaskInformationForm(owner, EthernetMaskVars, QStringLiteral("%i{n1x512l3}"), true)
{
    setObjectName(QStringLiteral("EthernetMaskInformationForm"));
    setWindowTitle(QStringLiteral("Ethernet Mask Information"));
}

TEthernetMaskInformationForm::TEthernetMaskInformationForm(QWidget* owner, const UISnmpVar* table,
                                                           const QString& idFormat, bool vlanMask)
    : TableForm(owner)
{
    // The 1 passed with the table matches the single key field, IDEdit.
    OpenTable(table, 1);
    IDEdit = KeyEdit(Id, "IDEdit", idFormat);
    UseVLanComBo = Selector(UseVlan, "UseVLanComBo");
    MacMaskStateComBo = Selector(MaskState, "MacMaskStateComBo");
    MacAddMaskSourceEdit = Edit(SourceMask, "MacAddMaskSourceEdit", QStringLiteral("%s"));
    MacMaskDstEdit = Edit(DestinationMask, "MacMaskDstEdit", QStringLiteral("%s"));
    Use8021pComBo = Selector(Use8021p, "Use8021pComBo");
    UseEthTypeCombo = Selector(UseEthernetType, "UseEthTypeCombo");
    if (vlanMask)
        edt_vlanmask = Edit(VlanMask, "edt_vlanmask", QStringLiteral("%s{l4f}"));
    // The Row Status follows the last mask column.
    RowStatusComBo = Selector(vlanMask ? RowStatus : VlanMask, "RowStatusComBo");
    SetRowStatus(RowStatusComBo);

    MakeButton(Role::Refresh, "BT_Get");
    MakeButton(Role::Add, "AddBtn");
    // Ethernet masks are created and destroyed only.
    MakeButton(Role::Edit, "SetBtn", QStringLiteral("Set"))->hide();
    MakeButton(Role::Delete, "BT_Delete");
    duplicateMessage = QStringLiteral("There is already a record with the same Ethernet Mask ID. Please modified it.");
    rowStatusMessage = QStringLiteral("Row Status must be createAndGo.");
    LayOut(2);
}

void TEthernetMaskInformationForm::StartValues()
{
    // Every selector, the Row Status included, starts at its first entry.
    for (QComboBox* selector : {UseVLanComBo, MacMaskStateComBo, Use8021pComBo, UseEthTypeCombo, RowStatusComBo})
        selector->setCurrentIndex(0);
}

bool TEthernetMaskInformationForm::CheckFields()
{
    if (!CheckNotEmpty(IDEdit, QStringLiteral("Mask ID must be set")))
        return false;
    // While the binding is still busy the check is refused with no field to focus.
    if (Binding()->busy())
        return Refuse(nullptr, QStringLiteral("Get data not complet"));
    const QString state = MacMaskStateComBo->currentText();
    // An empty mask passes here, and the shared compose step leaves it out.
    const auto check = [this](QLineEdit* edit) {
        return edit->text().isEmpty() || CheckMACAddressText(edit, QStringLiteral("Invalid MAC Address"));
    };
    // The state decides which masks are checked: dst-src-mac-addr checks both, dst-mac-addr only
    // the destination, src-mac-addr only the source; any other state checks neither.
    if ((state == QLatin1String("dst-mac-addr") || state == QLatin1String("dst-src-mac-addr")) && !check(MacMaskDstEdit))
        return false;
    if ((state == QLatin1String("src-mac-addr") || state == QLatin1String("dst-src-mac-addr"))
        && !check(MacAddMaskSourceEdit))
        return false;
    return true;
}

void TEthernetMaskInformationForm::ComposeFields()
{
    // Unselected selectors and empty texts stay out.
    TableForm::ComposeFields();
    const QString state = MacMaskStateComBo->currentText();
    // With no state or "other", neither the state nor the masks are sent.
    if (state.isEmpty() || state == QLatin1String("other")) {
        for (int v : {MaskState, SourceMask, DestinationMask})
            Exclude(v);
    } else if (state == QLatin1String("dst-mac-addr")) {
        Exclude(SourceMask);
    } else if (state == QLatin1String("src-mac-addr")) {
        Exclude(DestinationMask);
    }
    // A destroy sends only the key and the Row Status; this runs after the state-based drops.
    if (RowStatusIs(QStringLiteral("destroy")))
        ExcludeAllButKeyAndStatus();
}
