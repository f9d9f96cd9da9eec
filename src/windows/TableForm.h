#pragma once

#include "DedicatedForm.h"

#include <QList>
#include <QString>
#include <map>

class ListView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The dedicated table window: the rows of one table in ListView1, a field per column, the
// buttons in a column, the row count and StatusBar1. A subclass, in its constructor:
//   1. OpenTable(descriptor table, index count, mode): the binding over a copy of the
//      table (kind 3); then, when the window shows scalar groups too, AddBinding(..., 0, 0);
//   2. its fields, in the order of the form: KeyEdit (or KeySelector) for the index
//      columns, Edit and Selector for the others (CheckedEdit and CheckedSelector with a
//      check box, in rule windows), AddPortPanel for the port bitmap; SetRowStatus names
//      the Row Status selector; its buttons with MakeButton(role, name, caption);
//   3. the messages it shows (duplicateMessage, rowStatusMessage ...), then LayOut(columns);
// and overrides only what deviates:
//   StartValues       the selectors' values when the window opens
//   ClearFields       what the new-row state empties (default: every edit, the key
//                     selectors, the ports)
//   RowStateChanged   enabling rules to run when the row state is set (a list click, a
//                     refresh, a write, the window's opening)
//   CheckAdd/CheckEdit/CheckFields   its checks, in its order (building blocks below)
//   ComposeAdd/ComposeEdit/ComposeFields   what a write leaves out (Exclude, Include ...)
//   AddClick/EditClick/DeleteClick   when a whole action differs.
// Everything else is the common behaviour: new-row and selected-row states, Add with the
// duplicate-key and row-status steps, Edit, Delete (the Row Status alone, "destroy"), a
// refresh after each successful write, Stop and `ready` in the asynchronous modes.
class TableForm : public DedicatedForm {
    Q_OBJECT
public:
    enum class Role { Refresh, Add, Edit, Delete, Stop, Close, CheckAll, ClearChecks };

    ListView* ListView1 = nullptr;
    // The row count (object name StaticText1 unless the window names it otherwise).
    QLabel* StaticText1 = nullptr;

    KvSNMPRequest2Edits* Binding() const;
    // A list row is selected (the selected-row state).
    bool RowSelected() const;
    Mode TableMode() const { return m_mode; }
    QPushButton* RoleButton(Role role) const;

    // The button handlers and the list's.
    virtual void RefreshClick();
    virtual void AddClick();
    virtual void EditClick();
    virtual void DeleteClick();
    virtual void StopClick();
    virtual void CheckAllClick();
    virtual void ClearChecksClick();
    void ListView1Click();

protected:
    explicit TableForm(QWidget* owner = nullptr);

    // The table binding: kind 3 (or the kind given: 2 for a table the window only lists, whose
    // fields are disabled after each read until a row is selected), the list attached with
    // field enabling on selection.
    KvSNMPRequest2Edits* OpenTable(const UISnmpVar* table, int indexCount, Mode mode = Mode::Synchronous,
                                   int kind = 3);
    // The same with a binding of the window's own class (one that overrides hooks of
    // KvSNMPRequest2Edits), made with the window as its owner.
    KvSNMPRequest2Edits* OpenTable(std::unique_ptr<KvSNMPRequest2Edits> binding, const UISnmpVar* table, int kind,
                                   int indexCount, Mode mode);
    // The edit of an index column: enabled and empty for a new row, disabled showing the
    // key of a selected row.
    QLineEdit* KeyEdit(int variable, const char* name, const QString& format);
    // The selector of an index column chosen from its option list (a protocol, a type):
    // like a key edit, without selection for a new row, disabled showing a selected row's key.
    QComboBox* KeySelector(int variable, const char* name);
    // The Row Status selector (and its check box in rule windows).
    void SetRowStatus(QComboBox* selector, QCheckBox* check = nullptr);
    QComboBox* RowStatusSelector() const { return m_rowStatus; }
    QList<QLineEdit*> KeyEdits() const { return m_keys; }
    // A button of the column with the common action of its role.
    QPushButton* MakeButton(Role role, const char* name, const QString& caption = QString());
    // A button of the column, in creation order with the others, whose click runs a handler
    // of the window's own (guarded); it has no role, so the row states leave it alone.
    QPushButton* ColumnButton(const char* name, const QString& caption, std::function<void()> handler);
    // The row count's object name (StaticText1 by default), and the caption shown beside it
    // (none by default).
    void SetCountName(const char* name, const QString& caption = QString());
    // The standard frame: ListView1 on top, the fields beneath in `columns` columns with
    // the port panel under them, the buttons on the right above the row count, StatusBar1.
    // belowFields: the window's own groups of controls, under the fields.
    void LayOut(int columns, QLayout* belowFields = nullptr);

    // The messages of the common steps.
    QString duplicateMessage;
    QString rowStatusMessage;
    QString notReadyMessage = QStringLiteral("Get data not complete!");
    // A write that fails is followed by a refresh all the same.
    bool refreshAfterFailedWrite = false;
    // Set by windows whose static texts of the table binding (the selected row's key or
    // values) are emptied with the fields.
    bool clearStaticTexts = false;

    // ---- hooks ---------------------------------------------------------------------------
    virtual void StartValues() {}
    // Default: every edit (and with clearStaticTexts every shown static text of the table
    // binding) emptied, every port grid unticked.
    virtual void ClearFields();
    virtual void RowStateChanged(bool selected) { (void)selected; }
    // Default: duplicate key, Row Status on "createAndGo", then CheckFields.
    virtual bool CheckAdd();
    // Default: CheckFields.
    virtual bool CheckEdit();
    virtual bool CheckFields() { return true; }
    // Default: ComposeFields.
    virtual void ComposeAdd();
    // Default: Row Status "destroy" (ticked, where it has a check box) sends the Row Status
    // alone; otherwise ComposeFields.
    virtual void ComposeEdit();
    // Default: fields whose check box is not ticked and fields without one that are empty
    // are left out.
    virtual void ComposeFields();

    // ---- building blocks -------------------------------------------------------------------
    void NewRowState();
    void SelectedRowState();
    // The key edits' texts match a listed row's key: duplicateMessage.
    bool CheckDuplicateKey();
    // Row Status on "createAndGo" (and ticked): else rowStatusMessage.
    bool CheckRowStatus(const QString& required = QStringLiteral("createAndGo"));
    bool RowStatusIs(const QString& label) const;
    // During compose: everything but the index columns and the Row Status left out.
    void ExcludeAllButKeyAndStatus();
    // The common write of a row: compose, write, flags back; after success a refresh (when
    // asked, else the new-row state); a refusal keeps the fields as typed.
    bool WriteRow(const std::function<void()>& compose, bool refreshAfter = true);
    // The guard of the write buttons: `ready` in the AsyncReady mode.
    bool CanStart();

    void Refresh() override;
    void FormShow() override;
    // An error of a handler: its text in the status line, the new-row state.
    void ShowError(const QString& message) override;
    void ReadEnded(KvSNMPRequest2Edits& binding, const KvSNMPError& record) override;

private:
    void SetRowButtonsAndKeys(bool selected);
    void UpdateCount();

    KvSNMPRequest2Edits* m_table = nullptr;
    Mode m_mode = Mode::Synchronous;
    QList<QLineEdit*> m_keys;
    // Every key field, edits and selectors, in the order of the index columns.
    QList<QWidget*> m_keyFields;
    QComboBox* m_rowStatus = nullptr;
    QCheckBox* m_rowStatusCheck = nullptr;
    QLabel* m_countCaption = nullptr;
    std::map<Role, QPushButton*> m_buttons;
    QList<QPushButton*> m_buttonOrder;
    bool m_countPosted = false;
};
