/*
 * Builds the TLV check-box dialog. Each name in the set gets a shown box, and each hidden label a
 * box kept only in the list. On every show, the boxes are re-ticked from the target edit. Set
 * Checked writes the ticked, shown names into the edit, unticks every box and accepts the dialog.
 */
#include "LLDPPortConfigurationForm.h"

#include "snmp/SessionDefaults.h"
#include "windows/FormLayout.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// "System Name" gives "cbSystemName".
QString BoxName(const QString& label)
{
    // Prefixing "cb" and removing every space gives the object name, e.g. "Max Frame Size" becomes
    // "cbMaxFrameSize".
    QString name = QStringLiteral("cb") + label;
    name.remove(QLatin1Char(' '));
    return name;
}

} // namespace

TLLDPPortConfigurationForm::TLLDPPortConfigurationForm(QWidget* owner, QLineEdit* target)
    : TLLDPPortConfigurationForm(owner, target, LldpBits::BasicTlvs, {})
{
    setObjectName(QStringLiteral("LLDPPortConfigurationForm"));
}

TLLDPPortConfigurationForm::TLLDPPortConfigurationForm(QWidget* owner, QLineEdit* target, LldpBits::Names names,
                                                       const QStringList& hidden)
    : QDialog(owner), m_target(target)
{
    auto* boxes = new QVBoxLayout;
    // Every box goes into m_boxes, but only shown ones enter the layout. Hidden boxes are appended
    // after all named ones, so the list order is names first, then hidden.
    const auto add = [&](const QString& label, bool shown) {
        auto* box = new QCheckBox(label, this);
        box->setObjectName(BoxName(label));
        // Explicitly hidden here, so isHidden() stays true for these boxes when the dialog is
        // shown.
        box->setVisible(shown);
        m_boxes.append(box);
        if (shown)
            boxes->addWidget(box);
    };
    for (const LldpBits::Name& name : names)
        add(QLatin1String(name.text), true);
    for (const QString& label : hidden)
        add(label, false);
    SetCheckedButton = new QPushButton(QStringLiteral("Set Checked"), this);
    SetCheckedButton->setObjectName(QStringLiteral("SetCheckedButton"));
    // Keeps the button from becoming the default button when it gets focus.
    SetCheckedButton->setAutoDefault(false);
    connect(SetCheckedButton, &QPushButton::clicked, this, &TLLDPPortConfigurationForm::SetCheckedClick);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(boxes, 1);
    layout->addSpacing(12);
    layout->addLayout(FormLayout::ButtonColumn({SetCheckedButton}));
    setSizeGripEnabled(false);
}

void TLLDPPortConfigurationForm::showEvent(QShowEvent* event)
{
    // The title is set on each show, so it names the current device address.
    setWindowTitle(QStringLiteral("Port Configuration Table Setting: ") + SessionDefaults.Device.Address);
    // The caption is longer than the boxes are wide; room for it and the frame's buttons.
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 96);
    // Each box follows the edit, so a box left ticked by a dialog closed without
    // "Set Checked" does not come back.
    const QString text = m_target->text();
    for (QCheckBox* box : m_boxes)
        box->setChecked(!box->isHidden() && text.contains(box->text()));
    QDialog::showEvent(event);
}

void TLLDPPortConfigurationForm::SetCheckedClick()
{
    QStringList ticked;
    // Hidden boxes are skipped even if ticked, and every box is unticked, ready for the next show.
    for (QCheckBox* box : m_boxes) {
        if (box->isChecked() && !box->isHidden())
            ticked << box->text();
        box->setChecked(false);
    }
    // Ticking "A" and "B" gives " A,B"; ticking nothing leaves a single blank.
    m_target->setText(QLatin1Char(' ') + ticked.join(QLatin1Char(',')));
    accept();
}
