#pragma once

#include <QFrame>
#include <QSize>
#include <QString>

class KvSNMPRequest2Edits;
class ListView;
class QTreeWidgetItem;
class TCtrlBtnPanel;

// The table of a list view: the binding's list view (object name "ListView1") with the
// row-status settings of its Add and Delete actions.
class TListViewPanel : public QFrame {
    Q_OBJECT
public:
    TListViewPanel(QWidget* parent, KvSNMPRequest2Edits* binding);

    // Which buttons a table view shows.
    virtual void ArrangeCtrlBtn(TCtrlBtnPanel* panel);

    ListView* listView() const { return m_listView; }

    // The row-status variable and value of Add and Delete; -1 and a null text: none.
    int addStatusRow = -1;
    QString addStatusValue;
    int deleteStatusRow = -1;
    QString deleteStatusValue;
    bool HasAddStatus() const { return addStatusRow >= 0 && !addStatusValue.isNull(); }
    bool HasDeleteStatus() const { return deleteStatusRow >= 0 && !deleteStatusValue.isNull(); }

    // The shown columns' widths, the borders and the scroll bar, at most 800 wide (the
    // list scrolls beyond); 350 high.
    QSize PanelSize() const;

    // The hint of a row: per shown column the caption padded to the longest caption, two
    // blanks and the row's value.
    QString RowHint(int row) const;

private:
    void ItemEntered(QTreeWidgetItem* item);

    ListView* m_listView = nullptr;
};
