/*
 * Shared parts of the LLDP port-configuration windows. A subclass makes the port text and the TLV
 * edit through the helpers here, sets the dialog with SetTlvDialog, then calls Finish for buttons
 * and layout. A mouse press on the enabled TLV edit is caught by the event filter and, once
 * delivered, opens the dialog modally. ClearFields also empties the port text and unsets every
 * selector.
 */
#include "LldpTlvConfigForm.h"

#include "LLDPPortConfigurationForm.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

LldpTlvConfigForm::LldpTlvConfigForm(QWidget* owner) : LldpTableForm(owner) {}

QLabel* LldpTlvConfigForm::PortNumberText(int variable)
{
    PortText = StaticText(variable, "PortText");
    return PortText;
}

QLineEdit* LldpTlvConfigForm::TlvsField(int variable)
{
    // Format "%s{l256}" limits the text this edit takes.
    TLVsEdit = Edit(variable, "TLVsEdit", QStringLiteral("%s{l256}"));
    // Wide enough for all the names of a selection.
    TLVsEdit->setMinimumWidth(TLVsEdit->fontMetrics().horizontalAdvance(
                                  QStringLiteral(" Port Description,System Name,System Description,System Capabilities"))
                              + 16);
    // The window filters the edit's events so a click can open the dialog.
    TLVsEdit->installEventFilter(this);
    return TLVsEdit;
}

void LldpTlvConfigForm::Finish()
{
    MakeButton(Role::Refresh, "GetButton");
    MakeButton(Role::Edit, "EditButton");
    MakeButton(Role::Close, "CloseButton");
    LayOut(1);
}

bool LldpTlvConfigForm::eventFilter(QObject* watched, QEvent* event)
{
    // The dialog opens once the click has been delivered, not inside it.
    if (watched == TLVsEdit && event->type() == QEvent::MouseButtonPress && TLVsEdit->isEnabled())
        QTimer::singleShot(0, this, [this] { Run([this] { TLVsEditClick(); }); });
    return LldpTableForm::eventFilter(watched, event);
}

void LldpTlvConfigForm::TLVsEditClick()
{
    // Nothing opens while the window closes or before a dialog has been set.
    if (Closing() || !m_dialog)
        return;
    // Edit is enabled before the modal dialog, so the changed selection can be written after it
    // closes.
    RoleButton(Role::Edit)->setEnabled(true);
    m_dialog->exec();
}

void LldpTlvConfigForm::ClearFields()
{
    LldpTableForm::ClearFields();
    // PortText must exist, so a subclass has to call PortNumberText before this can run.
    PortText->clear();
    // Without a selected port the selectors show no port's settings either.
    for (const Field& field : Fields()) {
        if (auto* selector = qobject_cast<QComboBox*>(field.control))
            selector->setCurrentIndex(-1);
    }
}
