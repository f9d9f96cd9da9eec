#pragma once

#include "validation/KvEditConstraint.h"

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <vector>

class KvSNMPRequest2Edits;
class QCheckBox;
class QLabel;
class QScrollArea;
class TCtrlBtnPanel;

// One row of a TEditsPanel.
struct _sSetComponentsProperties {
    // 1 read-only edit (its format), 2 writable edit (its format), 3 combo box (drop-down
    // list), 4 read-only edit of an option label ("%s").
    int kind = 0;
    QString format;
    QWidget* valueControl = nullptr;   // QLineEdit (kinds 1, 2, 4) or QComboBox (kind 3)
    QCheckBox* checkBox = nullptr;
    QLabel* label = nullptr;
    // The bit editor (SetOctetItem): columns per line and bit count; 0 = none.
    int octetColumns = 0;
    int octetBits = 0;
    // A custom check given with SetRowConstraintWithCheck, kept for rebinding.
    EditCheck check;
    bool hasCheck = false;
};

// The rows of an editor view: per variable a check box (write this row), the label and
// the value control bound to the variable through the binding. Read-only and key rows
// cannot be checked; the checked rows are what "Set Checked" writes.
//
// Object names: ScrollBox (the scroll area), per row k "cbRow<k>", "lblRow<k>",
// "edRow<k>" (an edit) or "cbxRow<k>" (a combo box).
class TEditsPanel : public QFrame {
    Q_OBJECT
public:
    TEditsPanel(QWidget* parent, KvSNMPRequest2Edits* binding);

    // Which buttons an editor view shows.
    virtual void ArrangeCtrlBtn(TCtrlBtnPanel* panel);

    int RowCount() const { return int(m_rows.size()); }
    _sSetComponentsProperties& Row(int row) { return m_rows.at(std::size_t(row)); }
    const _sSetComponentsProperties& Row(int row) const { return m_rows.at(std::size_t(row)); }
    // A row the user cannot write in an editor view: its variable is not writable, or it is
    // one of the list's index columns.
    bool IsReadOnlyRow(int row) const;
    bool IsKeyRow(int row) const;

    // The variable's Hidden bit and the visibility of the row's controls; the rows are laid
    // out again.
    void HideRow(int row);
    void ShowRow(int row);
    // Every edit emptied, every combo box without selection, every variable's Value empty.
    void ClearRows();
    void UncheckRow(int row);
    // The row's edit becomes read-only and a click on it opens the bit editor with `bits`
    // check boxes, `columns` per line. Rows of kind 1 or 2 only.
    void SetOctetItem(int row, int columns, int bits);
    // The row's variable bound again with the format (and the check). Not for combo boxes.
    void SetRowConstraint(int row, const QString& format);
    void SetRowConstraintWithCheck(int row, const QString& format, EditCheck check);
    // Width of every value control (default 121), then the rows are laid out again.
    void SetValueWidth(int width);
    int ValueWidth() const { return m_valueWidth; }

    // The looks of the rows as the editor view shows them (read-only and key rows greyed,
    // writable rows in the default check state).
    void ApplyDefaultLooks();
    // One row as read-only (check box hidden, value control read-only or disabled) or as
    // writable (check box visible and enabled, value control writable).
    void SetRowWritable(int row, bool writable);

    bool AnyChecked() const;
    int EnabledCheckCount() const;
    // Checks (or unchecks) every enabled row check box.
    void CheckAll(bool checked);
    // Whether the row's value control holds nothing (a control tagged 99 never does).
    bool RowIsEmpty(int row) const;

    // Lays the rows out; the panel's size then follows them.
    void LayoutRows();
    // As large as the rightmost and lowest control + 40.
    QSize PanelSize() const { return m_panelSize; }

    // Called after a row check box was clicked (the editor enables Set Checked).
    std::function<void()> OnCheckClicked;
    // Called after the rows' size changed.
    std::function<void()> OnResized;

    // The binding was freed by the window: the rows keep their texts and do nothing more.
    void ReleaseBinding() { m_binding = nullptr; }
    KvSNMPRequest2Edits* Binding() const { return m_binding; }

    // Opens the bit editor of a row set with SetOctetItem.
    void OpenBitEditor(int row);

    // Optional rules of the editor (no view of the program registers them):
    // rows that must not be empty when written,
    QList<int> notEmptyRows;
    // one row whose integer must lie in [minimum, maximum] when it is not empty,
    struct RangeRule {
        int row = -1;
        qint64 minimum = 0;
        qint64 maximum = 0;
        QString name;
    } rangeRule;
    // and rows enabled by a combo box's selection: for the combo box row, per selection
    // index the rows it enables; the rows named for other selections are disabled.
    void AddComboRule(int comboRow, int selection, const QList<int>& enabledRows);
    void ApplyComboRules();

    // Read-only rows: text black on the button face colour.
    QColor readOnlyText = Qt::black;
    QColor readOnlyBackground;
    bool defaultChecked = false;

    static constexpr int kDefaultValueWidth = 121;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BindRow(int row);
    void CheckClicked();
    void RebindEdit(int row);
    void ConstrainRow(int row, const QString& format, EditCheck check, bool hasCheck);

    QPointer<QWidget> m_host;
    QScrollArea* m_scrollBox = nullptr;
    KvSNMPRequest2Edits* m_binding = nullptr;
    std::vector<_sSetComponentsProperties> m_rows;
    std::map<int, std::map<int, QList<int>>> m_comboRules;
    int m_valueWidth = kDefaultValueWidth;
    QSize m_panelSize;
};
