#pragma once

#include "binding/KvSNMPRequest2Controls.h"
#include "platform/ControlEvents.h"
#include "platform/ListView.h"
#include "validation/KvEditConstraint.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class KvOptionList;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTimer;

// Turns a window's ordinary controls into a view of the request's variables: labels show
// values; edits, combo boxes, radio groups and check boxes show and change them; an
// attached list view shows the rows of a table. Reading fills the controls (or adds list
// rows); writing first copies the controls back into the variables (PrepareWrite).
//
// Controls: QLabel (label or static text), QLineEdit, QComboBox, RadioGroup, QCheckBox.
// A binding stands for a whole variable or for a part of an octet string (BindPart, or
// single bits with BindCheckBoxes); several edits may show one structured value (the four
// numbers of an IP address, the six bytes of a MAC address: BindEdits).
//
// A subclass (the dedicated windows' bindings) may override the hooks of the base and
// OnListSelect; it calls the overridden version of this class to keep its behaviour:
//   BeforeRead   columns built if missing, rows cleared; then the before-read hook
//   OnRowRead    one list row (a walk shows new rows together, within 100 ms) and pending
//                messages processed, or LoadControls(-1) without a list view
//   AfterRead    bound controls disabled after a read into a list of kind Table when
//                enableOnSelect; then the after-read hook
//   PrepareWrite every Value emptied, the selected row taken back, StoreControls(-1)
//   OnListSelect the saved handler, then the row into the variables and the controls
class KvSNMPRequest2Edits : public KvSNMPRequest2Controls {
public:
    using Hook = std::function<void()>;

    explicit KvSNMPRequest2Edits(QWidget* owner);
    ~KvSNMPRequest2Edits() override;

    // Read-only, row select, the columns of the variables; the list view's selection
    // handler is saved and called first by OnListSelect. enableOnSelect: the bound
    // controls are disabled after each read and enabled when a row is selected.
    void AttachListView(ListView* listView, bool enableOnSelect = true);
    ListView* AttachedListView() const { return m_listView; }
    bool enableOnSelect() const { return m_enableOnSelect; }

    // The whole variable, with its type and option list. A combo box or radio group is
    // filled with the list's labels at once (-520 without a list); a combo box for a prefix
    // list needs the second control for the rest of the value (-522 without). Any control
    // but a label, edit, combo box, radio group or check box raises -521.
    void BindControl(int variable, QWidget* control, QWidget* second = nullptr);
    // A drop-down list (not editable), then BindControl.
    void BindComboBox(int variable, QComboBox* comboBox, QWidget* second = nullptr);
    // A part of the variable's octet string from byte `part`, converted by `type` (a type
    // code, also 193 to 198), optionally shown through its own option list.
    void BindPart(int variable, int part, int type, const KvOptionList* options, QWidget* control,
                  QWidget* second = nullptr);
    // One edit per "%" followed by s h i u f n in the format (a constraint format or
    // several in a row): the first edit, then the further ones in order (-522 when there
    // are too few). The constraints are attached; all edits show the whole variable.
    void BindEdits(int variable, const QString& format, QLineEdit* first, const QList<QLineEdit*>& further = {});
    // One edit with a custom check (format usually with the Z modifier).
    void BindEditWithCheck(int variable, const QString& format, QLineEdit* edit, EditCheck check);
    // Check box k stands for bit k of the list ("0,1,9"): bit n is the bit 2^(7 - n mod 8)
    // of byte n div 8, the port bitmap order (bit n is port n + 1).
    void BindCheckBoxes(int variable, const QString& bitList, const QList<QCheckBox*>& checkBoxes);
    // Removes every binding of the variable: constraints detached, handlers given back.
    void Unbind(int variable);
    // The controls bound to the variable (second controls included), in binding order.
    QList<QWidget*> BoundControls(int variable) const;

    // Variables into controls (-1: every binding) and back (-1: every writable variable).
    // Conversion errors raise KvException (-517 to -522, -511).
    void LoadControls(int variable = -1);
    void StoreControls(int variable = -1);
    void SetControlsEnabled(bool enabled);

    // The constraints of the bound edits (created with the owner, remembering accepted
    // texts): views attach their own formats through it.
    KvEditConstraint& Constraints() { return *m_constraints; }

    // Plain functions called by the hooks below.
    void SetBeforeReadHook(Hook hook) { m_beforeReadHook = std::move(hook); }
    void SetBeforeWriteHook(Hook hook) { m_beforeWriteHook = std::move(hook); }
    void SetAfterReadHook(Hook hook) { m_afterReadHook = std::move(hook); }
    void SetAfterWriteHook(Hook hook) { m_afterWriteHook = std::move(hook); }

    // The list view's row as the current values of the variables (its columns are those of
    // the variables; a port list shown with its bitmap gives the bitmap back). A subclass
    // whose OnRowRead lists a value in another form gives the value back here.
    virtual void RowToVariables(int row);
    // The texts of a list row for the current values.
    QStringList RowTexts() const;
    // The variable shown in a column of the attached list view, -1 for none.
    int ColumnVariable(int column) const;
    // Builds the list view's columns: a hidden one per variable that is not shown, then one
    // per shown variable.
    void BuildColumns();

    void BeforeRead() override;
    void BeforeWrite() override;
    void OnRowRead() override;
    void PrepareWrite() override;
    void OnReadError(const KvSNMPError& error) override;
    void AfterRead() override;
    void AfterWrite() override;
    // The list view's selection handler (list view, row, selected).
    virtual void OnListSelect(ListView* listView, int row, bool selected);

protected:
    struct Binding {
        int variable = 0;
        int part = 0;                      // byte offset; 0 = from the start
        int type = 0;
        bool partial = false;              // a part offset or a type of its own
        const KvOptionList* options = nullptr;
        std::vector<int> bits;             // check boxes bound to bits
        bool hasBits = false;
        QList<QPointer<QWidget>> controls;
        QPointer<QWidget> second;          // the rest of a prefix-list value
        std::vector<EventHandler> savedHandlers;
    };

    const std::vector<std::unique_ptr<Binding>>& Bindings() const { return m_bindings; }

private:
    Binding& AddBinding(int variable, int part, int type, bool partial, const KvOptionList* options,
                        const QList<QWidget*>& controls, QWidget* second);
    void HookHandlers(Binding& b);
    void ReleaseControls(Binding& b);
    void LoadBinding(const Binding& b);
    QString PartText(const Binding& b, const QString& currentValue) const;
    // A walk adds its rows to the list view a few times a second, not one by one: a
    // visible tree lays out and paints all its rows after each insertion.
    void AddRow(const QStringList& texts);
    void FlushRows();

    Hook m_beforeReadHook;
    Hook m_beforeWriteHook;
    Hook m_afterReadHook;
    Hook m_afterWriteHook;
    std::function<void(ListView*, int, bool)> m_savedListHandler;
    QPointer<ListView> m_listView;
    std::vector<std::unique_ptr<Binding>> m_bindings;
    std::unique_ptr<KvEditConstraint> m_constraints;
    bool m_enableOnSelect = true;
    std::vector<int> m_columnVariables;
    // The values PrepareWrite emptied: a port list edit still needs the old bitmap's size.
    QStringList m_valuesBeforePrepare;
    std::int64_t m_lastFlush = 0;
    QList<QTreeWidgetItem*> m_pendingRows;
    std::unique_ptr<QTimer> m_flushTimer;
};
