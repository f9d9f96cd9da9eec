/*
 * Builds the pieces the dedicated windows share: sunken static texts, edit widths derived from a
 * constraint format, a caption and field grid filled column by column, and a button column. The
 * functions keep no state. Each layout they make is returned unparented for the caller to install.
 */
#include "FormLayout.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>

namespace FormLayout {

QLabel* NewStaticText(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    // The label is made wide enough for five digits plus a frame allowance, even while its text is
    // empty.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 8);
    return label;
}

int FormatLength(const QString& format, int fallback)
{
    // Each %letter piece may carry a braced modifier block, captured as group 1; a piece without
    // braces falls to the fallback. An x bound counts its characters, a minus sign included. For
    // example, "%s{l4}-%i{x255}" gives 4 + 3 = 7.
    static const QRegularExpression piece(QStringLiteral("%[a-z](?:\\{([^}]*)\\})?"));
    static const QRegularExpression lengthModifier(QStringLiteral("l(\\d+)"));
    static const QRegularExpression upperBound(QStringLiteral("x(-?\\d+)"));
    int total = 0;
    int pieces = 0;
    for (auto it = piece.globalMatch(format); it.hasNext();) {
        const QString modifiers = it.next().captured(1);
        ++pieces;
        if (const auto l = lengthModifier.match(modifiers); l.hasMatch())
            total += l.captured(1).toInt();
        else if (const auto x = upperBound.match(modifiers); x.hasMatch())
            total += int(x.captured(1).size());
        else
            total += fallback;
    }
    // A format with no piece at all, such as plain text, yields the fallback itself.
    return pieces ? total : fallback;
}

void FitEditWidth(QLineEdit* edit, int characters)
{
    // For 20 characters, the width of 20 zeros is compared with that of 12 capital W's. The wider
    // wins, and 12 pixels are added for the frame.
    const int shown = std::clamp(characters, 6, 34);
    const QFontMetrics metrics(edit->font());
    // Digits and capitals are the widest texts these fields hold.
    const int text = std::max(metrics.horizontalAdvance(QString(shown, QLatin1Char('0'))),
                              metrics.horizontalAdvance(QString(std::min(shown, 12), QLatin1Char('W'))));
    edit->setMinimumWidth(text + 12);
}

QGridLayout* PairGrid(const QList<Pair>& pairs, int columns)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    columns = std::max(columns, 1);
    // Pairs fill column by column: 7 pairs in 2 columns give 4 rows, and pair 5 lands in row 1 at
    // grid column 3. Each pair uses three grid columns: caption, field and gap.
    const int rows = int((pairs.size() + columns - 1) / columns);
    for (int k = 0; k < pairs.size(); ++k) {
        const int row = k % std::max(rows, 1);
        const int column = (k / std::max(rows, 1)) * 3;
        const Pair& p = pairs[k];
        if (p.caption && p.field) {
            grid->addWidget(p.caption, row, column);
            grid->addWidget(p.field, row, column + 1);
        } else if (p.caption) {
            grid->addWidget(p.caption, row, column, 1, 2);
        } else if (p.field) {
            // A field without a caption still goes in the field column, so it lines up with the
            // other fields.
            grid->addWidget(p.field, row, column + 1);
        }
    }
    // A gap between the pairs; the fields take the width that is left.
    for (int c = 0; c < columns; ++c) {
        grid->setColumnStretch(c * 3 + 1, 1);
        if (c + 1 < columns)
            grid->setColumnMinimumWidth(c * 3 + 2, 12);
    }
    // A stretch row below the last pair keeps the rows packed at the top.
    grid->setRowStretch(rows, 1);
    return grid;
}

QBoxLayout* ButtonColumn(const QList<QWidget*>& buttons, const QList<QWidget*>& below)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    for (QWidget* b : buttons)
        column->addWidget(b);
    column->addStretch(1);
    for (QWidget* w : below)
        column->addWidget(w);
    return column;
}

} // namespace FormLayout
