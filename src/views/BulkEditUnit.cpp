/*
 * TBulkEditProgress is a window-modal dialog that shows the row being written. It turns Stop,
 * closing and Escape into a flag, and the run checks that flag between rows. TBulkEditRun records
 * the selected rows and their key texts when it is constructed. Run then opens the panel's edit
 * dialog once while the panel's m_bulk points at the run; SetClicked stores the ticked values and
 * closes that dialog. WriteRows writes the rows one by one in synchronous mode and stops at the
 * first refusal or on Stop. ReadAgainAndSelect reads the table again and reselects the rows whose
 * keys match, and Run puts the outcome on the status bar.
 */
#include "BulkEditUnit.h"

#include "CtrlBtnPanel.h"
#include "EditsPanel.h"
#include "ListViewPanel.h"
#include "SNMPListViewPanel.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/KvException.h"
#include "platform/ListView.h"
#include "platform/StatusBar.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// How long the run waits for the table to be read again before it gives up restoring
// the selection.
constexpr int kReadAgainWaitMs = 30000;

} // namespace

// ---- progress -------------------------------------------------------------------------

TBulkEditProgress::TBulkEditProgress(QWidget* parent, const QString& caption, int rows) : QDialog(parent)
{
    setObjectName(QStringLiteral("BulkEditProgress"));
    setWindowTitle(caption);
    // Window-modal blocks the owner window while the write loop pumps events, yet leaves this
    // dialog's Stop button usable.
    setWindowModality(Qt::WindowModal);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lblRow"));
    m_label->setMinimumWidth(320);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("pbRows"));
    m_bar->setRange(0, rows);
    m_bar->setValue(0);
    // Qt fills in %v and %m with the bar's value and maximum, giving text such as "3 of 10 rows".
    m_bar->setFormat(QStringLiteral("%v of %m rows"));
    m_stop = new QPushButton(QStringLiteral("Stop"), this);
    m_stop->setObjectName(QStringLiteral("btnStop"));
    m_stop->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
    layout->addWidget(m_stop, 0, Qt::AlignRight);
    connect(m_stop, &QPushButton::clicked, this, [this] { Stop(); });
}

void TBulkEditProgress::ShowRow(int done, const QString& rowName)
{
    m_bar->setValue(done);
    // Once stopping, the label keeps the stopping notice. Otherwise it counts from 1: with done 0
    // and 10 rows it reads "(1 of 10)".
    if (!m_stopped)
        m_label->setText(QStringLiteral("Writing %1 (%2 of %3)...").arg(rowName).arg(done + 1).arg(m_bar->maximum()));
}

void TBulkEditProgress::RowDone(int done)
{
    m_bar->setValue(done);
}

void TBulkEditProgress::Stop()
{
    // Only raises the flag: WriteRows checks Stopped before each row, so the row under way is
    // always finished.
    m_stopped = true;
    m_stop->setEnabled(false);
    m_label->setText(QStringLiteral("Stopping after the row under way..."));
}

void TBulkEditProgress::closeEvent(QCloseEvent* event)
{
    // Closing asks to stop; the run closes the window itself when it has.
    Stop();
    // Ignoring the close keeps the window open until WriteRows hides it.
    event->ignore();
}

void TBulkEditProgress::reject()
{
    // Escape also only asks to stop, so the dialog cannot end itself while rows are being written.
    Stop();
}

// ---- the run --------------------------------------------------------------------------

TBulkEditRun::TBulkEditRun(TSNMPListViewPanel& panel) : m_panel(panel)
{
    // Keys are captured now because row indices may change once the table is read again;
    // ReadAgainAndSelect matches rows by these keys.
    m_rows = SelectedRows(panel);
    for (int row : m_rows)
        m_keys.append(RowKeys(row));
}

TBulkEditRun::~TBulkEditRun() = default;

bool TBulkEditRun::Applies(const TSNMPListViewPanel& panel)
{
    // Needs the Edit button shown, a binding, and at least one row of the edits panel that is not
    // read-only.
    if (panel.m_editHidden || !panel.Binding())
        return false;
    const TEditsPanel& rows = *panel.EditsPanel();
    for (int i = 0; i < rows.RowCount(); ++i) {
        if (!rows.IsReadOnlyRow(i))
            return true;
    }
    return false;
}

QList<int> TBulkEditRun::SelectedRows(const TSNMPListViewPanel& panel)
{
    const ListView* list = panel.ListViewPanel()->listView();
    QList<int> rows;
    for (QTreeWidgetItem* item : list->selectedItems())
        rows.append(list->indexOfTopLevelItem(item));
    // Sorted so that rows are written, and m_keys kept, in list order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

QStringList TBulkEditRun::RowKeys(int row) const
{
    KvSNMPRequest2Edits* binding = m_panel.Binding();
    const KvSNMPVarList& vars = binding->request.Vars;
    const ListView* list = m_panel.ListViewPanel()->listView();
    const QStringList texts = list->RowTexts(row);
    QStringList keys;
    for (int c = 0; c < texts.size(); ++c) {
        const int v = binding->ColumnVariable(c);
        // Only columns bound to an index variable (index below IndexCount) go into the key, in
        // column order.
        if (v >= 0 && v < vars.IndexCount)
            keys.append(texts[c]);
    }
    return keys;
}

QString TBulkEditRun::RowName(int row) const
{
    const KvSNMPVarList& vars = m_panel.Binding()->request.Vars;
    const QStringList keys = RowKeys(row);
    // With label "Port" and keys {"1", "3"}, the name is "Port 1.3"; a view without key columns
    // gives "row n", counted from 1.
    const QString label = vars.Count() > 0 && vars.IndexCount > 0 ? vars.Entry(0).Label : QStringLiteral("Row");
    return keys.isEmpty() ? QStringLiteral("row %1").arg(row + 1) : label + QLatin1Char(' ') + keys.join(QLatin1Char('.'));
}

void TBulkEditRun::Run()
{
    // Fewer than two selected rows, or no binding, and the run does nothing.
    if (m_rows.size() < 2 || !m_panel.Binding())
        return;
    TEditsPanel& rows = *m_panel.EditsPanel();
    const KvSNMPVarList& vars = m_panel.Binding()->request.Vars;
    // The keys of a single-key table show every selected row; they are never written.
    if (vars.IndexCount == 1 && rows.RowCount() > 0) {
        QStringList keys;
        for (const QStringList& k : m_keys)
            keys.append(k.value(0));
        if (auto* edit = qobject_cast<QLineEdit*>(rows.Row(0).valueControl))
            edit->setText(keys.join(QStringLiteral(", ")));
    }
    m_panel.m_bulk = this;
    // Leave clears m_bulk on every way out, a throw from RunRowDialog included, so the panel never
    // keeps pointing at a finished run.
    struct Leave {
        TSNMPListViewPanel& panel;
        ~Leave() { panel.m_bulk = nullptr; }
    } leave{m_panel};
    m_panel.RunRowDialog(false, m_panel.CtrlBtnPanel()->btnEdit);
    // The binding can be gone by the time the dialog returns; then nothing is written.
    if (!m_taken || !m_panel.Binding())
        return;
    WriteRows();
    if (!m_panel.Binding())
        return;
    ReadAgainAndSelect();
    if (!m_outcome.isEmpty()) {
        QStatusBar* status = m_panel.StatusTarget();
        if (auto* bar = qobject_cast<StatusBar*>(status))
            bar->SetSimpleText(m_outcome);
        else if (status)
            status->showMessage(m_outcome);
    }
}

bool TBulkEditRun::SetClicked(QPushButton* clicked)
{
    KvSNMPRequest2Edits* binding = m_panel.Binding();
    if (!binding)
        return false;
    TEditsPanel& rows = *m_panel.EditsPanel();
    KvSNMPVarList& vars = binding->request.Vars;
    QWidget* owner = clicked->window();
    std::map<int, QString> values;
    bool anyEmpty = false;
    // The key fields show every selected row's keys: they get their own variable's value
    // back before the controls go into the variables. A value that does not convert
    // raises here and the dialog stays open.
    for (int k = 0; k < vars.IndexCount && k < vars.Count(); ++k)
        binding->LoadControls(k);
    binding->PrepareWrite();
    for (int i = 0; i < rows.RowCount() && i < vars.Count(); ++i) {
        // Only ticked, writable rows contribute. Index i serves as both the edits row and the
        // variable entry, so m_values is keyed by variable index.
        if (rows.IsReadOnlyRow(i) || !rows.Row(i).checkBox->isChecked())
            continue;
        anyEmpty = anyEmpty || rows.RowIsEmpty(i);
        values[i] = vars.Entry(i).Value;
    }
    // With nothing ticked it returns false without a message, and the dialog stays open.
    if (values.empty())
        return false;
    if (anyEmpty) {
        MessageDlg(owner, QStringLiteral("Some items are empty."), DialogKind::Warning, DialogButtons::Ok);
        return false;
    }
    m_values = std::move(values);
    m_taken = true;
    // Closing the dialog ends RunRowDialog, and m_taken then lets Run go on to WriteRows.
    owner->close();
    return true;
}

void TBulkEditRun::WriteRows()
{
    KvSNMPRequest2Edits* binding = m_panel.Binding();
    KvSNMPVarList& vars = binding->request.Vars;
    // m_panel is a plain reference; this QPointer tells when the panel has been deleted during a
    // write or an event pump.
    const QPointer<TSNMPListViewPanel> panelAlive(&m_panel);

    TBulkEditProgress progress(m_panel.OwnerWindow(), m_panel.DialogCaption(QStringLiteral(" (Edit %1 rows)").arg(m_rows.size())),
                               int(m_rows.size()));
    progress.show();

    const bool wasSynchronous = binding->synchronous;
    // Each row marks its unticked variables Excluded. Restoring this snapshot after every row
    // stops those marks from carrying over to the next row.
    std::vector<int> access;
    for (int i = 0; i < vars.Count(); ++i)
        access.push_back(vars.Entry(i).Access);
    KvSNMPError refusal;
    bool refused = false;
    // Any nonzero result code is kept as the refusal, together with the device's message.
    binding->SetWriteResultHandler([&](KvSNMPRequest2Controls&, const KvSNMPError& result) {
        if (result.Code != 0) {
            refusal = result;
            refused = true;
        }
    });
    // Synchronous, so each write ends inside WriteVariables and refused is settled before the
    // row's outcome is checked.
    binding->synchronous = true;

    int done = 0;
    QString failedRow;
    for (int k = 0; k < m_rows.size(); ++k) {
        if (progress.Stopped())
            break;
        const int row = m_rows[k];
        const QString name = RowName(row);
        progress.ShowRow(done, name);
        // The row's own keys and values, then the ticked values over them; only the ticked
        // variables go out.
        binding->RowToVariables(row);
        // Index variables keep the row's own keys from RowToVariables. Every later variable is
        // either overwritten with its ticked value or excluded from the write.
        for (int i = vars.IndexCount; i < vars.Count(); ++i) {
            const auto it = m_values.find(i);
            if (it == m_values.end())
                vars.Entry(i).Access |= Access::Excluded;
            else
                vars.Entry(i).Value = it->second;
        }
        bool ok = false;
        try {
            ok = binding->WriteVariables(false, false, QString(), nullptr);
        } catch (const std::exception& e) {
            refusal.Message = ExceptionText(e);
            refused = true;
        }
        // If the panel or its binding vanished during the write, return at once without touching
        // the variables.
        if (!panelAlive || !m_panel.Binding())
            return;
        for (int i = 0; i < vars.Count() && std::size_t(i) < access.size(); ++i)
            vars.Entry(i).Access = access[std::size_t(i)];
        // The first failure ends the run, and done counts only fully written rows. A refusal on
        // the third of five rows gives "2 of 5 rows written".
        if (!ok || refused) {
            failedRow = name;
            if (!refused)
                refusal.Message = QStringLiteral("not written");
            break;
        }
        ++done;
        progress.RowDone(done);
        Q_EMIT progress.rowWritten(done);
        // Stop is seen here, between two rows.
        ProcessMessages();
        if (!panelAlive || !m_panel.Binding())
            return;
    }
    binding->SetWriteResultHandler(nullptr);
    binding->synchronous = wasSynchronous;
    progress.hide();

    // One of three outcomes: the refused row with the device's message, stopped with a count, or
    // every row written.
    const int total = int(m_rows.size());
    if (!failedRow.isEmpty())
        m_outcome = QStringLiteral("%1 refused (%2 of %3 rows written, the rest left as they were): %4")
                        .arg(failedRow)
                        .arg(done)
                        .arg(total)
                        .arg(refusal.Message);
    else if (done < total)
        m_outcome = QStringLiteral("Stopped: %1 of %2 rows written.").arg(done).arg(total);
    else
        m_outcome = QStringLiteral("Set: %1 rows written.").arg(done);
}

void TBulkEditRun::ReadAgainAndSelect()
{
    const QPointer<TSNMPListViewPanel> panelAlive(&m_panel);
    // Read to the end inside the call, so that the read's own status line comes before the
    // run's outcome.
    KvSNMPRequest2Edits* binding = m_panel.Binding();
    const bool wasSynchronous = binding->synchronous;
    binding->synchronous = true;
    // In synchronous mode the read is expected to finish inside RefreshClick. Synchronous is
    // restored only if the same binding is still in place.
    m_panel.RefreshClick();
    if (panelAlive && m_panel.Binding() == binding)
        binding->synchronous = wasSynchronous;
    const auto start = TickCount();
    // If the read is still busy, the events are pumped in 1 ms steps for up to 30 seconds.
    while (!!panelAlive && m_panel.Binding() && m_panel.Binding()->busy()
           && TickCount() - start < kReadAgainWaitMs) {
        ProcessMessages();
        QThread::msleep(1);
    }
    // A read still busy after the wait, or a panel gone, leaves the selection as the read left it.
    if (!panelAlive || !m_panel.Binding() || m_panel.Binding()->busy())
        return;
    ListView* list = m_panel.ListViewPanel()->listView();
    list->clearSelection();
    QTreeWidgetItem* first = nullptr;
    for (int row = 0; row < list->ItemCount(); ++row) {
        // A row is selected again when its key texts equal those of any originally selected row.
        // Without key columns every key list is empty, so every row matches.
        if (!m_keys.contains(RowKeys(row)))
            continue;
        QTreeWidgetItem* item = list->topLevelItem(row);
        if (!first) {
            first = item;
            // The first match becomes the current item without changing the selection, and the
            // view scrolls to it.
            list->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
        }
        item->setSelected(true);
    }
    if (first)
        list->scrollToItem(first);
}
