#pragma once

#include <QStringList>
#include <QTreeWidget>
#include <functional>

// A list view in report style: each row has a caption (column 0) and sub-items.
// Columns of width 0 are kept but not shown, as the bindings expect of them.
class ListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);

    // Width -1 fits the column to its header and contents.
    void AddColumn(const QString& caption, int width = -1);
    void ClearColumns();
    int ColumnCount() const { return columnCount(); }
    QString ColumnCaption(int column) const;

    int ItemCount() const { return topLevelItemCount(); }
    int AddItem(const QStringList& texts);
    void ClearItems();
    QString Caption(int row) const;
    // Sub-item k is column k + 1.
    QString SubItem(int row, int k) const;
    QStringList RowTexts(int row) const;
    // -1 when no row is selected.
    int Selected() const;
    void SetSelected(int row);
    // Fits every column of automatic width to its header and contents.
    void FitAutoColumns();

    // The selection handler (list view, row, selected): saved and replaced by bindings.
    using SelectHandler = std::function<void(ListView*, int row, bool selected)>;
    SelectHandler OnSelectItem() const { return m_onSelect; }
    void SetOnSelectItem(SelectHandler handler) { m_onSelect = std::move(handler); }

private:
    void SelectionChanged();

    SelectHandler m_onSelect;
    QList<int> m_widths;
    int m_lastSelected = -1;
};
