/*
 * A list delegate that maps each cell's display text to a readable form through the caller's
 * column function. The form always feeds the tooltip, and feeds painting and shownText only while
 * ReadableValuesShown is on. Readable is the single source for all three uses: an empty result
 * leaves the cell with its own text and the list's own tooltip.
 */
#include "ReadableCells.h"

#include "platform/ListView.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

ReadableCells::ReadableCells(ListView* list, ColumnForm formOf)
    : QStyledItemDelegate(list), m_list(list), m_formOf(std::move(formOf))
{
}

QString ReadableCells::Readable(const QModelIndex& index) const
{
    // An invalid index or no column function gives no form, so every caller falls back to the
    // plain text.
    if (!index.isValid() || !m_formOf)
        return QString();
    const ReadableForm form = m_formOf(index.column());
    return form == ReadableForm::None ? QString() : ReadableText(form, index.data(Qt::DisplayRole).toString());
}

QString ReadableCells::ToolTip(const QModelIndex& index) const
{
    const QString readable = Readable(index);
    const QString hint = m_list->toolTip();
    if (readable.isEmpty())
        return hint;
    return hint.isEmpty() ? readable : readable + QStringLiteral("\n\n") + hint;
}

QString ReadableCells::shownText(const QModelIndex& index, const QString& text) const
{
    if (!ReadableValuesShown())
        return text;
    const QString readable = Readable(index);
    return readable.isEmpty() ? text : readable;
}

bool ReadableCells::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                              const QModelIndex& index)
{
    // Only tooltip events on cells that have a readable form are handled here. Other help events
    // and plain cells go to the base behaviour.
    if (event->type() == QEvent::ToolTip && !Readable(index).isEmpty()) {
        QToolTip::showText(event->globalPos(), ToolTip(index), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

void ReadableCells::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    // The base fills option->text from the model, and only that painted text is replaced. The
    // model keeps its hex text.
    QStyledItemDelegate::initStyleOption(option, index);
    if (!ReadableValuesShown())
        return;
    const QString readable = Readable(index);
    if (!readable.isEmpty())
        option->text = readable;
}

ReadableCells* AttachReadableCells(ListView* list, ReadableCells::ColumnForm formOf)
{
    // A delegate of the list's own (not the default one, not ours) is left in place.
    QAbstractItemDelegate* previous = list->itemDelegate();
    // Only a ReadableCells or an exact QStyledItemDelegate (a subclass does not count) is
    // replaced.
    if (previous && !qobject_cast<ReadableCells*>(previous)
        && previous->metaObject() != &QStyledItemDelegate::staticMetaObject)
        return nullptr;
    auto* cells = new ReadableCells(list, std::move(formOf));
    list->setItemDelegate(cells);
    // The view does not delete a replaced delegate, so one parented to the list is freed later.
    if (previous && previous->parent() == list)
        previous->deleteLater();
    return cells;
}

void FollowReadableForm(QLineEdit* edit, ReadableForm form)
{
    if (form == ReadableForm::None)
        return;
    // The tooltip is set only when the text changes, so text already in the edit gets a tooltip
    // only after its next change.
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [edit, form](const QString& text) { edit->setToolTip(ReadableText(form, text)); });
}
