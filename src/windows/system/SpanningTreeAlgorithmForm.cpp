/*
 * Switches the device's spanning tree protocol through one selector bound to the first state
 * variable, while a second binding of the same group feeds a hidden label holding the state to
 * compare against. Refresh reads the selector's binding. Set writes "disabled" straight away, but
 * an enable is confirmed first, sent while a modal progress window runs, and waited on before the
 * closing read. Every path through Set that gets past the first closing check ends with that read.
 */
#include "SpanningTreeAlgorithmForm.h"

#include "ProgressForm.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "platform/Dialogs.h"
#include "snmp/tables/SpanningTreeTables.h"
#include "windows/FormLayout.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

TSpanningTreeAlgorithmForm::TSpanningTreeAlgorithmForm(QWidget* owner) : DedicatedForm(owner)
{
    setObjectName(QStringLiteral("SpanningTreeAlgorithmForm"));
    setWindowTitle(QStringLiteral("Spanning Tree Algorithm"));
    // Both bindings cover the same state group, but only this one feeds the selector and is read
    // or written by the buttons.
    m_selector = AddBinding(StpStateVars, ListKind::ScalarGroup, 0, Mode::Async);
    ComboBox1 = Selector(0, "ComboBox1", m_selector);
    SetCaption(ComboBox1, QStringLiteral("Spanning Tree Algorithm"));
    KvSNMPRequest2Edits* state = AddBinding(StpStateVars, ListKind::ScalarGroup, 0, Mode::Async);
    lbSTPState = new QLabel(this);
    lbSTPState->setObjectName(QStringLiteral("lbSTPState"));
    lbSTPState->hide();
    state->BindControl(0, lbSTPState);

    QPushButton* get = Button("GetButton", QStringLiteral("Refresh"), [this] { GetButtonClick(); });
    QPushButton* set = Button("SetButton", QStringLiteral("Set"), [this] { SetButtonClick(); });
    auto* client = new QHBoxLayout;
    client->addLayout(FieldPanel(1), 1);
    client->addSpacing(8);
    client->addLayout(FormLayout::ButtonColumn({get, set}));
    SetClientLayout(client);
    resize(std::max(361, sizeHint().width()), std::max(115, sizeHint().height()));
}

void TSpanningTreeAlgorithmForm::GetButtonClick()
{
    if (!Closing())
        Read(*m_selector);
}

void TSpanningTreeAlgorithmForm::SetButtonClick()
{
    if (Closing())
        return;
    const QString state = ComboBox1->currentText();
    if (state == QLatin1String("disabled")) {
        Write(*m_selector, {});
    } else {
        // A choice other than "disabled" that equals the label's text is dropped with no dialog
        // and no read.
        if (state == lbSTPState->text())
            return;
        if (MessageDlg(this, QStringLiteral("To enable STP may take a long time. Do you want to go on?"),
                       DialogKind::Confirmation, DialogButtons::OkCancel)
            == DialogButton::Ok) {
            TProgressForm progress(this);
            progress.setWindowTitle(QStringLiteral("Enable STP Progress"));
            progress.LB_Prompt->setText(QStringLiteral("Enable STP is doing..."));
            // The device answers while the progress window is up.
            m_selector->request.Active = true;
            m_selector->WriteVariables(false, true);
            progress.exec();
            // Closed early, the window still reads what the device answered.
            WaitWhile([this] { return !Closing() && m_selector->busy(); }, 10000);
        }
    }
    // Also reached when the confirmation is declined, so Cancel still refreshes the selector from
    // the device.
    if (!Closing())
        Read(*m_selector);
}
