/*
 * Wires an editor view's rows to its button panel and writes the checked rows. The public
 * constructor shows the rows. The protected one with hiddenRows creates them hidden and connects
 * nothing, so a list view can lend them to its dialogs. SetCheckedRows validates typed keys, marks
 * unchecked rows excluded, applies the not-empty and range rules, then makes one synchronous
 * write. It restores the access bits and the synchronous flag on every way out. After a write it
 * may show the waiting window, disable Refresh and close the window holding the clicked button.
 */
#include "SNMPEditorPanel.h"

#include "CtrlBtnPanel.h"
#include "EditsPanel.h"
#include "GUIWaitingFormUnit.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/KvException.h"
#include "platform/Tag.h"
#include "snmp/KeyRanges.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

TSNMPEditorPanel::TSNMPEditorPanel(QWidget* parent, KvSNMPRequest2Edits* binding, QStatusBar* outsideStatus)
    : TSNMPEditorPanel(parent, binding, outsideStatus, false)
{
}

TSNMPEditorPanel::TSNMPEditorPanel(QWidget* parent, KvSNMPRequest2Edits* binding, QStatusBar* outsideStatus,
                                   bool hiddenRows)
    : TSNMPPanel(parent, binding, outsideStatus)
{
    m_editsPanel = new TEditsPanel(this, binding);
    TCtrlBtnPanel* buttons = CtrlBtnPanel();
    // Hidden rows get no button wiring and no SetContent call; the early return leaves
    // btnSetChecked in whatever state the button panel gave it.
    if (hiddenRows) {
        m_editsPanel->hide();
        return;
    }
    buttons->btnSetChecked->setEnabled(false);
    m_editsPanel->OnCheckClicked = [this] { UpdateSetChecked(CtrlBtnPanel()->btnSetChecked); };
    // Resizes only while the rows are this panel's shown content.
    m_editsPanel->OnResized = [this] {
        if (Content() == m_editsPanel)
            Resize();
    };
    connect(buttons->btnSetChecked, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { SetCheckedRows(CtrlBtnPanel()->btnSetChecked); }); });
    connect(buttons->btnCheckAll, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { CheckAllClick(CtrlBtnPanel()->btnSetChecked); }); });
    connect(buttons->btnClearChecks, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { ClearChecksClick(CtrlBtnPanel()->btnSetChecked); }); });
    m_editsPanel->ArrangeCtrlBtn(buttons);
    // SetContent receives a function rather than a size, so the size is taken from the rows
    // whenever it is asked for.
    SetContent(m_editsPanel, [this] { return m_editsPanel->PanelSize(); });
}

void TSNMPEditorPanel::ReleaseBinding()
{
    m_editsPanel->ReleaseBinding();
    TSNMPPanel::ReleaseBinding();
}

void TSNMPEditorPanel::SetRowConstraint(int row, const QString& format)
{
    m_editsPanel->SetRowConstraint(row, format);
}

void TSNMPEditorPanel::SetRowConstraintWithCheck(int row, const QString& format, EditCheck check)
{
    m_editsPanel->SetRowConstraintWithCheck(row, format, std::move(check));
}

void TSNMPEditorPanel::SetValueWidth(int width)
{
    m_editsPanel->SetValueWidth(width);
    // The rows have already laid themselves out; Resize lets the panel follow their new size.
    Resize();
}

void TSNMPEditorPanel::UpdateSetChecked(QPushButton* setChecked)
{
    setChecked->setEnabled(m_editsPanel->AnyChecked());
}

void TSNMPEditorPanel::CheckAllClick(QPushButton* setChecked)
{
    m_editsPanel->CheckAll(true);
    // When no row check box is enabled, Check All leaves the button as it was; this handler only
    // ever enables it.
    if (m_editsPanel->AnyChecked())
        setChecked->setEnabled(true);
}

void TSNMPEditorPanel::ClearChecksClick(QPushButton* setChecked)
{
    m_editsPanel->CheckAll(false);
    // Clear Checks only ever disables the button, and only when no row is still checked
    // afterwards.
    if (!m_editsPanel->AnyChecked())
        setChecked->setEnabled(false);
}

bool TSNMPEditorPanel::SetCheckedRows(QPushButton* clicked)
{
    // Works on a local copy of the binding pointer, because m_binding can become null during the
    // modal message boxes or the write; that case is checked once the block ends.
    KvSNMPRequest2Edits* binding = m_binding;
    if (!binding)
        return false;
    KvSNMPVarList& vars = binding->request.Vars;
    TEditsPanel& rows = *m_editsPanel;
    QWidget* owner = binding->Owner() ? binding->Owner() : window();

    // The write is forced synchronous so that WriteVariables returns with its result. The Restore
    // guard puts the previous flag back.
    const bool wasSynchronous = binding->synchronous;
    binding->synchronous = true;
    // The access bits as they were: the unchecked rows are left out of this write only.
    std::vector<int> access;
    for (int i = 0; i < vars.Count(); ++i)
        access.push_back(vars.Entry(i).Access);
    // Restore's destructor runs on every exit from the block, including the early return and a
    // caught exception. It puts the saved access bits back on as many entries as both the list and
    // the saved vector hold.
    struct Restore {
        KvSNMPRequest2Edits& binding;
        std::vector<int>& access;
        bool synchronous;
        ~Restore()
        {
            KvSNMPVarList& vars = binding.request.Vars;
            for (int i = 0; i < vars.Count() && std::size_t(i) < access.size(); ++i)
                vars.Entry(i).Access = access[std::size_t(i)];
            binding.synchronous = synchronous;
        }
    };

    bool anyEmpty = false;
    bool refused = false;
    bool written = false;
    {
        Restore restore {*binding, access, wasSynchronous};
        try {
            // A new row's typed keys make its instance: "-1" would go out as 4294967295.
            for (int i = 0; i < rows.RowCount() && i < vars.Count() && !refused; ++i) {
                // An Add dialog ticks the key rows; an Edit leaves the listed row's key alone.
                auto* edit = qobject_cast<QLineEdit*>(rows.Row(i).valueControl);
                // Only checked key rows with a line edit are tested against the key ranges. The
                // first problem focuses that edit and stops both the loop and the write.
                if (!rows.IsKeyRow(i) || !edit || !rows.Row(i).checkBox->isChecked())
                    continue;
                const QString problem = KeyRanges::Problem(vars.Entry(i), edit->text());
                if (!problem.isEmpty()) {
                    MessageBox(owner, problem, QStringLiteral("Error"));
                    edit->setFocus();
                    refused = true;
                }
            }
            if (refused)
                return false;
            // PrepareWrite runs only once every checked key has passed.
            binding->PrepareWrite();
            for (int i = 0; i < rows.RowCount() && i < vars.Count(); ++i) {
                // Unchecked rows get Access::Excluded for this write only. A checked row with an
                // empty control sets anyEmpty, which replaces the write below with a warning.
                if (!rows.Row(i).checkBox->isChecked())
                    vars.Entry(i).Access |= Access::Excluded;
                else if (rows.RowIsEmpty(i))
                    anyEmpty = true;
            }
            // Only the first empty row of the not-empty list warns, because refused then stops the
            // remaining checks.
            for (int row : rows.notEmptyRows) {
                if (!refused && row >= 0 && row < rows.RowCount() && rows.RowIsEmpty(row)) {
                    MessageDlg(owner, QStringLiteral("Some items are empty."), DialogKind::Warning, DialogButtons::Ok);
                    refused = true;
                }
            }
            const auto& range = rows.rangeRule;
            // The range is checked only when the row is not empty. For example, with [1, 100] the
            // text " 42 " passes after trimming, while "4.2" or "200" is refused with "<name> must
            // be between 1 and 100.".
            if (!refused && range.row >= 0 && range.row < rows.RowCount() && !rows.RowIsEmpty(range.row)) {
                // A value control that is not a QLineEdit is taken as a QComboBox, and its shown
                // text is used.
                const QString text = qobject_cast<QLineEdit*>(rows.Row(range.row).valueControl)
                                         ? static_cast<QLineEdit*>(rows.Row(range.row).valueControl)->text()
                                         : static_cast<QComboBox*>(rows.Row(range.row).valueControl)->currentText();
                bool number = false;
                const qint64 value = text.trimmed().toLongLong(&number);
                if (!number || value < range.minimum || value > range.maximum) {
                    MessageBox(owner,
                               range.name + QStringLiteral(" must be between ") + QString::number(range.minimum)
                                   + QStringLiteral(" and ") + QString::number(range.maximum) + QStringLiteral("."),
                               QStringLiteral("Error"));
                    refused = true;
                }
            }
            if (!refused) {
                if (anyEmpty)
                    MessageDlg(owner, QStringLiteral("Some items are empty."), DialogKind::Warning, DialogButtons::Ok);
                else
                    written = binding->WriteVariables(false, false, QString(), nullptr);
            }
        } catch (const std::exception& e) {
            // An exception from the checks or the write is shown on the status line, and written
            // stays false.
            binding->ShowStatus(ExceptionText(e));
        }
    }
    if (!m_binding)
        return written;  // the window closed meanwhile

    // exec blocks until the waiting window's countdown accepts it, so the steps below wait for the
    // device time.
    if (written && waitAfterSet) {
        TGUIWaitingForm waiting(window());
        waiting.SetDuration(waitTime);
        waiting.exec();
    }
    if (written && disableRefreshAfterSet)
        CtrlBtnPanel()->btnRefresh->setEnabled(false);
    // A dialog closes once its rows are on the device; after a failure it stays open so
    // that nothing typed is lost.
    if (written && !anyEmpty && !refused && Tag(clicked) == 1) {
        // The window closed is the one holding the clicked button; for a row dialog that is the
        // dialog itself.
        if (QWidget* dialog = clicked->window())
            dialog->close();
    }
    return written;
}
