/*
 * Keeps the item texts in a list and rebuilds one radio button per item whenever the items or the
 * column count change. Each button's id in the exclusive group is its item index, so checkedId
 * gives the index or -1, and button clicks come out as clicked(index).
 */
#include "RadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

RadioGroup::RadioGroup(QWidget* parent)
    : QGroupBox(parent), m_group(new QButtonGroup(this)), m_layout(new QGridLayout(this))
{
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
}

void RadioGroup::SetItems(const QStringList& items)
{
    m_items = items;
    Relayout();
}

void RadioGroup::AddItem(const QString& item)
{
    m_items.append(item);
    Relayout();
}

void RadioGroup::ClearItems()
{
    m_items.clear();
    Relayout();
}

QStringList RadioGroup::Items() const
{
    return m_items;
}

int RadioGroup::Count() const
{
    return int(m_items.size());
}

int RadioGroup::ItemIndex() const
{
    return m_group->checkedId();
}

void RadioGroup::SetItemIndex(int index)
{
    // An index with no button (out of range, or -1) clears the selection instead.
    if (QAbstractButton* b = m_group->button(index)) {
        b->setChecked(true);
        return;
    }
    // No selection: an exclusive group only lets go when made non-exclusive briefly.
    if (QAbstractButton* checked = m_group->checkedButton()) {
        m_group->setExclusive(false);
        checked->setChecked(false);
        m_group->setExclusive(true);
    }
}

QString RadioGroup::ItemText(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items[index] : QString();
}

void RadioGroup::SetColumns(int columns)
{
    m_columns = columns > 0 ? columns : 1;
    Relayout();
}

void RadioGroup::Relayout()
{
    for (QAbstractButton* b : m_group->buttons()) {
        // Old buttons are deleted, so every rebuild loses the selection.
        m_group->removeButton(b);
        delete b;
    }
    // Items fill column by column: 5 items in 2 columns give rows = 3, so items 0-2 go down column
    // 0 and items 3-4 down column 1.
    const int rows = (int(m_items.size()) + m_columns - 1) / m_columns;
    for (int i = 0; i < m_items.size(); ++i) {
        auto button = new QRadioButton(m_items[i], this);
        m_group->addButton(button, i);
        m_layout->addWidget(button, rows ? i % rows : 0, rows ? i / rows : 0);
    }
}
