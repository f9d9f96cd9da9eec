#pragma once

#include "SNMPPanel.h"
#include "validation/KvEditConstraint.h"

class QPushButton;
class TEditsPanel;

// An editor view: one row per variable (TEditsPanel) and the buttons that read and write
// them. "Set Checked" writes the checked rows in one synchronous set; with only one
// writable row it is called "Set" and the row needs no check box.
class TSNMPEditorPanel : public TSNMPPanel {
    Q_OBJECT
public:
    TSNMPEditorPanel(QWidget* parent, KvSNMPRequest2Edits* binding, QStatusBar* outsideStatus = nullptr);

    TEditsPanel* EditsPanel() const { return m_editsPanel; }
    void ReleaseBinding() override;

    // The rows' set-up (see TEditsPanel).
    void SetRowConstraint(int row, const QString& format);
    void SetRowConstraintWithCheck(int row, const QString& format, EditCheck check);
    void SetValueWidth(int width);

    // After a successful write: the waiting window for waitTime milliseconds (the device
    // needs the time), and Refresh disabled.
    bool waitAfterSet = false;
    int waitTime = 3000;
    bool disableRefreshAfterSet = false;

    // Writes the checked rows (the Set Checked or Set button; a button tagged 1 closes
    // its dialog after a successful write). Returns whether the write succeeded.
    bool SetCheckedRows(QPushButton* clicked);
    // Check All and Clear Checks of the rows.
    void CheckAllClick(QPushButton* setChecked);
    void ClearChecksClick(QPushButton* setChecked);
    // Enables the Set button when at least one row is checked.
    void UpdateSetChecked(QPushButton* setChecked);

protected:
    // The editor's own buttons; a list view keeps the rows hidden and uses them in dialogs.
    TSNMPEditorPanel(QWidget* parent, KvSNMPRequest2Edits* binding, QStatusBar* outsideStatus, bool hiddenRows);

    TEditsPanel* m_editsPanel = nullptr;
};
