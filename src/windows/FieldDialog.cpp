/*
 * Builds a dialog around controls that a form already made and bound. The constructor makes the
 * action button. SetFields moves the given controls into a captioned one-column grid above the
 * buttons. A click runs the subclass's CheckAction and then the write handed over by SetAction,
 * and every show calls Activate.
 */
#include "FieldDialog.h"

#include "DedicatedForm.h"
#include "FormLayout.h"
#include "platform/Dialogs.h"
#include "platform/StatusHold.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

FieldDialog::FieldDialog(DedicatedForm* form, const char* name) : QDialog(form), m_form(form)
{
    setObjectName(QLatin1String(name));
    m_action = new QPushButton(this);
    m_action->setObjectName(QStringLiteral("btnSet"));
    m_action->setAutoDefault(false);
    // The pressed hook only reports the user action here, and the click calls ActionClick directly
    // rather than through Run.
    connect(m_action, &QPushButton::pressed, this, [] { StatusHold::UserAction(); });
    connect(m_action, &QPushButton::clicked, this, [this] { ActionClick(); });
}

void FieldDialog::SetFields(const QList<QWidget*>& controls)
{
    QList<FormLayout::Pair> pairs;
    for (QWidget* control : controls) {
        const DedicatedForm::Field* field = m_form->FieldOf(control);
        // An off-screen field still becomes the dialog's child, so findChild reaches it, but it
        // gets no row. A control without a field gets an empty caption.
        if (field && !field->onScreen) {
            control->setParent(this);
            control->hide();
            continue;
        }
        auto* caption = new QLabel(field ? field->caption : QString(), this);
        caption->setBuddy(control);
        pairs.append({caption, control});
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_action);
    // The close button is placed only if AddCloseButton ran before this call.
    if (m_close)
        buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(FormLayout::PairGrid(pairs, 1));
    layout->addLayout(buttons);
}

QPushButton* FieldDialog::AddCloseButton(const char* name, const QString& caption)
{
    // A second call returns the existing button and ignores the new name and caption.
    if (!m_close) {
        m_close = new QPushButton(caption, this);
        m_close->setObjectName(QLatin1String(name));
        m_close->setAutoDefault(false);
        connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    }
    return m_close;
}

void FieldDialog::SetAction(const QString& caption, std::function<void()> write)
{
    m_action->setText(caption);
    m_write = std::move(write);
}

void FieldDialog::ActionClick()
{
    // With no write set, the checks still run but nothing is sent.
    if (CheckAction() && m_write)
        m_write();
}

bool FieldDialog::Refuse(QWidget* field, const QString& message)
{
    ShowMessage(message, this);
    if (field && field->isEnabled())
        field->setFocus();
    return false;
}

void FieldDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Activate();
}
