#pragma once

#include "TableText.h"

#include <QStringList>
#include <QTreeWidget>
#include <functional>

class QAction;

// A list view in report style: each row has a caption (column 0) and sub-items.
// Columns of width 0 are kept but not shown, as the bindings expect of them.
//
// Every list offers "Copy" (Ctrl+C: the selected rows, or all rows when none is
// selected, as tab-separated text with a header line) and "Export CSV..." (Ctrl+Shift+S:
// all rows into a file) on its context menu. Both take what the user sees: the columns
// shown, in their order on screen, with their texts as shown; hidden columns hold values
// for the bindings and are left out.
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

    // Columns shown, in their order on screen; the captions and row texts of those.
    QList<int> ShownColumns() const;
    // The rows shown (selectedOnly: the selected ones), in their order on screen.
    TableText ShownTable(bool selectedOnly) const;

    // Puts the selected rows, or all rows when none is selected, on the clipboard.
    void CopyRows();
    // Writes all rows to the file as CSV, whole or not at all; false after a message
    // box naming the file and the reason when it could not.
    bool ExportCsv(const QString& fileName);
    // Asks for a file name and exports; false when cancelled or failed.
    bool ExportCsvAs();
    QAction* CopyAction() const { return m_copy; }
    QAction* ExportCsvAction() const { return m_export; }

    // The selection handler (list view, row, selected): saved and replaced by bindings.
    using SelectHandler = std::function<void(ListView*, int row, bool selected)>;
    SelectHandler OnSelectItem() const { return m_onSelect; }
    void SetOnSelectItem(SelectHandler handler) { m_onSelect = std::move(handler); }

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void SelectionChanged();
    QString SuggestedFileName() const;

    SelectHandler m_onSelect;
    QList<int> m_widths;
    int m_lastSelected = -1;
    QAction* m_copy = nullptr;
    QAction* m_export = nullptr;
};
