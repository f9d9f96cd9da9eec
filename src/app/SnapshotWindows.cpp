/*
 * Implements the Save, Compare and Restore configuration dialogs on a shared base dialog. The base
 * creates the file field, list, status line and the Stop and Close buttons, and each derived form
 * lays them out itself. ReadDevice reads the device synchronously and processes window events
 * after each progress report, so clicks arrive mid-read. m_busy therefore keeps the click handlers
 * from starting a second operation, and m_stop carries Stop into the reader. Restore has to be
 * done in order: Show Plan reads the file and the device and builds the steps, and only then can
 * Restore apply them and compare the device again.
 */
#include "SnapshotWindows.h"

#include "MainFormUnit.h"
#include "SnapshotPlaces.h"
#include "config/ConfigObjects.h"
#include "config/SnapshotReader.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/ListView.h"
#include "snmp/SessionDefaults.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// File-dialog filter shared by Browse... and the save dialog.
const char* const kFilter = "Configuration snapshots (*.snmprec)";

// Agent address, a hyphen, the local time to the minute, and the ".snmprec" extension.
QString SuggestedName()
{
    return SessionDefaults.Device.Address + QLatin1Char('-')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmm")) + QStringLiteral(".snmprec");
}

// The button is owned by parent and carries the given object name; the caller places it in a
// layout.
QPushButton* Button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

// Widgets are created here but not laid out. Each derived constructor decides which of them appear
// and where. The menu places are installed before any difference can be described.
TSnapshotBaseForm::TSnapshotBaseForm(QWidget* owner) : QDialog(owner)
{
    InstallSnapshotPlaces();
    edtSnapshot = new QLineEdit(this);
    edtSnapshot->setObjectName(QStringLiteral("edtSnapshot"));
    edtSnapshot->setMinimumWidth(420);
    lvList = new ListView(this);
    lvList->setObjectName(QStringLiteral("lvList"));
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setFrameShape(QFrame::StyledPanel);
    lblStatus->setWordWrap(true);
    lblStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    btnStop = Button(this, "btnStop", QStringLiteral("Stop"));
    // Stop is enabled only while ReadDevice runs.
    btnStop->setEnabled(false);
    btnClose = Button(this, "btnClose", QStringLiteral("Close"));
    // Stop only raises the flag; the read notices it at its next progress report.
    connect(btnStop, &QPushButton::clicked, this, [this] { m_stop = true; });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

// Opens the file dialog at the field's current text. Cancelling returns an empty name and leaves
// the field unchanged.
QPushButton* TSnapshotBaseForm::BrowseButton(QLineEdit* field, const char* name)
{
    QPushButton* b = Button(this, name, QStringLiteral("Browse..."));
    connect(b, &QPushButton::clicked, this, [this, field] {
        FileDialogRequest r;
        r.owner = this;
        r.title = QStringLiteral("Open Snapshot");
        r.suggestedPath = field->text();
        r.filter = QLatin1String(kFilter);
        const QString name = AskOpenFileName(r);
        if (!name.isEmpty())
            field->setText(name);
    });
    return b;
}

void TSnapshotBaseForm::SetStatus(const QString& text)
{
    lblStatus->setText(text);
}

// m_stop is cleared first, so a Stop pressed during an earlier read cannot end this one. Close is
// disabled while the read pumps events.
bool TSnapshotBaseForm::ReadDevice(Snapshot& out)
{
    m_stop = false;
    m_busy = true;
    btnStop->setEnabled(true);
    btnClose->setEnabled(false);
    SnapshotReader reader(SessionTarget(false), ConfigObjectSet::Device());
    // Called by the reader with the running object count. Returning false tells it to stop, so a
    // Stop click handled by ProcessMessages takes effect at the next report.
    reader.Progress = [this](int objects) {
        SetStatus(QStringLiteral("Reading the device: %1 objects").arg(objects));
        ProcessMessages();
        return !m_stop;
    };
    QString error;
    const bool ok = reader.Read(out, error);
    // The buttons are restored whether the read succeeded, failed or was stopped.
    m_busy = false;
    btnStop->setEnabled(false);
    btnClose->setEnabled(true);
    // After a success the status line keeps the last progress text; callers usually replace it.
    if (!ok)
        SetStatus(reader.Stopped() ? QStringLiteral("Stopped.") : QStringLiteral("Reading the device failed: ") + error);
    return ok;
}

bool TSnapshotBaseForm::ReadFile(const QString& path, Snapshot& out)
{
    QString error;
    // A blank or whitespace-only path is rejected before any file access.
    if (path.trimmed().isEmpty()) {
        SetStatus(QStringLiteral("Choose a snapshot file."));
        return false;
    }
    if (!SnapshotFile::Read(path, out, error)) {
        // The reader's error text is shown as it is.
        SetStatus(error);
        return false;
    }
    return true;
}

void TSnapshotBaseForm::ShowDifferences(const std::vector<SnapshotDifference>& differences)
{
    // The columns are rebuilt on every call, so the same list can switch from Restore's Step/What
    // columns to differences. An empty vector leaves only the headers.
    lvList->ClearItems();
    lvList->ClearColumns();
    for (const char* c : {"Menu path or window", "Label", "Instance", "Before", "After"})
        lvList->AddColumn(QString::fromLatin1(c));
    std::vector<DifferenceText> rows;
    // Each difference is turned into display text using the device's object set, which includes
    // the places installed by InstallSnapshotPlaces.
    for (const SnapshotDifference& d : differences)
        rows.push_back(SnapshotCompare::Describe(d, ConfigObjectSet::Device()));
    // Grouped by place; within a place in OID order, as they came.
    std::stable_sort(rows.begin(), rows.end(), [](const DifferenceText& a, const DifferenceText& b) { return a.place < b.place; });
    for (const DifferenceText& t : rows)
        lvList->AddItem({t.place, t.label, t.instance, t.before, t.after});
    lvList->FitAutoColumns();
}

// ---------------------------------------------------------------------------------

TCompareConfigForm::TCompareConfigForm(QWidget* owner) : TSnapshotBaseForm(owner)
{
    setObjectName(QStringLiteral("CompareConfigForm"));
    setWindowTitle(QStringLiteral("Compare Configuration"));
    rbDevice = new QRadioButton(QStringLiteral("The device"), this);
    rbDevice->setObjectName(QStringLiteral("rbDevice"));
    // The device is the default thing to compare against.
    rbDevice->setChecked(true);
    rbSnapshot = new QRadioButton(QStringLiteral("Another snapshot:"), this);
    rbSnapshot->setObjectName(QStringLiteral("rbSnapshot"));
    edtOther = new QLineEdit(this);
    edtOther->setObjectName(QStringLiteral("edtOther"));
    btnCompare = Button(this, "btnCompare", QStringLiteral("Compare"));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Snapshot:"), this), 0, 0);
    grid->addWidget(edtSnapshot, 0, 1);
    grid->addWidget(BrowseButton(edtSnapshot, "btnBrowse"), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Compare with:"), this), 1, 0);
    grid->addWidget(rbDevice, 1, 1);
    grid->addWidget(rbSnapshot, 2, 0);
    grid->addWidget(edtOther, 2, 1);
    grid->addWidget(BrowseButton(edtOther, "btnBrowseOther"), 2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnCompare);
    buttons->addWidget(btnStop);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(lvList, 1);
    layout->addWidget(lblStatus);
    layout->addLayout(buttons);
    resize(900, 520);
    // Shows the difference column headers before anything has been compared.
    ShowDifferences({});
    SetStatus(QStringLiteral("Choose a snapshot and what to compare it with."));
    connect(btnCompare, &QPushButton::clicked, this, &TCompareConfigForm::CompareClick);
}

void TCompareConfigForm::CompareClick()
{
    // The handler can be re-entered through events processed during a device read, so it returns
    // while one is running.
    if (m_busy)
        return;
    Snapshot before, after;
    // The first snapshot is always read first; it is the "before" side.
    if (!ReadFile(edtSnapshot->text(), before))
        return;
    if (rbSnapshot->isChecked()) {
        QString error;
        // "after" comes from the second file, and both files must be of the same model.
        if (!ReadFile(edtOther->text(), after))
            return;
        if (!SnapshotCompare::SameModel(before.header, after.header, edtSnapshot->text(), edtOther->text(), error)) {
            SetStatus(error);
            return;
        }
    } else {
        QString error;
        // The model check comes before the device is read, so a snapshot of another model sends no
        // requests.
        if (!CheckSnapshotModel(SessionTarget(false), before.header, edtSnapshot->text(), error)) {
            SetStatus(error);
            return;
        }
        if (!ReadDevice(after))
            return;
    }
    // Snapshot against the second file or the device, described with the device's object set.
    const auto differences = SnapshotCompare::Compare(before.objects, after.objects, ConfigObjectSet::Device());
    ShowDifferences(differences);
    SetStatus(differences.empty() ? QStringLiteral("No differences.")
                                  : QStringLiteral("%1 differences (before: the snapshot; after: %2).")
                                        .arg(differences.size())
                                        .arg(rbSnapshot->isChecked() ? QStringLiteral("the other snapshot") : QStringLiteral("the device")));
}

// ---------------------------------------------------------------------------------

TRestoreConfigForm::TRestoreConfigForm(QWidget* owner) : TSnapshotBaseForm(owner)
{
    setObjectName(QStringLiteral("RestoreConfigForm"));
    setWindowTitle(QStringLiteral("Restore Configuration"));
    btnPlan = Button(this, "btnPlan", QStringLiteral("Show Plan"));
    btnRestore = Button(this, "btnRestore", QStringLiteral("Restore"));
    // Restore stays disabled until Show Plan has produced at least one step.
    btnRestore->setEnabled(false);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Snapshot:"), this));
    top->addWidget(edtSnapshot, 1);
    top->addWidget(BrowseButton(edtSnapshot, "btnBrowse"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnPlan);
    buttons->addWidget(btnRestore);
    buttons->addWidget(btnStop);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lvList, 1);
    layout->addWidget(lblStatus);
    layout->addLayout(buttons);
    resize(900, 520);
    lvList->AddColumn(QStringLiteral("Step"));
    lvList->AddColumn(QStringLiteral("What"));
    SetStatus(QStringLiteral("Choose a snapshot; the plan is shown before anything is sent."));
    connect(btnPlan, &QPushButton::clicked, this, &TRestoreConfigForm::PlanClick);
    connect(btnRestore, &QPushButton::clicked, this, &TRestoreConfigForm::RestoreClick);
    // Editing the path discards the plan, so Restore never applies steps that were built for
    // another file.
    connect(edtSnapshot, &QLineEdit::textChanged, this, [this] {
        m_steps.clear();
        btnRestore->setEnabled(false);
    });
}

// Builds the plan from the current device and the file. The old plan is dropped first, so a
// failure at any step leaves Restore disabled.
void TRestoreConfigForm::PlanClick()
{
    if (m_busy)
        return;
    m_steps.clear();
    btnRestore->setEnabled(false);
    lvList->ClearItems();
    Snapshot current;
    QString error;
    // m_target keeps the file's snapshot; RestoreClick compares the device against it after
    // applying.
    if (!ReadFile(edtSnapshot->text(), m_target))
        return;
    if (!CheckSnapshotModel(SessionTarget(false), m_target.header, edtSnapshot->text(), error)) {
        SetStatus(error);
        return;
    }
    if (!ReadDevice(current))
        return;
    // Steps that turn the device's current objects into the target's.
    m_steps = RestorePlan::Plan(current.objects, m_target.objects, ConfigObjectSet::Device());
    // The columns are reset because ShowDifferences may have replaced them after an earlier
    // restore.
    lvList->ClearColumns();
    lvList->AddColumn(QStringLiteral("Step"));
    lvList->AddColumn(QStringLiteral("What"));
    for (std::size_t i = 0; i < m_steps.size(); ++i)
        lvList->AddItem({QString::number(i + 1), m_steps[i].what});
    lvList->FitAutoColumns();
    const RestorePlan::Summary s = RestorePlan::Summarize(m_steps);
    SetStatus(m_steps.empty() ? QStringLiteral("The device already holds this configuration.")
                              : QStringLiteral("Plan: %1 objects to set, %2 rows to create, %3 rows to destroy. Nothing has been sent yet.")
                                    .arg(s.objects).arg(s.creates).arg(s.destroys));
    btnRestore->setEnabled(!m_steps.empty());
}

void TRestoreConfigForm::RestoreClick()
{
    // Needs a plan from Show Plan and no operation in progress.
    if (m_busy || m_steps.empty())
        return;
    const RestorePlan::Summary s = RestorePlan::Summarize(m_steps);
    const QString question = QStringLiteral("Restore %1 to the device %2?\n\n%3 objects to set, %4 rows to create, %5 rows to destroy.")
                                 .arg(QFileInfo(edtSnapshot->text()).fileName(), SessionDefaults.Device.Address)
                                 .arg(s.objects).arg(s.creates).arg(s.destroys);
    // Anything but Yes cancels and keeps the plan.
    if (MessageDlg(this, question, DialogKind::Confirmation, DialogButtons::YesNo) != DialogButton::Yes)
        return;
    m_busy = true;
    btnRestore->setEnabled(false);
    // The progress callback returns nothing, so it never checks m_stop. Stop is not enabled during
    // the apply.
    const RestoreResult result = RestorePlan::Apply(SessionTarget(true), m_steps, ConfigObjectSet::Device(), [this](int done) {
        SetStatus(QStringLiteral("Restoring: %1 of %2 steps").arg(done).arg(m_steps.size()));
        ProcessMessages();
    });
    m_busy = false;
    // The plan is dropped whatever the result, so another restore needs a new plan.
    m_steps.clear();
    const QString outcome = result.ok ? QStringLiteral("Restored: %1 steps applied.").arg(result.applied) : result.error;
    // Compare again: what still differs.
    Snapshot after;
    // If the re-read fails, ReadDevice has already put its reason in the status line, and the
    // restore outcome is placed before it.
    if (!ReadDevice(after)) {
        SetStatus(outcome + QLatin1Char(' ') + lblStatus->text());
        return;
    }
    // Compares against the snapshot that was restored, not against the device before the restore.
    const auto differences = SnapshotCompare::Compare(m_target.objects, after.objects, ConfigObjectSet::Device());
    ShowDifferences(differences);
    SetStatus(outcome + (differences.empty() ? QStringLiteral(" The device now holds the snapshot's configuration.")
                                             : QStringLiteral(" Still different: %1 (listed).").arg(differences.size())));
}

// ---------------------------------------------------------------------------------

TSaveConfigForm::TSaveConfigForm(QWidget* owner) : TSnapshotBaseForm(owner)
{
    setObjectName(QStringLiteral("SaveConfigForm"));
    setWindowTitle(QStringLiteral("Save Configuration"));
    // The path comes from the save dialog and is only displayed, so there is no Browse... and no
    // list.
    edtSnapshot->setReadOnly(true);
    lvList->hide();
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Snapshot:"), this));
    top->addWidget(edtSnapshot, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnStop);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lblStatus);
    layout->addLayout(buttons);
    resize(560, 140);
}

// Reads the device and writes the file at path. The outcome stays in the status line for the
// caller's exec.
bool TSaveConfigForm::SaveTo(const QString& path)
{
    edtSnapshot->setText(path);
    Snapshot snapshot;
    if (!ReadDevice(snapshot)) {
        // Replaces ReadDevice's "Stopped." to make clear that no file was written. A read error
        // keeps ReadDevice's message.
        if (m_stop)
            SetStatus(QStringLiteral("Stopped: nothing was written."));
        return false;
    }
    QString error;
    // Only a complete read is written.
    if (!SnapshotFile::Write(path, snapshot, ConfigObjectSet::Device(), error)) {
        SetStatus(error);
        return false;
    }
    SetStatus(QStringLiteral("Saved %1 objects. %2 tables or groups are empty or absent on the agent.")
                  .arg(snapshot.objects.size())
                  .arg(snapshot.header.absentTables));
    return true;
}

// ---------------------------------------------------------------------------------

void SaveConfiguration1Click(TMainForm& main)
{
    // Asks for the path first. Cancelling returns before any form exists or the device is read.
    FileDialogRequest r;
    r.owner = &main;
    r.title = QStringLiteral("Save Configuration");
    r.suggestedPath = SuggestedName();
    r.filter = QLatin1String(kFilter);
    r.defaultSuffix = QStringLiteral("snmprec");
    const QString path = AskSaveFileName(r);
    if (path.isEmpty())
        return;
    TSaveConfigForm form(&main);
    // Shown before SaveTo so the progress is visible during the synchronous read. exec then keeps
    // the outcome on screen until Close.
    form.show();
    form.SaveTo(path);
    form.exec();
}

void CompareConfiguration1Click(TMainForm& main)
{
    // Modal; the comparison runs from the form's Compare button.
    TCompareConfigForm form(&main);
    form.exec();
}

void RestoreConfiguration1Click(TMainForm& main)
{
    TRestoreConfigForm form(&main);
    form.exec();
}
