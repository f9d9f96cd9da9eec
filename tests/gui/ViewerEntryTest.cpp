// The main window's viewer entries start the viewer program, which talks to the agent
// with the settings the module was started with.
#include "MainWindowHarness.h"

#include "platform/StatusBar.h"
#include "support/DialogRecorder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A directory that stands first on PATH for the test, and the capture prefix of a viewer
// started from it (inherited through the environment).
class ViewerFromTheMenu : public SimTest {
protected:
    // The temporary directory goes in front of the saved PATH, so a program placed in it is found
    // before any installed program of the same name.
    void SetUp() override
    {
        SimTest::SetUp();
        // The old PATH is kept so TearDown can restore it; otherwise later tests would still
        // search the temporary directory, which is removed along with m_bin.
        m_path = qgetenv("PATH");
        qputenv("PATH", m_bin.path().toUtf8() + ":" + m_path);
        qputenv("TRX_VIEWER_CAPTURE", Capture().toUtf8());
    }
    void TearDown() override
    {
        // TearDown undoes SetUp's environment changes before the base fixture tears down.
        qunsetenv("TRX_VIEWER_CAPTURE");
        qputenv("PATH", m_path);
        SimTest::TearDown();
    }
    // Capture is a prefix, not a file: the viewer's text is read from the prefix plus ".txt", and
    // the test waits for the prefix plus ".png".
    QString Capture() const { return m_bin.filePath(QStringLiteral("capture")); }
    QString CapturedText() const
    {
        QFile f(Capture() + QStringLiteral(".txt"));
        // A missing or unreadable file gives an empty string, so the checks below fail and print
        // that empty text.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir m_bin;
    QByteArray m_path;
};

TEST_F(ViewerFromTheMenu, IfTableEntryStartsTheViewerThatShowsTheAgentsInterfaces)
{
    // The real viewer binary is linked into the directory under the name "MIB", which is the
    // program this menu entry starts from PATH.
    ASSERT_TRUE(QFile::link(QStringLiteral(TRX_BINARY_DIR "/bin/trxviewer"), m_bin.filePath(QStringLiteral("MIB"))));
    AgentSetup agent(Sim().Port());
    DialogRecorder dialogs;
    TMainForm form(agent.Arguments());
    form.menuItem(QStringLiteral("IFTable1"))->trigger();
    EXPECT_EQ(form.StatusPanel0()->text(), "");
    // Up to 40 s is allowed for the viewer to start, read the agent and write its capture.
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(Capture() + QStringLiteral(".png")); }, 40000));
    const QString shown = CapturedText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("caption: IF Table: 127.0.0.1\n"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("\n1\tPort 1\tethernetCsmacd\t1500\t1000000000\t"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("\nstatus: Get: Ok!"))) << shown.toStdString();
}

TEST_F(ViewerFromTheMenu, SnmpV3EntryPassesTheTwelveSwitchesInOrder)
{
    // A stand-in that records its arguments, one per line.
    QFile script(m_bin.filePath(QStringLiteral("Rmon")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script writes a ".part" file and then renames it to ".args". The test waits only for the
    // ".args" name, so it never reads a half-written list.
    script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0.args\"\n");
    script.close();
    // Owner-execute permission lets the entry run the script as a program found on PATH.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    AgentSetup agent(Sim().Port(), &SimUsers::ShaDes);
    DialogRecorder dialogs;
    TMainForm form(agent.Arguments());
    form.menuItem(QStringLiteral("History1"))->trigger();
    QFile recorded(m_bin.filePath(QStringLiteral("Rmon.args")));
    ASSERT_TRUE(WaitFor([&] { return recorded.exists(); }, 10000));
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    const QString port = QString::number(Sim().Port());
    // SkipEmptyParts drops the empty piece after printf's final newline, leaving exactly one
    // string per argument.
    EXPECT_EQ(QString::fromUtf8(recorded.readAll()).split('\n', Qt::SkipEmptyParts),
              QStringList({"/I127.0.0.1", "/t" + port, "/v3", "/d", "/m3", "/nshades", "/l3", "/a3", "/p2",
                           "/Aauthpass-sha", "/Pprivpass-sha", "/c", "/TRmon_History"}));
}

} // namespace
