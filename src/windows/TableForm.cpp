/*
 * Drives a table window whose ListView1 is bound to one table binding. The row selection switches
 * between two states. In the new-row state Add is enabled, keys are editable and fields are
 * cleared. In the selected-row state Edit and Delete are enabled and keys are locked. Role buttons
 * run Refresh, Add, Edit, Delete and Stop through Run; each write passes CanStart, the click's
 * checks and a key-range check, then composes the variables that go out. The row count in
 * StaticText1 follows model changes at most once per event-loop turn, and also at each read's end.
 */
#include "TableForm.h"

#include "FormLayout.h"
#include "DedicatedFormSteps.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "panel/PortUitFormUnit.h"
#include "platform/Dialogs.h"
#include "platform/ListView.h"
#include "snmp/KeyRanges.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

QString DefaultCaption(TableForm::Role role)
{
    // These captions are used when MakeButton gets a null caption. An empty but non-null caption
    // is kept as given.
    switch (role) {
    case TableForm::Role::Refresh: return QStringLiteral("Refresh");
    case TableForm::Role::Add: return QStringLiteral("Add");
    case TableForm::Role::Edit: return QStringLiteral("Edit");
    case TableForm::Role::Delete: return QStringLiteral("Delete");
    case TableForm::Role::Stop: return QStringLiteral("Stop");
    case TableForm::Role::Close: return QStringLiteral("Close");
    case TableForm::Role::CheckAll: return QStringLiteral("Check All");
    case TableForm::Role::ClearChecks: return QStringLiteral("Clear Checks");
    }
    return QString();
}

} // namespace

TableForm::TableForm(QWidget* owner) : DedicatedForm(owner)
{
    ListView1 = new ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setMinimumHeight(ListView1->fontMetrics().height() * 9);
    // StaticText1 starts at "0" and shows the row count; SetCountName can rename it.
    StaticText1 = FormLayout::NewStaticText(this, "StaticText1", QStringLiteral("0"));
    // After the binding's own handler has copied the selected row into the fields.
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, [this] { Run([this] { ListView1Click(); }); });
    // ListView1Change: the count follows every change of the list, once per turn of the
    // event loop (a walk adds rows faster than a label can be redrawn).
    QAbstractItemModel* model = ListView1->model();
    // m_countPosted collapses bursts of changes. The first change in a turn posts one zero-delay
    // UpdateCount, and later ones return until UpdateCount clears the flag. A walk inserting 200
    // rows in one turn redraws the count once.
    const auto post = [this] {
        if (m_countPosted)
            return;
        m_countPosted = true;
        QTimer::singleShot(0, this, [this] { UpdateCount(); });
    };
    connect(model, &QAbstractItemModel::rowsInserted, this, post);
    connect(model, &QAbstractItemModel::rowsRemoved, this, post);
    connect(model, &QAbstractItemModel::modelReset, this, post);
}

KvSNMPRequest2Edits* TableForm::Binding() const
{
    // Returns null while closing, so callers stop using the binding.
    return Closing() ? nullptr : m_table;
}

bool TableForm::RowSelected() const
{
    return ListView1->Selected() >= 0;
}

QPushButton* TableForm::RoleButton(Role role) const
{
    const auto it = m_buttons.find(role);
    return it == m_buttons.end() ? nullptr : it->second;
}

KvSNMPRequest2Edits* TableForm::OpenTable(const UISnmpVar* table, int indexCount, Mode mode, int kind)
{
    // The overloads order their arguments differently: this one takes the index count before mode
    // and kind, the other takes kind first.
    return OpenTable(std::make_unique<KvSNMPRequest2Edits>(this), table, kind, indexCount, mode);
}

KvSNMPRequest2Edits* TableForm::OpenTable(std::unique_ptr<KvSNMPRequest2Edits> binding, const UISnmpVar* table,
                                          int kind, int indexCount, Mode mode)
{
    m_table = AddBinding(std::move(binding), table, kind, indexCount, mode);
    // CanStart uses m_mode to decide whether readiness is checked.
    m_mode = mode;
    m_table->AttachListView(ListView1, true);
    return m_table;
}

QLineEdit* TableForm::KeyEdit(int variable, const char* name, const QString& format)
{
    // Key edits are flagged as keys and listed twice. m_keys feeds WriteRow's range check.
    // m_keyFields feeds locking and the duplicate check.
    QLineEdit* edit = Edit(variable, name, format, m_table);
    if (Field* f = FindField(edit))
        f->key = true;
    m_keys.append(edit);
    m_keyFields.append(edit);
    return edit;
}

QComboBox* TableForm::KeySelector(int variable, const char* name)
{
    // Selector keys join only m_keyFields, so WriteRow's range check never sees them.
    QComboBox* selector = Selector(variable, name, m_table);
    if (Field* f = FindField(selector))
        f->key = true;
    m_keyFields.append(selector);
    return selector;
}

void TableForm::SetRowStatus(QComboBox* selector, QCheckBox* check)
{
    m_rowStatus = selector;
    m_rowStatusCheck = check;
}

QPushButton* TableForm::MakeButton(Role role, const char* name, const QString& caption)
{
    // Button() gets no handler here; each role wires its own click below.
    QPushButton* button = Button(name, caption.isNull() ? DefaultCaption(role) : caption, nullptr);
    switch (role) {
    case Role::Refresh: connect(button, &QPushButton::clicked, this, [this] { Run([this] { RefreshClick(); }); }); break;
    case Role::Add: connect(button, &QPushButton::clicked, this, [this] { Run([this] { AddClick(); }); }); break;
    case Role::Edit: connect(button, &QPushButton::clicked, this, [this] { Run([this] { EditClick(); }); }); break;
    case Role::Delete: connect(button, &QPushButton::clicked, this, [this] { Run([this] { DeleteClick(); }); }); break;
    case Role::Stop: connect(button, &QPushButton::clicked, this, [this] { Run([this] { StopClick(); }); }); break;
    case Role::CheckAll:
        connect(button, &QPushButton::clicked, this, [this] { Run([this] { CheckAllClick(); }); });
        break;
    case Role::ClearChecks:
        connect(button, &QPushButton::clicked, this, [this] { Run([this] { ClearChecksClick(); }); });
        break;
    case Role::Close:
        // Not a guarded handler: a close outside every handler waits for a running walk to
        // stop before the bindings go.
        connect(button, &QPushButton::clicked, this, &QWidget::close);
        break;
    }
    // A role made twice replaces its map entry, but both buttons stay in the column order.
    m_buttons[role] = button;
    m_buttonOrder.append(button);
    return button;
}

QPushButton* TableForm::ColumnButton(const char* name, const QString& caption, std::function<void()> handler)
{
    // Column buttons join the column but not the role map, so RoleButton never returns them and
    // the row states leave them alone.
    QPushButton* button = Button(name, caption, std::move(handler));
    m_buttonOrder.append(button);
    return button;
}

void TableForm::SetCountName(const char* name, const QString& caption)
{
    StaticText1->setObjectName(QLatin1String(name));
    // An empty caption only renames the count. Otherwise a single label, reused on later calls,
    // shows the caption above the count.
    if (caption.isEmpty())
        return;
    if (!m_countCaption)
        m_countCaption = new QLabel(this);
    m_countCaption->setText(caption);
    m_countCaption->setBuddy(StaticText1);
}

void TableForm::LayOut(int columns, QLayout* belowFields)
{
    auto* left = new QVBoxLayout;
    left->addWidget(ListView1, 1);
    left->addSpacing(4);
    left->addLayout(FieldPanel(columns));
    if (PortArea())
        left->addWidget(PortArea());
    if (belowFields)
        left->addLayout(belowFields);
    QList<QWidget*> buttons;
    for (QPushButton* b : m_buttonOrder)
        buttons.append(b);
    auto* frame = new QHBoxLayout;
    frame->addLayout(left, 1);
    frame->addSpacing(4);
    // The count caption, then the number, sit at the bottom of the button column, under its
    // stretch.
    QList<QWidget*> below{StaticText1};
    if (m_countCaption)
        below.prepend(m_countCaption);
    frame->addLayout(FormLayout::ButtonColumn(buttons, below));
    SetClientLayout(frame);
    adjustSize();
}

// ---- states ----------------------------------------------------------------------------

void TableForm::NewRowState()
{
    // Buttons and keys are set first, then the fields are emptied, then the subclass hook hears
    // that no row is selected.
    SetRowButtonsAndKeys(false);
    ClearFields();
    RowStateChanged(false);
}

void TableForm::SelectedRowState()
{
    SetRowButtonsAndKeys(true);
    RowStateChanged(true);
}

void TableForm::SetRowButtonsAndKeys(bool selected)
{
    // Add is enabled only without a row; Edit and Delete only with one. Roles that were never made
    // are skipped. Keys lock while a row is selected, so a listed row's key goes back as it came.
    const std::pair<Role, bool> buttons[] = {{Role::Add, !selected}, {Role::Edit, selected}, {Role::Delete, selected}};
    for (const auto& [role, enabled] : buttons) {
        if (QPushButton* b = RoleButton(role))
            b->setEnabled(enabled);
    }
    for (QWidget* key : m_keyFields)
        key->setEnabled(!selected);
}

void TableForm::ClearFields()
{
    QList<QWidget*> edits;
    for (const Field& f : Fields()) {
        // Line edits and key selectors are emptied through ClearControls. A static text is cleared
        // only when clearStaticTexts is set, it belongs to this table and it is on screen. Other
        // combo boxes and check boxes keep their values, while port grids are unticked.
        if (qobject_cast<QLineEdit*>(f.control) || (f.key && qobject_cast<QComboBox*>(f.control)))
            edits.append(f.control);
        else if (auto* text = qobject_cast<QLabel*>(f.control);
                 text && clearStaticTexts && f.binding == m_table && f.onScreen)
            text->clear();
    }
    ClearControls(edits);
    for (TPortUitForm* grid : PortGrids())
        grid->UncheckAll();
}

void TableForm::ListView1Click()
{
    // The handler runs through Run after a selection change and may land after closing has begun.
    if (Closing())
        return;
    if (RowSelected())
        SelectedRowState();
    else
        NewRowState();
}

void TableForm::UpdateCount()
{
    // The flag is cleared first, so a change during the update posts a new one.
    m_countPosted = false;
    StaticText1->setText(QString::number(ListView1->ItemCount()));
}

// ---- checks and composition --------------------------------------------------------------

bool TableForm::CheckDuplicateKey()
{
    QList<int> columns;
    QStringList keys;
    for (QWidget* key : m_keyFields) {
        // Takes the first list column that shows the key's variable, or -1 when none does. A key
        // without a column never matches, so no row counts as a duplicate.
        int column = -1;
        for (int c = 0; c < ListView1->ColumnCount() && column < 0; ++c) {
            if (m_table->ColumnVariable(c) == FieldOf(key)->variable)
                column = c;
        }
        columns.append(column);
        auto* selector = qobject_cast<QComboBox*>(key);
        keys.append(selector ? selector->currentText() : static_cast<QLineEdit*>(key)->text());
    }
    for (int row = 0; row < ListView1->ItemCount(); ++row) {
        const QStringList texts = ListView1->RowTexts(row);
        // All keys must match within one row; with no key fields, nothing is refused. With keys
        // VLAN 10 and port 3, only a row showing both is refused.
        bool same = !m_keyFields.isEmpty();
        for (int k = 0; k < m_keyFields.size() && same; ++k)
            same = columns[k] >= 0 && texts.value(columns[k]) == keys[k];
        if (same)
            return Refuse(m_keyFields.front(), duplicateMessage);
    }
    return true;
}

bool TableForm::RowStatusIs(const QString& label) const
{
    // The visible text is compared, so a label must match the selector's item text exactly;
    // without a row status selector this is false.
    return m_rowStatus && m_rowStatus->currentText() == label;
}

bool TableForm::CheckRowStatus(const QString& required)
{
    if (!m_rowStatus)
        return true;
    // Passes when the selector shows the required label and the status check box, if there is one,
    // is ticked.
    if (RowStatusIs(required) && (!m_rowStatusCheck || m_rowStatusCheck->isChecked()))
        return true;
    return Refuse(m_rowStatus, rowStatusMessage);
}

bool TableForm::CheckAdd()
{
    // The checks run in order: duplicate key, row status, then fields. The first refusal stops the
    // rest.
    return CheckDuplicateKey() && CheckRowStatus() && CheckFields();
}

bool TableForm::CheckEdit()
{
    return CheckFields();
}

void TableForm::ComposeAdd()
{
    ComposeFields();
}

void TableForm::ComposeEdit()
{
    // A row set to destroy, with its check box ticked if it has one, sends only keys and status.
    // Otherwise unticked and empty fields are left out.
    if (RowStatusIs(QStringLiteral("destroy")) && (!m_rowStatusCheck || m_rowStatusCheck->isChecked()))
        ExcludeAllButKeyAndStatus();
    else
        ComposeFields();
}

void TableForm::ComposeFields()
{
    ExcludeUnticked();
    ExcludeEmpty();
}

void TableForm::ExcludeAllButKeyAndStatus()
{
    QList<int> kept;
    // Positions 0 up to IndexCount-1 are kept as the index variables, plus the status variable.
    // With 2 index variables and status at 5, variables 0, 1 and 5 stay.
    for (int i = 0; i < m_table->request.Vars.IndexCount; ++i)
        kept.append(i);
    if (const Field* status = FieldOf(m_rowStatus))
        kept.append(status->variable);
    ExcludeAllBut(kept);
}

// ---- actions ---------------------------------------------------------------------------

bool TableForm::CanStart()
{
    if (Closing() || !m_table)
        return false;
    // Only AsyncReady tables refuse with a message while not ready; other modes start regardless.
    if (m_mode == Mode::AsyncReady && !ready()) {
        ShowMessage(notReadyMessage, this);
        return false;
    }
    return true;
}

bool TableForm::WriteRow(const std::function<void()>& compose, bool refreshAfter)
{
    // A click while a walk lets the message loop run: the walk keeps the request.
    if (!m_table || Closing() || m_table->busy())
        return false;
    // Typed keys only (the new-row state) are checked against their columns' ranges: an
    // empty VLAN ID would go out as VLAN 0. A listed row's key goes back as it came, so
    // that even a row with an odd key can still be changed or deleted.
    for (QLineEdit* edit : m_keys) {
        const Field* field = FieldOf(edit);
        // Disabled keys (a selected row) and keys without a binding or variable are skipped. An
        // empty problem text means the value is in range.
        if (!edit->isEnabled() || !field || !field->binding || field->variable < 0)
            continue;
        const QString problem =
            KeyRanges::Problem(field->binding->request.Vars.Entry(field->variable), edit->text());
        if (!problem.isEmpty())
            return Refuse(edit, problem);
    }
    const bool ok = Write(*m_table, compose);
    // The write may end in a close, and then no state is touched.
    if (Closing())
        return ok;
    if (!ok) {
        // What the user typed stays, so that one thing can be corrected and sent again
        // (the refusal stays in the status line); a re-read puts it back afterwards.
        if (refreshAfterFailedWrite)
            Refresh();
    } else if (refreshAfter) {
        // After a successful write, the table is either re-read or, without refreshAfter, only
        // returned to the new-row state.
        Refresh();
    } else {
        // The new-row state has no row selected.
        ListView1->clearSelection();
        NewRowState();
    }
    return ok;
}

void TableForm::Refresh()
{
    if (!m_table || Closing() || m_table->busy())
        return;
    // The busy guard above means the kept values are put back only after a read that actually
    // started.
    DedicatedForm::Refresh();
    if (Closing())
        return;
    // NewRowState empties the fields before PutBack refills them, so this order keeps what was
    // typed before a refusal.
    NewRowState();
    UpdateCount();
    // The new-row state empties the fields: after a refusal they come back as typed.
    RefusalMemory::PutBack(*this);
}

void TableForm::ReadEnded(KvSNMPRequest2Edits&, const KvSNMPError&)
{
    // The last rows of an asynchronous walk are in: the count without waiting a turn.
    UpdateCount();
}

void TableForm::ShowError(const QString& message)
{
    // After the base shows the error, the table drops its selection and returns to the new-row
    // state.
    DedicatedForm::ShowError(message);
    if (Closing())
        return;
    ListView1->clearSelection();
    NewRowState();
    UpdateCount();
}

void TableForm::FormShow()
{
    // The first read leaves the start values in place: only a refresh clears the fields.
    NewRowState();
    // StartValues runs after the fields are cleared. The read then uses DedicatedForm::Refresh
    // directly, which skips the clearing in TableForm::Refresh. RowStateChanged(false) runs twice:
    // inside NewRowState and again once the start values are in.
    StartValues();
    RowStateChanged(false);
    DedicatedForm::Refresh();
    UpdateCount();
}

void TableForm::RefreshClick()
{
    if (CanStart())
        Refresh();
}

void TableForm::AddClick()
{
    if (CanStart() && CheckAdd())
        WriteRow([this] { ComposeAdd(); });
}

void TableForm::EditClick()
{
    if (CanStart() && RowSelected() && CheckEdit())
        WriteRow([this] { ComposeEdit(); });
}

void TableForm::DeleteClick()
{
    // Delete needs a row status selector; without one the button does nothing.
    if (!CanStart() || !RowSelected() || !m_rowStatus)
        return;
    // Setting the selector to destroy first means the composed request carries destroy along with
    // the keys.
    Select(m_rowStatus, QStringLiteral("destroy"));
    WriteRow([this] { ExcludeAllButKeyAndStatus(); });
}

void TableForm::StopClick()
{
    if (!m_table)
        return;
    // The walk ends after the answer it waits for.
    m_table->request.Active = false;
    // The table is marked ready at once, though the walk only ends after its pending answer;
    // CanStart checks just this flag.
    SetReady(true);
}

void TableForm::CheckAllClick()
{
    // Ticks every field check box; ClearChecksClick unticks them through the same call.
    TickFieldChecks(true);
}

void TableForm::ClearChecksClick()
{
    TickFieldChecks(false);
}
