// The Tools menu's snapshot windows against trxsim: Save with its outcome and Stop,
// Compare listing the differences as the views show them, Restore showing its plan,
// sending nothing until confirmed, then comparing again.
#include "app/SnapshotWindows.h"
#include "config/ConfigObjects.h"
#include "config/SnapshotReader.h"
#include "platform/ListView.h"
#include "support/DialogRecorder.h"
#include "support/SimFixture.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Prefix of the Q-BRIDGE-MIB per-port VLAN ID column; appending a port number names that port's
// object, so PVID "6" is port 6, which the compare list shows as "VLAN ID|port 6".
#define PVID "1.3.6.1.2.1.17.7.1.4.5.1.1."
// Prefix of the Q-BRIDGE-MIB static VLAN entry; "2.10" is column 2 (egress ports) of VLAN 10,
// which the compare list shows as "Egress Ports|VLAN 10".
#define QVLAN "1.3.6.1.2.1.17.7.1.4.3.1."

// Each test gets its own temporary directory for snapshot files, and QTemporaryDir removes it with
// the fixture.
class SnapshotWindows : public SimTest {
protected:
    // Saves the device's configuration into the named file and returns its path even when saving
    // fails; the failure is recorded with the status line's text.
    QString Save(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        TSaveConfigForm form(nullptr);
        EXPECT_TRUE(form.SaveTo(path)) << form.lblStatus->text().toStdString();
        return path;
    }

    QTemporaryDir m_dir;
};

TEST_F(SnapshotWindows, SaveWritesTheFileAndStopWritesNothing)
{
    const QString path = m_dir.filePath(QStringLiteral("a.snmprec"));
    {
        TSaveConfigForm form(nullptr);
        ASSERT_TRUE(form.SaveTo(path));
        // A finished save reports the tables or groups it found empty or absent, then allows only
        // Close.
        EXPECT_TRUE(form.lblStatus->text().startsWith("Saved ")) << form.lblStatus->text().toStdString();
        EXPECT_TRUE(form.lblStatus->text().contains("tables or groups are empty or absent on the agent"));
        EXPECT_TRUE(form.btnClose->isEnabled());
        EXPECT_FALSE(form.btnStop->isEnabled());
    }
    Snapshot s;
    QString error;
    EXPECT_TRUE(SnapshotFile::Read(path, s, error)) << error.toStdString();

    const QString stopped = m_dir.filePath(QStringLiteral("b.snmprec"));
    TSaveConfigForm form(nullptr);
    form.show();
    // The click is only queued, so it runs once SaveTo turns the event loop while saving; it must
    // not run before SaveTo starts.
    QTimer::singleShot(0, form.btnStop, &QPushButton::click);
    EXPECT_FALSE(form.SaveTo(stopped));
    EXPECT_EQ(form.lblStatus->text(), "Stopped: nothing was written.");
    EXPECT_FALSE(QFile::exists(stopped));
}

TEST_F(SnapshotWindows, CompareListsDifferencesAsTheViewsShowThem)
{
    const QString first = Save(QStringLiteral("first.snmprec"));
    ASSERT_TRUE(Sim().Set(PVID "6", "u", "20").Ok());
    // Port 6 goes from VLAN 1 to 20, and VLAN 10's egress ports go from 1-2 to 1-4: the first
    // octet F0 sets the bits of ports 1 to 4.
    ASSERT_TRUE(Sim().Set(QVLAN "2.10", "x", "F000000000000000").Ok());

    TCompareConfigForm form(nullptr);
    form.edtSnapshot->setText(first);
    form.btnCompare->click();
    ASSERT_EQ(form.lvList->ItemCount(), 2) << form.lblStatus->text().toStdString();
    EXPECT_EQ(form.lblStatus->text(), "2 differences (before: the snapshot; after: the device).");
    QStringList rows;
    for (int i = 0; i < form.lvList->ItemCount(); ++i)
        rows << form.lvList->RowTexts(i).mid(1).join(QLatin1Char('|'));
    EXPECT_TRUE(rows.contains("Egress Ports|VLAN 10|1-2|1-4")) << rows.join('\n').toStdString();
    EXPECT_TRUE(rows.contains("VLAN ID|port 6|1|20")) << rows.join('\n').toStdString();

    // Against a second snapshot instead of the device.
    const QString second = Save(QStringLiteral("second.snmprec"));
    // Port 6 is put back after the second save, so a snapshot-to-snapshot compare must still find
    // both differences; the device no longer takes part.
    ASSERT_TRUE(Sim().Set(PVID "6", "u", "1").Ok());
    form.rbSnapshot->setChecked(true);
    form.edtOther->setText(second);
    form.btnCompare->click();
    EXPECT_EQ(form.lvList->ItemCount(), 2);

    // A file that is none: the status line names it and its line, the list stays empty.
    const QString bad = m_dir.filePath(QStringLiteral("bad.snmprec"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a snapshot\n");
    f.close();
    form.edtSnapshot->setText(bad);
    form.btnCompare->click();
    // Unreadable files are reported as path:line: message.
    EXPECT_TRUE(form.lblStatus->text().startsWith(bad + ":1: not a configuration snapshot")) << form.lblStatus->text().toStdString();
}

TEST_F(SnapshotWindows, RestoreShowsThePlanAndSendsOnlyWhenConfirmed)
{
    const QString snapshot = Save(QStringLiteral("before.snmprec"));
    // Port 8 now differs from the snapshot's value 1, so the plan holds exactly one object to set.
    ASSERT_TRUE(Sim().Set(PVID "8", "u", "20").Ok());

    DialogRecorder dialogs;
    TRestoreConfigForm form(nullptr);
    form.edtSnapshot->setText(snapshot);
    form.btnPlan->click();
    ASSERT_EQ(form.lvList->ItemCount(), 1) << form.lblStatus->text().toStdString();
    EXPECT_TRUE(form.lvList->SubItem(0, 0).contains("port 8")) << form.lvList->SubItem(0, 0).toStdString();
    EXPECT_EQ(form.lblStatus->text(), "Plan: 1 objects to set, 0 rows to create, 0 rows to destroy. Nothing has been sent yet.");
    ASSERT_TRUE(form.btnRestore->isEnabled());

    // The next confirmation is answered No, so the restore must send nothing and port 8 keeps 20.
    dialogs.Answer(DialogButton::No);
    form.btnRestore->click();
    EXPECT_EQ(dialogs.Count(), 1);
    EXPECT_TRUE(dialogs.LastText().contains("1 objects to set, 0 rows to create, 0 rows to destroy")) << dialogs.LastText().toStdString();
    EXPECT_EQ(Sim().Get(PVID "8"), "20") << "nothing sent after No";

    // After Yes the plan is applied, port 8 reads 1 again and the plan list is emptied.
    dialogs.Answer(DialogButton::Yes);
    form.btnRestore->click();
    EXPECT_EQ(Sim().Get(PVID "8"), "1");
    EXPECT_EQ(form.lvList->ItemCount(), 0);
    EXPECT_EQ(form.lblStatus->text(), "Restored: 1 steps applied. The device now holds the snapshot's configuration.");
}

} // namespace
