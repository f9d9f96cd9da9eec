#pragma once

#include <QList>
#include <QString>

class QBoxLayout;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

// Small helpers that lay the dedicated windows out in code. Sizes come from the widgets'
// own size hints, so no caption is ever cut with the default font.
namespace FormLayout {

// A sunken static text (a row count, a value shown read-only).
QLabel* NewStaticText(QWidget* parent, const char* name, const QString& text = QString());
// The characters a constraint format lets the user type: its l modifier, "%s{l32}" 32;
// otherwise the digits of its x bound, "%i{n0x65535}" 5; otherwise `fallback`. A compound
// format counts its pieces together.
int FormatLength(const QString& format, int fallback);
// Room for that many characters (at least 6, at most 34) of the edit's font.
void FitEditWidth(QLineEdit* edit, int characters);

// Caption and field pairs in `columns` columns of pairs, filled column by column; a caption
// may be a label or a check box, a field may be missing (the caption then spans the pair).
struct Pair {
    QWidget* caption = nullptr;
    QWidget* field = nullptr;
};
QGridLayout* PairGrid(const QList<Pair>& pairs, int columns);

// The button column: the buttons from the top, then a stretch and the widgets below.
QBoxLayout* ButtonColumn(const QList<QWidget*>& buttons, const QList<QWidget*>& below = {});

} // namespace FormLayout
