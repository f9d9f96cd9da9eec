/*
 * Builds the bit editor by placing every widget by hand rather than through a layout. The
 * constructor first measures a cell wide enough for the largest bit number and a line tall enough
 * for a label above a check box. It then lays out the bits in lines of the given column count,
 * places the buttons below the grid and fixes the dialog's size to hold both. CheckAll ticks or
 * clears only enabled boxes, so it changes nothing in a read-only editor. showEvent centres the
 * dialog on its owner's window each time it is shown.
 */
#include "BitEditorUnit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

TBitEditorForm::TBitEditorForm(QWidget* owner, const QString& caption, int bits, int columns, bool readOnly)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("BitEditorForm"));
    setWindowTitle(caption);
    // The clamps keep k / columns defined and the loops sane: zero or negative columns become 1,
    // and negative bits give no cells.
    columns = std::max(columns, 1);
    bits = std::max(bits, 0);

    // A cell is as wide as the widest number (at least the check box's 20 pixels).
    const int boxWidth = 20;
    const int labelHeight = fontMetrics().height();
    int cellWidth = boxWidth;
    for (int k = 0; k < bits; ++k)
        cellWidth = std::max(cellWidth, fontMetrics().horizontalAdvance(QString::number(k + 1)) + 4);
    cellWidth += 4;
    // A throwaway check box supplies the style's box height, since no real box exists yet when the
    // line height is computed.
    auto* probe = new QCheckBox(this);
    const int boxHeight = probe->sizeHint().height();
    delete probe;
    const int lineHeight = labelHeight + boxHeight + 6;

    for (int k = 0; k < bits; ++k) {
        const int line = k / columns;
        const int column = k % columns;
        const int left = kMargin + column * cellWidth;
        const int top = kMargin + line * lineHeight;
        auto* label = new QLabel(QString::number(k + 1), this);
        label->setObjectName(QStringLiteral("lblBit%1").arg(k + 1));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        label->setGeometry(left, top, cellWidth - 4, labelHeight);
        auto* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("cbBit%1").arg(k + 1));
        // Centres the 20-pixel box within the label's width (cellWidth - 4), 2 pixels in, just
        // under the label.
        box->setGeometry(left + (cellWidth - 4 - boxWidth) / 2 + 2, top + labelHeight + 2, boxWidth, boxHeight);
        box->setEnabled(!readOnly);
        m_labels << label;
        m_boxes << box;
    }
    // Rounds bits / columns up: 9 bits in 8 columns give 2 lines, and 0 bits give none, so the
    // buttons sit right under the top margin.
    const int lines = bits == 0 ? 0 : (bits - 1) / columns + 1;
    int top = kMargin + lines * lineHeight + 4;

    auto makeButton = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    btnOK = makeButton("btnOK", QStringLiteral("OK"));
    btnCancel = makeButton("btnCancel", QStringLiteral("Cancel"));
    btnCheckAll = makeButton("btnCheckAll", QStringLiteral("Check All"));
    btnClearChecks = makeButton("btnClearChecks", QStringLiteral("Clear Checks"));
    btnOK->setDefault(true);
    // Only the buttons listed here are sized and placed; in a read-only editor that is OK alone.
    QList<QPushButton*> buttons {btnOK};
    if (readOnly) {
        btnCancel->hide();
        btnCheckAll->hide();
        btnClearChecks->hide();
    } else {
        buttons << btnCancel << btnCheckAll << btnClearChecks;
    }
    int buttonWidth = 75;
    for (QPushButton* b : buttons)
        buttonWidth = std::max(buttonWidth, b->sizeHint().width());
    const int buttonHeight = btnOK->sizeHint().height();
    int left = kMargin;
    for (QPushButton* b : buttons) {
        b->setGeometry(left, top, buttonWidth, buttonHeight);
        left += buttonWidth + 6;
    }
    // Width is the wider of the grid (at most columns cells, fewer when bits < columns) and the
    // button row, plus the right margin.
    const int width = std::max(kMargin + std::min(bits, columns) * cellWidth, left - 6) + kMargin;
    setFixedSize(width, top + buttonHeight + kMargin);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnCheckAll, &QPushButton::clicked, this, [this] { CheckAll(true); });
    connect(btnClearChecks, &QPushButton::clicked, this, [this] { CheckAll(false); });
}

void TBitEditorForm::CheckAll(bool checked)
{
    for (QCheckBox* box : m_boxes) {
        if (box->isEnabled())
            box->setChecked(checked);
    }
}

void TBitEditorForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on its owner.
    if (QWidget* owner = parentWidget()) {
        const QRect area = owner->window()->frameGeometry();
        move(area.center() - rect().center());
    }
}
