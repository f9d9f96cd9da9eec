/*
 * Sets up the per-port VLAN settings window and keeps the edited port selected across the re-read
 * after Set. EditClick remembers the selected row's caption, and ReadEnded selects the row with
 * that caption again. Busy shows the not-ready message and refuses while the table binding has a
 * request running.
 */
#include "VLanPortInfomationForm.h"

#include "binding/KvSNMPRequest2Edits.h"
#include "platform/Dialogs.h"
#include "platform/ListView.h"
#include "snmp/KvSNMPVarList.h"
#include "snmp/tables/VlanWindowTables.h"

#include <utility>

using namespace PortVlan;

TVLanPortInfomationForm::TVLanPortInfomationForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("VLanPortInfomationForm"));
    setWindowTitle(QStringLiteral("VLAN Port Information Form"));
    OpenTable(PortVlanVars, 1, Mode::Async, ListKind::Table);
    ListView1->setObjectName(QStringLiteral("LV_dot1qPortVlanEntry"));
    PortVLanID = Edit(VlanId, "PortVLanID", QStringLiteral("%i{}"));
    AcceptableFrameTypes = Selector(PortVlan::AcceptableFrameTypes, "AcceptableFrameTypes");
    IngressFiltering = Selector(PortVlan::IngressFiltering, "IngressFiltering");
    GvrpStatus = Selector(PortVlan::GvrpStatus, "GvrpStatus");
    MakeButton(Role::Refresh, "RefreshBtn");
    MakeButton(Role::Edit, "SetBtn", QStringLiteral("Set"));
    SetCountName("ST_Count");
    notReadyMessage = QStringLiteral("Refresh Not Complete");
    LayOut(2);
}

bool TVLanPortInfomationForm::Busy()
{
    // Having no binding counts as not busy.
    if (!Binding() || !Binding()->busy())
        return false;
    ShowMessage(notReadyMessage, this);
    return true;
}

void TVLanPortInfomationForm::RefreshClick()
{
    if (!Busy())
        Refresh();
}

void TVLanPortInfomationForm::EditClick()
{
    if (Busy() || !RowSelected())
        return;
    // The caption is kept rather than the row number, because the read after the write refills the
    // rows.
    m_reselect = ListView1->Caption(ListView1->Selected());
    // When the write does not start, nothing is kept, so a later unrelated read selects no row.
    if (!WriteRow([this] { ComposeEdit(); }))
        m_reselect.clear();
}

void TVLanPortInfomationForm::ReadEnded(KvSNMPRequest2Edits& binding, const KvSNMPError& record)
{
    TableForm::ReadEnded(binding, record);
    // exchange empties m_reselect before the search, so only the first read to end tries the
    // reselection, whether or not it finds the port.
    const QString port = std::exchange(m_reselect, QString());
    // An empty caption skips the search; the first row whose caption matches is selected.
    for (int row = 0; !port.isEmpty() && row < ListView1->ItemCount(); ++row) {
        if (ListView1->Caption(row) == port) {
            ListView1->SetSelected(row);
            return;
        }
    }
}
