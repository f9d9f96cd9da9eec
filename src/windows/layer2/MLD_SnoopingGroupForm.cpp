/*
 * A read-only window of learned MLD snooping groups: a table with three index columns, the VLAN,
 * group and source addresses in read-only edits, and include and exclude port grids whose panels
 * are disabled. Refresh, Stop and a "Samples" count.
 */
#include "MLD_SnoopingGroupForm.h"

#include "panel/PortUitFormUnit.h"
#include "snmp/tables/SnoopingWindowTables.h"

#include <QLineEdit>

using namespace MldGroup;

TMLD_SnoopingGroupForm::TMLD_SnoopingGroupForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("MLD_SnoopingGroupForm"));
    setWindowTitle(QStringLiteral("MLD Snooping Group  Information"));
    // Three index columns, read asynchronously.
    OpenTable(MldGroupVars, 3, Mode::Async);
    VIDEdit = Edit(VlanId, "VIDEdit", QStringLiteral("%i"));
    SetCaption(VIDEdit, QStringLiteral("VID"));
    edtIPAddress = Edit(GroupAddress, "edtIPAddress", QStringLiteral("%s{l32}"));
    edtMAC = Edit(SourceAddress, "edtMAC", QStringLiteral("%s"));
    for (QLineEdit* edit : {VIDEdit, edtIPAddress, edtMAC})
        edit->setReadOnly(true);
    // The source edit takes the group address edit's minimum width so both line up.
    edtMAC->setMinimumWidth(edtIPAddress->minimumWidth());
    PageControl1 = PortPages("PageControl1", {{QStringLiteral("Include Port"), AddPortPanel(IncludePorts, "IncludePortPanel", true)},
                                              {QStringLiteral("Exclude Port"), AddPortPanel(ExcludePorts, "ExcludePortPanel", true)}});
    // Learned by the switch: never ticked here.
    for (TPortUitForm* learned : PortGrids())
        learned->parentWidget()->setEnabled(false);
    MakeButton(Role::Refresh, "btnRefresh");
    MakeButton(Role::Stop, "btnStop");
    // The row count is shown under the caption "Samples".
    SetCountName("StaticText1", QStringLiteral("Samples"));
    LayOut(1);
}
