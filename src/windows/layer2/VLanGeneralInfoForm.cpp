/*
 * Builds a form of scalar values on one asynchronous binding, with a field column beside a Refresh
 * and Set column. SetBtnClick writes that binding and, when the write succeeds, reads it back, so
 * the labels show the values the device now holds.
 */
#include "VLanGeneralInfoForm.h"

#include "snmp/tables/VlanWindowTables.h"
#include "windows/FormLayout.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace VlanGeneral;

TVLanGeneralInfoForm::TVLanGeneralInfoForm(QWidget* owner) : DedicatedForm(owner)
{
    setObjectName(QStringLiteral("VLanGeneralInfoForm"));
    setWindowTitle(QStringLiteral("802.1Q Basic Configure"));
    AddBinding(VlanGeneralVars, 0, 0, Mode::Async);
    VlanVersionNumber = StaticText(VersionNumber, "VlanVersionNumber");
    // The qualified names pick the variable constants over the members of the same name.
    MaxVlanId = StaticText(VlanGeneral::MaxVlanId, "MaxVlanId");
    MaxSupportedVlans = StaticText(VlanGeneral::MaxSupportedVlans, "MaxSupportedVlans");
    CurrentNumOfVlans = StaticText(NumVlans, "CurrentNumOfVlans");
    SetCaption(CurrentNumOfVlans, QStringLiteral("Current Num Of VLANs"));
    GvrpStatus = Selector(VlanGeneral::GvrpStatus, "GvrpStatus");
    QPushButton* refresh = Button("RefreshBtn", QStringLiteral("Refresh"), [this] { Refresh(); });
    QPushButton* set = Button("SetBtn", QStringLiteral("Set"), [this] { SetBtnClick(); });
    auto* client = new QHBoxLayout;
    client->addLayout(FieldPanel(1), 1);
    client->addSpacing(8);
    client->addLayout(FormLayout::ButtonColumn({refresh, set}));
    SetClientLayout(client);
    adjustSize();
}

void TVLanGeneralInfoForm::SetBtnClick()
{
    // This guards the front() call below; with no binding, Set does nothing.
    if (Bindings().empty())
        return;
    KvSNMPRequest2Edits& binding = *Bindings().front();
    // The read-back runs only after a successful write, so a failed Set leaves what the user
    // entered.
    if (Write(binding, {}))
        Read(binding);
}
