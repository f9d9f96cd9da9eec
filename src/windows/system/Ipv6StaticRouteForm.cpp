/*
 * Lists the IPv6 static routes and adds new ones through a shared dialog. The constructor opens
 * the table binding and creates the edit fields, then hands those same fields to the dialog, so
 * whatever is typed there is what the row write sends. "Add" and "Add Default" open the dialog in
 * mode 1 or mode 2. The dialog's Set writes one row and closes the dialog. Delete first checks
 * that a binding exists, that a row is selected and that no read is still running, and only then
 * uses the base deletion.
 */
#include "Ipv6StaticRouteForm.h"

#include "Ipv6StaticRouteEditForm.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "platform/Dialogs.h"
#include "snmp/SessionDefaults.h"
#include "snmp/tables/AddressRouteMemberTables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Ipv6StaticRoute;

TIpv6StaticRouteForm::TIpv6StaticRouteForm(QWidget* owner) : TableForm(owner)
{
    setObjectName(QStringLiteral("Ipv6StaticRouteForm"));
    setWindowTitle(QStringLiteral("IPv6 Static Route Table"));
    OpenTable(Ipv6StaticRouteVars, 4);
    dialog = new TIpv6StaticRouteEditForm(this);
    edtDst = Edit(Destination, "edtDst", QStringLiteral("%s{l32}"));
    edtPrefix = Edit(PrefixLength, "edtPrefix", QStringLiteral("%i{n0x128l3}"));
    edtInterface = Edit(InterfaceName, "edtInterface", QStringLiteral("%s{l12}"));
    edtNextHop = Edit(NextHop, "edtNextHop", QStringLiteral("%s{l32}"));
    edtMetric = Edit(Metric, "edtMetric", QStringLiteral("%i{n1x65535l5}"));
    edtProtocol = Edit(Protocol, "edtProtocol", QStringLiteral("%s"));
    cbxStatus = Selector(Status, "cbxStatus");
    // The status selector serves as the row's status column.
    SetRowStatus(cbxStatus);
    // The dialog gets the very widgets the binding writes from.
    dialog->SetFields({edtDst, edtPrefix, edtInterface, edtNextHop, edtMetric, edtProtocol, cbxStatus});
    // Set goes through Run rather than calling DialogSetClick directly.
    dialog->SetAction(QStringLiteral("Set"), [this] { Run([this] { DialogSetClick(); }); });

    MakeButton(Role::Refresh, "btnGet");
    ColumnButton("btnAdd", QStringLiteral("Add"), [this] { AddClick(); });
    ColumnButton("btnAddDefault", QStringLiteral("Add Default"), [this] { AddDefaultClick(); });
    MakeButton(Role::Delete, "btnDelete");
    MakeButton(Role::Close, "btnClose");
    ListView1->setMinimumWidth(fontMetrics().averageCharWidth() * 110);
    LayOut(1);
}

void TIpv6StaticRouteForm::ShowDialog(int mode, const QString& caption)
{
    // Without a binding, nothing is shown.
    if (!Binding())
        return;
    // The mode is set before exec so that the dialog's Activate and CheckAction, which both branch
    // on it, see the new value.
    dialog->mode = mode;
    // The title ends with the device address taken from the session defaults.
    dialog->setWindowTitle(caption + SessionDefaults.Device.Address);
    dialog->exec();
}

void TIpv6StaticRouteForm::AddClick()
{
    ShowDialog(1, QStringLiteral("IPv6 Static Route(Add): "));
}

void TIpv6StaticRouteForm::AddDefaultClick()
{
    ShowDialog(2, QStringLiteral("IPV6 Static Route(Add default): "));
}

void TIpv6StaticRouteForm::DialogSetClick()
{
    // A click while the list is read: the typed route stays in the dialog.
    if (Binding() && Binding()->busy()) {
        ShowMessage(QStringLiteral("Get data not complete"), dialog);
        return;
    }
    // Metric when given, and Status createAndGo, for Destination.Prefix.Interface.NextHop.
    WriteRow([this] {
        // An empty metric is excluded, so the request carries no metric variable at all.
        if (edtMetric->text().isEmpty())
            Exclude(Metric);
    });
    // The dialog closes only after the write has been issued.
    dialog->accept();
}

void TIpv6StaticRouteForm::DeleteClick()
{
    if (!Binding())
        return;
    // The checks run in this order: binding, then selection, then a read still in progress. Each
    // one reports and stops.
    if (!RowSelected()) {
        ShowMessage(QStringLiteral("Choose the item first."), this);
        return;
    }
    if (Binding()->busy()) {
        ShowMessage(QStringLiteral("Get data not complete"), this);
        return;
    }
    TableForm::DeleteClick();
}
