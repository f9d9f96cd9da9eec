/*
 * Shows each port's pause mode in an asynchronous table that can be stopped, and the selected
 * port's pause frames in and out from a counter binding. Set writes the selected row's Admin Mode.
 * The panel reset disables Set. Selecting a ready row or finishing a table read enables it again.
 * Set refuses with notReadyMessage while data is incomplete or a request is running.
 */
#include "Dot3PauseForm.h"

#include "binding/KvSNMPRequest2Edits.h"
#include "platform/Dialogs.h"
#include "snmp/KvSNMPVarList.h"
#include "snmp/tables/EtherLikeControlTables.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Dot3Pause;

Tdot3PauseForm::Tdot3PauseForm(QWidget* owner) : PortCounterForm(owner)
{
    setObjectName(QStringLiteral("dot3PauseForm"));
    setWindowTitle(QStringLiteral("dot3PauseForm"));
    OpenTable(Dot3PauseVars, 1, Mode::AsyncReady, ListKind::Table);
    // The port index stays bound but hidden, so it names the row without being shown.
    edtIndex = Edit(Index, "edtIndex", QStringLiteral("%i"));
    HideField(edtIndex);
    cbxAdminMode = Selector(AdminMode, "cbxAdminMode");
    OpenCounters(Dot3PauseCounterVars, {QStringLiteral("In Pause Frame"), QStringLiteral("Out Pause Frame")}, 130);

    MakeButton(Role::Refresh, "btnGet");
    // Set is the Edit role button, so pressing it runs EditClick.
    btnSet = MakeButton(Role::Edit, "btnSet", QStringLiteral("Set"));
    MakeButton(Role::Stop, "btnStop");
    MakeButton(Role::Close, "btnClose");
    notReadyMessage = QStringLiteral("Get data not complete");
    auto* strip = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Admin Mode"), this);
    label->setBuddy(cbxAdminMode);
    strip->addWidget(label);
    strip->addWidget(cbxAdminMode);
    strip->addStretch(1);
    // The list is wide enough for an index and two of the longest mode texts.
    ListView1->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Index enabledXmitAndRcv enabledXmitAndRcv")) + 60);
    LayOutCounters(strip);
}

void Tdot3PauseForm::ResetFields()
{
    // A reset leaves no mode selected and Set disabled until a row or a table read enables it
    // again.
    cbxAdminMode->setCurrentIndex(-1);
    btnSet->setEnabled(false);
}

void Tdot3PauseForm::RowStateChanged(bool selected)
{
    PortCounterForm::RowStateChanged(selected);
    // An empty counter read has reset the panel; the port stays selected.
    if (selected && RowSelected() && ready())
        btnSet->setEnabled(true);
}

void Tdot3PauseForm::ReadEnded(KvSNMPRequest2Edits& binding, const KvSNMPError& record)
{
    PortCounterForm::ReadEnded(binding, record);
    // Set is enabled only after a read of the port table, not after a counter read.
    if (&binding == Binding() && !btnSet->isEnabled())
        btnSet->setEnabled(true);
}

void Tdot3PauseForm::EditClick()
{
    if (!Binding() || !RowSelected())
        return;
    // A read that is incomplete or still running blocks the write; the user sees notReadyMessage
    // instead.
    if (!ready() || Binding()->busy()) {
        ShowMessage(notReadyMessage, this);
        return;
    }
    // Operate Mode is read-only: the request carries the selected port's Admin Mode alone.
    WriteRow({});
}
