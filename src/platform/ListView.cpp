#include "ListView.h"

#include "Application.h"

#include <QHeaderView>

ListView::ListView(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setColumnCount(0);
    header()->setStretchLastSection(false);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &ListView::SelectionChanged);
}

void ListView::AddColumn(const QString& caption, int width)
{
    const int column = columnCount();
    setColumnCount(column + 1);
    QTreeWidgetItem* h = headerItem();
    h->setText(column, caption);
    m_widths.append(width);
    if (width == 0)
        setColumnHidden(column, true);
    else if (width > 0)
        setColumnWidth(column, width);
    else
        resizeColumnToContents(column);
}

void ListView::ClearColumns()
{
    clear();
    setColumnCount(0);
    m_widths.clear();
    m_lastSelected = -1;
}

QString ListView::ColumnCaption(int column) const
{
    return headerItem()->text(column);
}

int ListView::AddItem(const QStringList& texts)
{
    auto item = new QTreeWidgetItem(texts);
    addTopLevelItem(item);
    return topLevelItemCount() - 1;
}

void ListView::ClearItems()
{
    clear();
    m_lastSelected = -1;
}

QString ListView::Caption(int row) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(0) : QString();
}

QString ListView::SubItem(int row, int k) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(k + 1) : QString();
}

QStringList ListView::RowTexts(int row) const
{
    QStringList texts;
    if (const QTreeWidgetItem* item = topLevelItem(row)) {
        for (int c = 0; c < columnCount(); ++c)
            texts.append(item->text(c));
    }
    return texts;
}

int ListView::Selected() const
{
    const QList<QTreeWidgetItem*> items = selectedItems();
    return items.isEmpty() ? -1 : indexOfTopLevelItem(items.first());
}

void ListView::SetSelected(int row)
{
    if (QTreeWidgetItem* item = topLevelItem(row)) {
        setCurrentItem(item);
        item->setSelected(true);
    } else {
        clearSelection();
    }
}

void ListView::FitAutoColumns()
{
    for (int c = 0; c < m_widths.size(); ++c) {
        if (m_widths[c] < 0)
            resizeColumnToContents(c);
    }
}

void ListView::SelectionChanged()
{
    const int now = Selected();
    const int before = m_lastSelected;
    m_lastSelected = now;
    if (!m_onSelect)
        return;
    SelectHandler handler = m_onSelect;
    RunGuarded([&] {
        if (before >= 0 && before != now && before < ItemCount())
            handler(this, before, false);
        if (now >= 0)
            handler(this, now, true);
    });
}
