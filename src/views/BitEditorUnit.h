#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;
class QLabel;
class QPushButton;

// The bit editor of a generated view's row: one check box per bit (the port bitmap's
// ports), numbered from 1, a given number per line. The row's binding binds the check
// boxes to its variable while the editor is open.
//
// Object names: BitEditorForm, "lblBit<n>" and "cbBit<n>" for bit n - 1, btnOK,
// btnCancel, btnCheckAll, btnClearChecks.
class TBitEditorForm : public QDialog {
    Q_OBJECT
public:
    // readOnly: the check boxes are disabled and only OK is shown.
    TBitEditorForm(QWidget* owner, const QString& caption, int bits, int columns, bool readOnly);

    const QList<QCheckBox*>& CheckBoxes() const { return m_boxes; }
    void CheckAll(bool checked);

    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnCheckAll = nullptr;
    QPushButton* btnClearChecks = nullptr;

    static constexpr int kMargin = 10;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QList<QCheckBox*> m_boxes;
    QList<QLabel*> m_labels;
};
