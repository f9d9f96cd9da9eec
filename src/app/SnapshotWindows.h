#pragma once

#include "config/RestorePlan.h"
#include "config/Snapshot.h"
#include "config/SnapshotCompare.h"

#include <QDialog>

class ListView;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TMainForm;

// The "Tools" menu's configuration snapshots: Save, Compare and Restore. The device is
// read synchronously with the window's events processed after every answer, so that Stop
// works; nothing is written or sent after Stop.
void SaveConfiguration1Click(TMainForm& main);
void CompareConfiguration1Click(TMainForm& main);
void RestoreConfiguration1Click(TMainForm& main);

// What the snapshot windows share: a file field with Browse..., a list, a status line, a
// Stop button while the device is read.
class TSnapshotBaseForm : public QDialog {
public:
    explicit TSnapshotBaseForm(QWidget* owner);

    QLineEdit* edtSnapshot = nullptr;
    ListView* lvList = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* btnStop = nullptr;
    QPushButton* btnClose = nullptr;

    // Reads the device; false (status line says why) on an error or Stop.
    bool ReadDevice(Snapshot& out);
    // Reads the snapshot file of the field; false (status line names file and line).
    bool ReadFile(const QString& path, Snapshot& out);
    void ShowDifferences(const std::vector<SnapshotDifference>& differences);
    void SetStatus(const QString& text);

protected:
    QPushButton* BrowseButton(QLineEdit* field, const char* name);
    bool m_stop = false;
    bool m_busy = false;
};

class TCompareConfigForm : public TSnapshotBaseForm {
public:
    explicit TCompareConfigForm(QWidget* owner);

    QRadioButton* rbDevice = nullptr;
    QRadioButton* rbSnapshot = nullptr;
    QLineEdit* edtOther = nullptr;
    QPushButton* btnCompare = nullptr;

    void CompareClick();
};

class TRestoreConfigForm : public TSnapshotBaseForm {
public:
    explicit TRestoreConfigForm(QWidget* owner);

    QPushButton* btnPlan = nullptr;
    QPushButton* btnRestore = nullptr;

    void PlanClick();
    void RestoreClick();

private:
    Snapshot m_target;
    std::vector<RestoreStep> m_steps;
};

// The progress of Save Configuration: object count, Stop, then the outcome.
class TSaveConfigForm : public TSnapshotBaseForm {
public:
    explicit TSaveConfigForm(QWidget* owner);
    // Reads and writes; the outcome stays in the status line.
    bool SaveTo(const QString& path);
};
