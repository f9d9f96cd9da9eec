#pragma once

#include "values/ReadableValues.h"

#include <QStyledItemDelegate>
#include <functional>

class ListView;
class QLineEdit;

// Shows the readable form of the cells of a list whose column holds a port bitmap, an
// IPv4 or a MAC address (ReadableFormOf): always in the cell's tooltip, and in the cell
// itself and in what the list copies and exports while the user's "Readable values"
// switch is on. The cells keep their hex text: what a row gives back to its variables,
// and so what is written, does not change.
class ReadableCells : public QStyledItemDelegate {
    Q_OBJECT
public:
    using ColumnForm = std::function<ReadableForm(int column)>;

    ReadableCells(ListView* list, ColumnForm formOf);

    // The readable form of a cell, empty when it has none.
    QString Readable(const QModelIndex& index) const;
    // The tooltip of a cell: its readable form, then the list's own hint.
    QString ToolTip(const QModelIndex& index) const;
    // What Copy and Export take for the cell (the list asks by name): the readable form
    // while the switch is on, the text otherwise.
    Q_INVOKABLE QString shownText(const QModelIndex& index, const QString& text) const;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    ListView* m_list;
    ColumnForm m_formOf;
};

// Gives the list the readable forms of its columns (replacing an earlier one); null,
// leaving the list as it is, when the list has a delegate of its own.
ReadableCells* AttachReadableCells(ListView* list, ReadableCells::ColumnForm formOf);
// The edit's tooltip follows its text with the readable form.
void FollowReadableForm(QLineEdit* edit, ReadableForm form);
