/*
 * Runs a table view. The list panel shows the binding's rows, while the editor rows stay hidden
 * and are lent to a modal Add or Edit dialog that is built for each click and taken apart again
 * afterwards. Read hooks on the binding track walks, so Edit, Delete and Stop follow them, and the
 * row count label updates at most once per event-loop turn. Before each dialog or delete, the
 * current list place is saved in a per-panel memory; the read after the write restores it once the
 * binding is idle. Delete writes only the index columns and the status variable. Several selected
 * writable rows go to a bulk edit instead of the dialog.
 */
#include "SNMPListViewPanel.h"

#include "BulkEditUnit.h"
#include "CtrlBtnPanel.h"
#include "EditsPanel.h"
#include "ListViewPanel.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "binding/ListPlace.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/KvException.h"
#include "platform/ListView.h"
#include "platform/ScreenFit.h"
#include "platform/Tag.h"
#include "platform/ViewerAgentAddress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <map>
#include <optional>

namespace {

// How long Edit waits for a running walk to stop.
constexpr int kEditWaitMs = 1000;

// Per panel: where the user was before a write, found again once the re-read after it has
// ended; and whether the window has grown to its first rows.
struct PanelMemory {
    // Set by a dialog or delete just before its refresh, and consumed by the first ReadEnded that
    // finds the binding idle.
    std::optional<ListPlace> placeAfterWrite;
    // Stays true once set, so the window grows only with the first non-empty read.
    bool grownToRows = false;
};

// Keyed by panel address. The destructor erases the entry, so a later panel at the same address
// starts fresh; operator[] creates entries on first use.
std::map<const TSNMPListViewPanel*, PanelMemory>& Memories()
{
    static std::map<const TSNMPListViewPanel*, PanelMemory> memories;
    return memories;
}

} // namespace

TSNMPListViewPanel::TSNMPListViewPanel(QWidget* parent, KvSNMPRequest2Edits* binding, QStatusBar* outsideStatus)
    : TSNMPEditorPanel(parent, binding, outsideStatus, true)
{
    m_listPanel = new TListViewPanel(this, binding);
    // The hidden rows notify nobody outside a dialog; RunRowDialog installs its own callback and
    // clears it again.
    m_editsPanel->OnCheckClicked = nullptr;
    // An Add starts from empty rows unless a caller replaces beforeAdd.
    beforeAdd = [this](QWidget*) { m_editsPanel->ClearRows(); };

    TCtrlBtnPanel* buttons = CtrlBtnPanel();
    connect(buttons->btnEdit, &QPushButton::clicked, this, [this] { RunGuarded([this] { EditClick(); }); });
    connect(buttons->btnAdd, &QPushButton::clicked, this, [this] { RunGuarded([this] { AddClick(); }); });
    connect(buttons->btnDelete, &QPushButton::clicked, this, [this] { RunGuarded([this] { DeleteClick(); }); });

    ListView* list = m_listPanel->listView();
    list->viewport()->installEventFilter(this);
    connect(list, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateRowButtons(); });
    // A double-click edits only while the Edit button is not hidden and a row is selected.
    connect(list, &QTreeWidget::itemDoubleClicked, this, [this] {
        RunGuarded([this] {
            if (!m_editHidden && m_listPanel->listView()->Selected() >= 0)
                EditClick();
        });
    });
    // The count follows every change of the list, once per turn of the event loop: a walk
    // adds rows faster than a label can be redrawn.
    QAbstractItemModel* model = list->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] { PostCountUpdate(); });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { PostCountUpdate(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { PostCountUpdate(); });

    // The walks of the binding: wherever they are started from (the window's first
    // refresh, a page change, Refresh, a write), the buttons follow them.
    binding->SetBeforeReadHook([this] { ReadStarted(); });
    binding->SetAfterReadHook([this] { ReadEnded(); });
    // A record with code 0 is not reported, but the walk still counts as ended, so the buttons
    // come back.
    binding->SetReadErrorHandler([this](KvSNMPRequest2Controls& sender, const KvSNMPError& record) {
        if (record.Code != 0)
            sender.OnReadError(record);
        ReadEnded();
    });

    m_listPanel->ArrangeCtrlBtn(buttons);
    SetContent(m_listPanel, [this] { return m_listPanel->PanelSize(); });
    // Rows that can be written can be edited together: Shift, Ctrl and Ctrl+A select them.
    if (TBulkEditRun::Applies(*this))
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

TSNMPListViewPanel::~TSNMPListViewPanel()
{
    // The memory entry goes first, so nothing of this panel stays in the shared map.
    Memories().erase(this);
    // Clears the read hooks, which capture this panel, so that a walk ending during teardown
    // cannot call back into it.
    ReleaseBinding();
    // The children go after this: the list's last signals must not reach the buttons.
    ListView* list = m_listPanel->listView();
    disconnect(list->model(), nullptr, this, nullptr);
    disconnect(list, nullptr, this, nullptr);
    list->viewport()->removeEventFilter(this);
    // A long list frees its rows off the GUI thread, so that the window closes at once;
    // taking them out deselects them, which nobody needs to hear of any more.
    const QSignalBlocker quiet(list);
    list->ClearItems();
}

void TSNMPListViewPanel::ReleaseBinding()
{
    if (m_binding) {
        m_binding->SetBeforeReadHook(nullptr);
        m_binding->SetAfterReadHook(nullptr);
        m_binding->SetReadErrorHandler(nullptr);
    }
    m_editsPanel->ReleaseBinding();
    TSNMPEditorPanel::ReleaseBinding();
}

void TSNMPListViewPanel::SetAddStatus(int row, const QString& value)
{
    auto* combo = row >= 0 && row < m_editsPanel->RowCount()
                      ? qobject_cast<QComboBox*>(m_editsPanel->Row(row).valueControl)
                      : nullptr;
    // The value must be one of the status combo box's items. A row out of range, or one without a
    // combo box, is refused with a KvException and nothing is changed.
    if (!combo || combo->findText(value) < 0)
        throw KvException(QStringLiteral("TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:") + value);
    m_listPanel->addStatusRow = row;
    m_listPanel->addStatusValue = value;
    CtrlBtnPanel()->btnAdd->show();
    CtrlBtnPanel()->Arrange();
    Resize();
}

void TSNMPListViewPanel::SetDeleteStatus(int row, const QString& value)
{
    auto* combo = row >= 0 && row < m_editsPanel->RowCount()
                      ? qobject_cast<QComboBox*>(m_editsPanel->Row(row).valueControl)
                      : nullptr;
    if (!combo || combo->findText(value) < 0)
        throw KvException(QStringLiteral("TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:") + value);
    m_listPanel->deleteStatusRow = row;
    m_listPanel->deleteStatusValue = value;
    CtrlBtnPanel()->btnDelete->show();
    // Delete starts enabled only if a row is already selected.
    CtrlBtnPanel()->btnDelete->setEnabled(m_listPanel->listView()->Selected() >= 0);
    CtrlBtnPanel()->Arrange();
    Resize();
}

void TSNMPListViewPanel::HideEditButton()
{
    m_editHidden = true;
    // Without Edit, nothing in this panel acts on several rows, so selection is limited to one.
    m_listPanel->listView()->setSelectionMode(QAbstractItemView::SingleSelection);
    CtrlBtnPanel()->btnEdit->hide();
    CtrlBtnPanel()->Arrange();
    Resize();
}

void TSNMPListViewPanel::PostCountUpdate()
{
    // A flag coalesces the model signals: the first one posts a zero-delay call, and later ones
    // return until UpdateCount clears the flag. For example, a walk inserting 500 rows in one turn
    // sets the label once.
    if (m_countPosted)
        return;
    m_countPosted = true;
    QTimer::singleShot(0, this, [this] { UpdateCount(); });
}

void TSNMPListViewPanel::UpdateCount()
{
    m_countPosted = false;
    CtrlBtnPanel()->lblCount->setText(QString::number(m_listPanel->listView()->ItemCount()));
}

void TSNMPListViewPanel::UpdateRowButtons()
{
    const bool selected = m_listPanel->listView()->Selected() >= 0;
    // Edit stops a running walk itself; a delete would find the binding busy. Delete acts
    // on one row only, never on one of several selected.
    CtrlBtnPanel()->btnEdit->setEnabled(selected);
    CtrlBtnPanel()->btnDelete->setEnabled(selected && !m_walking && m_listPanel->listView()->selectedItems().size() == 1);
}

void TSNMPListViewPanel::ReadStarted()
{
    m_walking = true;
    CtrlBtnPanel()->btnEdit->setEnabled(false);
    CtrlBtnPanel()->btnDelete->setEnabled(false);
    // Stop is enabled only for an asynchronous binding.
    CtrlBtnPanel()->btnStop->setEnabled(m_binding && !m_binding->synchronous);
}

void TSNMPListViewPanel::ReadEnded()
{
    m_walking = false;
    CtrlBtnPanel()->btnStop->setEnabled(false);
    UpdateCount();
    // The first rows measure the columns: the window grows to them once (never shrinks).
    PanelMemory& memory = Memories()[this];
    // The isVisible check keeps a hidden panel from growing; it tries again at the next read that
    // ends.
    if (!memory.grownToRows && m_listPanel->listView()->ItemCount() > 0 && isVisible()) {
        memory.grownToRows = true;
        Resize();
    }
    // While the binding is still busy, the saved place waits for a later ReadEnded.
    if (memory.placeAfterWrite && m_binding && !m_binding->busy()) {
        const ListPlace place = *memory.placeAfterWrite;
        memory.placeAfterWrite.reset();
        RestorePlace(*m_listPanel->listView(), place);
    }
    UpdateRowButtons();
}

bool TSNMPListViewPanel::eventFilter(QObject* watched, QEvent* event)
{
    // A left-button release anywhere on the viewport, including empty space, runs ListView1Click,
    // and the event is still passed on.
    if (watched == m_listPanel->listView()->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        RunGuarded([this] { ListView1Click(); });
    return TSNMPEditorPanel::eventFilter(watched, event);
}

void TSNMPListViewPanel::ListView1Click()
{
    // A click that leaves no selection disables Edit and Delete and empties the editor rows.
    if (m_listPanel->listView()->Selected() >= 0) {
        UpdateRowButtons();
        return;
    }
    CtrlBtnPanel()->btnEdit->setEnabled(false);
    CtrlBtnPanel()->btnDelete->setEnabled(false);
    m_editsPanel->ClearRows();
}

void TSNMPListViewPanel::RefreshClick()
{
    // While an asynchronous walk is running, a click on Refresh does nothing.
    if (m_binding && !m_binding->synchronous && m_binding->busy())
        return;
    CtrlBtnPanel()->btnEdit->setEnabled(false);
    CtrlBtnPanel()->btnDelete->setEnabled(false);
    TSNMPEditorPanel::RefreshClick();
    // ReadEnded may already have run from the after-read hook. Running it again only recounts and
    // updates the buttons, since the saved place was reset the first time.
    if (!m_binding || !m_binding->busy())
        ReadEnded();  // done already, or nothing went out
}

void TSNMPListViewPanel::AddClick()
{
    RunRowDialog(true, CtrlBtnPanel()->btnAdd);
}

void TSNMPListViewPanel::EditClick()
{
    if (m_listPanel->listView()->Selected() < 0)
        return;
    // A bulk edit runs only when more than one row is selected and TBulkEditRun::Applies;
    // otherwise the dialog edits the selected row.
    if (TBulkEditRun::SelectedRows(*this).size() > 1 && TBulkEditRun::Applies(*this)) {
        TBulkEditRun(*this).Run();
        return;
    }
    RunRowDialog(false, CtrlBtnPanel()->btnEdit);
}

QString TSNMPListViewPanel::DialogCaption(const QString& suffix) const
{
    // A null m_pageCaption falls back to the window title; an empty but non-null one still gets
    // the agent address.
    if (!m_pageCaption.isNull())
        return m_pageCaption + ViewerAgentAddress() + suffix;
    return window()->windowTitle() + suffix;
}

void TSNMPListViewPanel::RunRowDialog(bool add, QWidget* sender)
{
    KvSNMPRequest2Edits* binding = m_binding;
    if (!binding)
        return;
    TEditsPanel& rows = *m_editsPanel;
    // The re-read after the dialog comes back to this row and scroll position.
    const ListPlace place = RememberPlace(*binding, *m_listPanel->listView());
    if (add && beforeAdd)
        beforeAdd(sender);
    if (!add && beforeEdit)
        beforeEdit(sender);
    // With Active cleared, events are processed for up to kEditWaitMs (1000 ms) so a running
    // asynchronous walk can stop. Active is set again afterwards whether the walk ended or not.
    if (!add && !binding->synchronous) {
        // A walk still filling the list would change the rows under the dialog.
        binding->request.Active = false;
        const auto start = TickCount();
        while (m_binding && binding->busy() && TickCount() - start < kEditWaitMs) {
            ProcessMessages();
            QThread::msleep(1);
        }
        // Processing events can close the window, which releases the binding; the dialog is then
        // not shown.
        if (!m_binding)
            return;
        binding->request.Active = true;
    }

    QWidget* owner = OwnerWindow();
    QDialog dialog(owner);
    dialog.setObjectName(add ? QStringLiteral("AddDialog") : QStringLiteral("EditDialog"));
    dialog.setWindowTitle(DialogCaption(add ? QStringLiteral(" (Add)")
                                        : m_bulk ? QStringLiteral(" (Edit %1 rows)").arg(m_bulk->RowCount())
                                                 : QStringLiteral(" (Edit)")));
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    // The dialog gets its own TSNMPPanel on the same binding, and the borrowed rows become its
    // content below.
    auto* frame = new TSNMPPanel(&dialog, binding);
    frame->SetOwnerWindow(&dialog);
    // Fits the dialog to the content size, capped at kMaxClientWidth by kMaxClientHeight, centres
    // it on the owner and keeps it on screen.
    frame->FitOwner = [&dialog, owner](QSize size) {
        dialog.resize(std::min(size.width(), kMaxClientWidth), std::min(size.height(), kMaxClientHeight));
        if (owner)
            dialog.move(owner->frameGeometry().center() - dialog.rect().center());
        ScreenFit::KeepOnScreen(&dialog);
    };
    layout->addWidget(frame);
    QWidget* previousOwner = binding->Owner();
    // While the dialog is open it is the binding's owner, so SetCheckedRows parents its message
    // boxes to it; the previous owner is put back afterwards.
    binding->SetOwner(&dialog);

    const int addRow = m_listPanel->HasAddStatus() ? m_listPanel->addStatusRow : -1;
    const int deleteRow = m_listPanel->HasDeleteStatus() ? m_listPanel->deleteStatusRow : -1;
    // Each status item removed from a combo box, with its index and text, so it can be put back
    // after the dialog.
    struct Taken {
        QComboBox* combo;
        int index;
        QString text;
    };
    std::vector<Taken> taken;
    std::vector<int> hiddenRows;
    for (int i = 0; i < rows.RowCount(); ++i) {
        _sSetComponentsProperties& r = rows.Row(i);
        if (add) {
            // For Add, key rows are made writable, checked and locked, so the new row's keys are
            // always part of the write.
            if (rows.IsKeyRow(i)) {
                // A new row's keys are given with it.
                rows.SetRowWritable(i, true);
                r.checkBox->setChecked(true);
                r.checkBox->setEnabled(false);
            } else {
                rows.SetRowWritable(i, !rows.IsReadOnlyRow(i));
            }
            // The add-status combo box is fixed to the add value, with its check box checked,
            // locked and shown, so every Add writes that status.
            if (i == addRow) {
                auto* combo = static_cast<QComboBox*>(r.valueControl);
                combo->setCurrentIndex(combo->findText(m_listPanel->addStatusValue));
                combo->setEnabled(false);
                r.checkBox->setChecked(true);
                r.checkBox->setEnabled(false);
                r.checkBox->show();
            }
        } else {
            // For Edit every row starts unchecked; read-only rows also get their value control and
            // check box disabled.
            const bool writable = !rows.IsReadOnlyRow(i);
            rows.SetRowWritable(i, writable);
            r.checkBox->setChecked(false);
            if (!writable) {
                r.valueControl->setEnabled(false);
                r.checkBox->setEnabled(false);
            }
        }
    }
    if (!add) {
        // Combo rules enable or disable dependent rows from the current selections, and only for
        // Edit.
        rows.ApplyComboRules();
        // Creating and destroying are not edits: their values leave the status rows.
        auto take = [&](int row, const QString& value) {
            if (row < 0)
                return;
            auto* combo = qobject_cast<QComboBox*>(rows.Row(row).valueControl);
            const int index = combo ? combo->findText(value) : -1;
            if (index < 0)
                return;
            taken.push_back({combo, index, value});
            combo->removeItem(index);
        };
        take(addRow, m_listPanel->addStatusValue);
        take(deleteRow, m_listPanel->deleteStatusValue);
        // A status row whose combo box is left empty is hidden. The hiddenRows check keeps a row
        // that serves as both add and delete status from being hidden twice.
        for (int row : {addRow, deleteRow}) {
            if (row < 0 || std::find(hiddenRows.begin(), hiddenRows.end(), row) != hiddenRows.end())
                continue;
            auto* combo = qobject_cast<QComboBox*>(rows.Row(row).valueControl);
            if (combo && combo->count() == 0) {
                rows.HideRow(row);
                hiddenRows.push_back(row);
            }
        }
    }

    TCtrlBtnPanel* buttons = frame->CtrlBtnPanel();
    rows.ArrangeCtrlBtn(buttons);
    buttons->btnRefresh->hide();
    // Tag 1 makes SetCheckedRows close the dialog after a successful write.
    SetTag(buttons->btnSetChecked, 1);
    // With one writable row the arrangement hides its check box and makes the button "Set":
    // nothing could enable it later, so an edit starts with it enabled.
    const bool oneRowSet = !buttons->btnSetChecked->isHidden() && buttons->btnCheckAll->isHidden();
    if (add)
        buttons->btnSetChecked->setEnabled(rows.AnyChecked() || buttons->btnSetChecked->isEnabled());
    else
        buttons->btnSetChecked->setEnabled(oneRowSet);
    buttons->Arrange();
    // These callbacks capture the dialog's own button panel, so they are cleared as soon as exec
    // returns.
    rows.OnCheckClicked = [this, buttons] { UpdateSetChecked(buttons->btnSetChecked); };
    rows.OnResized = [frame] { frame->Resize(); };
    connect(buttons->btnSetChecked, &QPushButton::clicked, &dialog, [this, buttons] {
        RunGuarded([this, buttons] {
            // During a bulk edit the click goes to the bulk run instead of SetCheckedRows.
            if (m_bulk)
                m_bulk->SetClicked(buttons->btnSetChecked);
            else
                SetCheckedRows(buttons->btnSetChecked);
        });
    });
    connect(buttons->btnCheckAll, &QPushButton::clicked, &dialog,
            [this, buttons] { RunGuarded([this, buttons] { CheckAllClick(buttons->btnSetChecked); }); });
    connect(buttons->btnClearChecks, &QPushButton::clicked, &dialog,
            [this, buttons] { RunGuarded([this, buttons] { ClearChecksClick(buttons->btnSetChecked); }); });
    frame->SetContent(&rows, [&rows] { return rows.PanelSize(); });

    // m_dialog points at the open dialog only while exec runs.
    m_dialog = &dialog;
    dialog.exec();
    m_dialog = nullptr;

    // The rows go back to the hidden editor as they were.
    rows.OnCheckClicked = nullptr;
    rows.OnResized = nullptr;
    frame->ClientPanel()->layout()->removeWidget(&rows);
    // Reparenting the rows back to this panel before the stack-held dialog is destroyed keeps them
    // from being deleted with it.
    rows.setParent(this);
    rows.hide();
    // Items are reinserted in the reverse order of their removal, so each lands at its saved
    // index. For example, A, B, C, D with B removed at 1 and then D at 2 gets D back at 2 and then
    // B at 1.
    for (auto it = taken.rbegin(); it != taken.rend(); ++it)
        it->combo->insertItem(it->index, it->text);
    for (int row : hiddenRows)
        rows.ShowRow(row);
    // Resets looks and layout for the hidden editor, undoing the Add or Edit state set above.
    rows.ApplyDefaultLooks();
    rows.LayoutRows();
    if (m_binding) {
        m_binding->SetOwner(previousOwner);
        // The status target goes back to this view's status bar when it has one.
        if (QStatusBar* target = StatusTarget())
            m_binding->SetStatusTarget(target);
    }
    if (add && afterAdd)
        afterAdd(sender);
    if (!add && afterEdit)
        afterEdit(sender);
    // The place is saved even when nothing was written; the refresh below, or the bulk edit's own
    // read, restores it.
    Memories()[this].placeAfterWrite = place;
    // A bulk edit reads the table again once its rows are written.
    if (!m_bulk)
        RefreshClick();
}

void TSNMPListViewPanel::DeleteClick()
{
    KvSNMPRequest2Edits* binding = m_binding;
    // Delete acts only when a delete status is set and exactly one row is selected.
    if (!binding || !m_listPanel->HasDeleteStatus() || m_listPanel->listView()->selectedItems().size() != 1)
        return;
    if (MessageDlg(window(), QStringLiteral("Are you sure to delete it?"), DialogKind::Confirmation,
                   DialogButtons::OkCancel)
        != DialogButton::Ok)
        return;
    KvSNMPVarList& vars = binding->request.Vars;
    const bool wasSynchronous = binding->synchronous;
    binding->synchronous = true;
    std::vector<int> access;
    for (int i = 0; i < vars.Count(); ++i)
        access.push_back(vars.Entry(i).Access);
    try {
        // Only the keys and the status go out.
        for (int i = 0; i < vars.Count(); ++i) {
            // Entries below IndexCount are the index columns, and every other entry except the
            // status row is excluded. For example, with IndexCount 2 and status row 5 of 8,
            // entries 0, 1 and 5 go out.
            if (i >= vars.IndexCount && i != m_listPanel->deleteStatusRow)
                vars.Entry(i).Access |= Access::Excluded;
        }
        binding->PrepareWrite();
        // Set after PrepareWrite, so this is the last assignment to the status entry before the
        // write.
        vars.Entry(m_listPanel->deleteStatusRow).Value = m_listPanel->deleteStatusValue;
        binding->WriteVariables(false, false, QString(), nullptr);
    } catch (const std::exception& e) {
        binding->ShowStatus(ExceptionText(e));
    }
    // Returns at once when the binding was released during the write.
    if (!m_binding)
        return;
    // The access bits come back before the refresh.
    for (int i = 0; i < vars.Count() && std::size_t(i) < access.size(); ++i)
        vars.Entry(i).Access = access[std::size_t(i)];
    Memories()[this].placeAfterWrite = RememberPlace(*binding, *m_listPanel->listView());
    RefreshClick();
    // The flag is put back only after the refresh, which therefore also runs synchronously.
    if (m_binding)
        m_binding->synchronous = wasSynchronous;
}
