/*
 * Builds the read-only IGMP group table window. VLAN, source and group are shown as texts, and the
 * up time, expiry time and report count as read-only edits. The include, exclude and router port
 * lists sit in three tabbed grids, all disabled, and the buttons are Refresh and Stop.
 */
#include "IGMP_SnoopingGroupTableForm.h"

#include "panel/PortUitFormUnit.h"
#include "snmp/KvSNMPVarList.h"
#include "snmp/tables/SnoopingWindowTables.h"

#include <QLabel>
#include <QLineEdit>

using namespace IgmpGroup;

namespace {

// Passed as both size arguments of each port grid, so changing it resizes all three grids alike.
constexpr int kPlaces = 32;

} // namespace

TIGMP_SnoopingGroupTableForm::TIGMP_SnoopingGroupTableForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("IGMP_SnoopingGroupTableForm"));
    setWindowTitle(QStringLiteral("IGMP Snooping Group Table"));
    OpenTable(IgmpGroupVars, 3, Mode::Async, ListKind::Table);
    clearStaticTexts = true;
    stVlanID = StaticText(Vid, "stVlanID");
    stSourceAddress = StaticText(SourceAddress, "stSourceAddress");
    SetCaption(stSourceAddress, QStringLiteral("Source Address"));
    stGroupAddress = StaticText(GroupAddress, "stGroupAddress");
    SetCaption(stGroupAddress, QStringLiteral("Group Address"));
    InputUpTime = Edit(UpTime, "InputUpTime");
    InputExpiryTime = Edit(ExpiryTime, "InputExpiryTime");
    txtReportCount = Edit(ReportCount, "txtReportCount");
    // All three values are reported by the switch and only displayed.
    for (QLineEdit* edit : {InputUpTime, InputExpiryTime, txtReportCount})
        edit->setReadOnly(true);
    // One helper, so the three grids are made with the same flag and sizes; only the variable and
    // the panel name differ.
    const auto grid = [this](int variable, const char* panel) {
        return AddPortPanel(variable, panel, true, kPlaces, kPlaces);
    };
    // One tab per learned port list, in the order include, exclude, router.
    PageControl1 = PortPages("PageControl1", {{QStringLiteral("Include Ports"), grid(IncludePorts, "IncludePortPanel")},
                                              {QStringLiteral("Exclude Ports"), grid(ExcludePorts, "ExcludePortPanel")},
                                              {QStringLiteral("Router Ports"), grid(RouterPorts, "RouterPortPanel")}});
    // Learned by the switch: never ticked here.
    for (TPortUitForm* learned : PortGrids())
        learned->parentWidget()->setEnabled(false);
    MakeButton(Role::Refresh, "btnRefresh");
    MakeButton(Role::Stop, "btnStop");
    SetCountName("StaticText1", QStringLiteral("Samples"));
    scaleForScreen = true;
    LayOut(2);
}
