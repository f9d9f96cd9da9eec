/*
 * The port-mirror window: one synchronous binding over PortMirrorVars, ingress and egress port
 * grids, the target port edit and a status check box. The layout nests both grids in a "Source
 * Port" group beside the target fields and a button column. Set writes three times in a fixed
 * order and refreshes only if all succeed.
 */
#include "PortMirrorForm.h"

#include "binding/KvSNMPRequest2Edits.h"
#include "panel/PortUitFormUnit.h"
#include "snmp/SessionDefaults.h"
#include "snmp/tables/TrunkMirrorTables.h"
#include "windows/FormLayout.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace PortMirror;

namespace {

// Wraps a widget in a titled group box with a vertical layout; the caller takes ownership of the
// box.
QGroupBox* Group(const QString& title, QWidget* content)
{
    auto* group = new QGroupBox(title);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(content);
    return group;
}

} // namespace

TPortMirrorForm::TPortMirrorForm(QWidget* owner)
    : DedicatedForm(owner), UnitInformationMirrorList(StackPort::StandAloneUnit())
{
    setObjectName(QStringLiteral("PortMirrorForm"));
    setWindowTitle(QStringLiteral("Port Mirror Table:") + SessionDefaults.Device.Address);
    KvSNMPRequest2Edits* binding = AddBinding(PortMirrorVars, 0, 0, Mode::Synchronous);
    // The grid's parent panel is what gets placed in the layout.
    QWidget* ingress = AddPortPanel(RxPortList, "IngressPanel")->parentWidget();
    QWidget* egress = AddPortPanel(TxPortList, "EgressPanel")->parentWidget();
    UnitEdit = FreeEdit("UnitEdit", QStringLiteral("Unit : "));
    // The unit is fixed at 1 and cannot be edited.
    UnitEdit->setText(QStringLiteral("1"));
    UnitEdit->setEnabled(false);
    PortEdit = Edit(TargetPort, "PortEdit", QStringLiteral("%i"));
    SetCaption(PortEdit, QStringLiteral("Port : "));
    CK_Status = CheckBox("CK_Status", QStringLiteral("Mirroring Status"));
    // The check box is bound for reads and writes, but its field is kept off the field panel
    // because the layout places it beside the panel.
    binding->BindControl(State, CK_Status);
    AddField({binding, State, CK_Status->text(), CK_Status}).onScreen = false;
    QPushButton* refresh = Button("BT_Refresh", QStringLiteral("Refresh"), [this] { BT_RefreshClick(); });
    QPushButton* set = Button("BT_Set", QStringLiteral("Set Member"), [this] { BT_SetClick(); });

    auto* sources = new QVBoxLayout;
    sources->addWidget(Group(QStringLiteral("Ingress Port"), ingress));
    sources->addWidget(Group(QStringLiteral("Egress Port"), egress));
    auto* source = new QGroupBox(QStringLiteral("Source Port"));
    source->setLayout(sources);
    auto* target = new QHBoxLayout;
    target->addLayout(FieldPanel(2));
    target->addSpacing(12);
    target->addWidget(CK_Status);
    target->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(source);
    left->addLayout(target);
    auto* client = new QHBoxLayout;
    client->addLayout(left, 1);
    client->addSpacing(8);
    client->addLayout(FormLayout::ButtonColumn({refresh, set}));
    SetClientLayout(client);
    adjustSize();
}

void TPortMirrorForm::BT_RefreshClick()
{
    Refresh();
}

void TPortMirrorForm::BT_SetClick()
{
    // Without a binding there is nothing to write.
    if (Bindings().empty())
        return;
    KvSNMPRequest2Edits& binding = *Bindings().front();
    // An empty compose sends every field; the next two send only one port list each.
    const std::function<void()> writes[] = {
        {},
        [this] { ExcludeAllBut({RxPortList}); },
        [this] { ExcludeAllBut({TxPortList}); },
    };
    // The first write the device refuses ends the change, its error in the status line.
    for (const auto& compose : writes) {
        if (!Write(binding, compose))
            return;
    }
    // Refresh runs only after all three writes succeed, so the window shows what the device
    // stored.
    Refresh();
}
