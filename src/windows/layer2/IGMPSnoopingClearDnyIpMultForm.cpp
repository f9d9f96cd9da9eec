/*
 * Builds a one-binding, synchronous form: VLAN ID, multicast address and action fields beside a
 * Set button. Set checks the two text fields and, only if all checks pass, writes the bound values
 * in one request.
 */
#include "IGMPSnoopingClearDnyIpMultForm.h"

#include "snmp/tables/SnoopingWindowTables.h"
#include "windows/FormLayout.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace ClearDynamicMulticast;

TIGMPSnoopingClearDnyIpMultForm::TIGMPSnoopingClearDnyIpMultForm(QWidget* owner) : DedicatedForm(owner)
{
    setObjectName(QStringLiteral("IGMPSnoopingClearDnyIpMultForm"));
    setWindowTitle(QStringLiteral("IGMPSnoopingClearDnyIpMultForm"));
    AddBinding(IgmpClearDynamicMulticastVars, 0, 0, Mode::Synchronous);
    edtVID = Edit(VlanId, "edtVID", QStringLiteral("%i{n0x4094l4}"));
    edtIPAddr = Edit(Ip, "edtIPAddr", QStringLiteral("%s{l16}"));
    SetCaption(edtIPAddr, QStringLiteral("Multicast IP Address"));
    cbMultAction = Selector(Action, "cbMultAction");
    SetCaption(cbMultAction, QStringLiteral("Multicast Action"));
    // The button calls SetClick directly, so the checks below run on every click.
    QPushButton* set = Button("btnSet", QStringLiteral("Set"), [this] { SetClick(); });
    auto* client = new QHBoxLayout;
    // The field panel takes the spare width, and the button column stays at its own size on the
    // right.
    client->addLayout(FieldPanel(1), 1);
    client->addSpacing(8);
    client->addLayout(FormLayout::ButtonColumn({set}));
    SetClientLayout(client);
    adjustSize();
}

void TIGMPSnoopingClearDnyIpMultForm::SetClick()
{
    // The checks run in order and stop at the first that fails, so the address is tested for
    // emptiness before its IP form. With no binding, nothing is checked or sent.
    if (Bindings().empty() || !CheckNotEmpty(edtVID, QStringLiteral("VLAN ID can't be empty."))
        || !CheckNotEmpty(edtIPAddr, QStringLiteral("Multicast IP Address can't be empty."))
        || !CheckIPAddressText(edtIPAddr, QStringLiteral("Please input a valid IP")))
        return;
    Write(*Bindings().front(), {});
}
