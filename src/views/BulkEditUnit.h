#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>

class QLabel;
class QProgressBar;
class QPushButton;
class TSNMPListViewPanel;

// The progress of a bulk edit: which row is being written, how many are done, and Stop,
// which ends the run after the row under way.
class TBulkEditProgress : public QDialog {
    Q_OBJECT
public:
    TBulkEditProgress(QWidget* parent, const QString& caption, int rows);

    // The row about to be written, after `done` rows.
    void ShowRow(int done, const QString& rowName);
    void RowDone(int done);
    bool Stopped() const { return m_stopped; }

    QLabel* lblRow() const { return m_label; }
    QProgressBar* pbRows() const { return m_bar; }
    QPushButton* btnStop() const { return m_stop; }

Q_SIGNALS:
    // A row has been written: done rows so far.
    void rowWritten(int done);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void Stop();

    QLabel* m_label = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_stop = nullptr;
    bool m_stopped = false;
};

// Edit on several selected rows of a table view: the edit dialog opens once, showing the
// first of them; the rows whose check box the user ticks are then written to every
// selected row, one row after the other, each with its own keys. The first row the device
// refuses ends the run; the status line names it and keeps the device's message. At the
// end the table is read again and the same rows (by their keys) are selected.
class TBulkEditRun {
public:
    explicit TBulkEditRun(TSNMPListViewPanel& panel);
    ~TBulkEditRun();

    // Whether the panel's rows can be edited together: a writable column besides the keys
    // and the Edit button shown.
    static bool Applies(const TSNMPListViewPanel& panel);
    // The selected rows, in list order.
    static QList<int> SelectedRows(const TSNMPListViewPanel& panel);

    void Run();

    // The edit dialog's Set: takes the ticked rows' values and closes the dialog; false
    // (the dialog stays open) when nothing is ticked or a ticked row is empty.
    bool SetClicked(QPushButton* clicked);
    int RowCount() const { return int(m_rows.size()); }

private:
    QString RowName(int row) const;
    QStringList RowKeys(int row) const;
    void WriteRows();
    void ReadAgainAndSelect();

    TSNMPListViewPanel& m_panel;
    QList<int> m_rows;
    QList<QStringList> m_keys;
    std::map<int, QString> m_values;   // ticked variable: the value to write
    bool m_taken = false;
    QString m_outcome;
};
