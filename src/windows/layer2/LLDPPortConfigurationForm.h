#pragma once

#include "LldpBitStrings.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QLineEdit;
class QPushButton;

// The TLV selection of an LLDP port: one check box per TLV, ticked on activation when its
// name occurs in the window's TLV edit; "Set Checked" writes the ticked names into that
// edit (a blank, then the names joined by commas), unticks every box and closes. Nothing
// is sent: the window's Edit does that.
class TLLDPPortConfigurationForm : public QDialog {
    Q_OBJECT
public:
    TLLDPPortConfigurationForm(QWidget* owner, QLineEdit* target);

    // The TLV check boxes, in the order of the bits (hidden ones included).
    QList<QCheckBox*> CheckBoxes() const { return m_boxes; }
    QPushButton* SetCheckedButton = nullptr;

    void SetCheckedClick();

protected:
    // Boxes for `names`, and for `hidden` names boxes that exist but are never shown.
    TLLDPPortConfigurationForm(QWidget* owner, QLineEdit* target, LldpBits::Names names, const QStringList& hidden);

    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* m_target;
    QList<QCheckBox*> m_boxes;
};
