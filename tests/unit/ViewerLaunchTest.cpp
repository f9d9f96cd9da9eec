/*
 * Tests how viewer programs are named, built and started. MakeViewerCommandLine turns
 * AgentParameters and a /T viewer argument into one line whose first word is the program named
 * before the underscore. SplitViewerCommandLine breaks that line on blanks, and LaunchViewer finds
 * the program through ViewerDirectories and FindProgramIn and starts it with the split words.
 * Community versions pass only the address and the two communities, while a Version of exactly "3"
 * passes eleven switches in a fixed order. Scripts written into a temporary folder on PATH record
 * what they receive, so the arguments, the absence of shell parsing and the viewer's environment
 * can be checked.
 */
#include "app/ViewerLaunch.h"
#include "platform/InstallLayout.h"
#include "platform/Paths.h"
#include "platform/ProgramStart.h"
#include "platform/Registry.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Port and security name are set so the community tests can show they are dropped unless the
// version is 3.
AgentParameters V1Parameters()
{
    AgentParameters p;
    p.Address = "a.b.c.d";
    p.ReadCommunity = "R";
    p.WriteCommunity = "W";
    // Set but not passed without SNMPv3.
    p.AgentPort = "1161";
    p.SecurityName = "admin";
    return p;
}

AgentParameters V3Parameters()
{
    AgentParameters p;
    p.Address = "192.0.2.10";
    p.ReadCommunity = "public";
    p.WriteCommunity = "private";
    p.AgentPort = "161";
    p.Version = "3";
    p.ContextEngineID = "800007e5017f000001";
    p.SecurityModel = "3";
    p.SecurityName = "admin";
    p.SecurityLevel = "3";
    p.AuthProtocol = "2";
    p.PrivProtocol = "2";
    p.AuthPassword = "authpass1";
    p.PrivPassword = "privpass1";
    p.ContextName = "ctx";
    return p;
}

TEST(ViewerLaunch, CommunityVersionsPassAddressAndCommunities)
{
    // Only the exact text "3" selects SNMPv3. " 3", "03" and "3 " all give the community form, so
    // the comparison is on the text, not a parsed number.
    for (const char* version : {"", "0", "1", "2", " 3", "03", "3 "}) {
        AgentParameters p = V1Parameters();
        p.Version = version;
        EXPECT_EQ(MakeViewerCommandLine(p, "/TMIB_IFTable"), "MIB /Ia.b.c.d /RR /WW /TMIB_IFTable")
            << '"' << version << '"';
    }
}

// The order is /I /t /v3 /d /m /n /l /a /p /A /P /c, then the viewer argument. Communities are
// left out even though they are set.
TEST(ViewerLaunch, SnmpV3PassesTheElevenSwitchesInOrderAndNoCommunities)
{
    EXPECT_EQ(MakeViewerCommandLine(V3Parameters(), "/TMIB_IFTable"),
              "MIB /I192.0.2.10 /t161 /v3 /d800007e5017f000001 /m3 /nadmin /l3 /a2 /p2 /Aauthpass1 /Pprivpass1 "
              "/cctx /TMIB_IFTable");
}

// Empty values still produce bare switches, so the line keeps its shape. An empty AgentParameters
// gives the community form.
TEST(ViewerLaunch, EmptySettingsAreWrittenAsBareSwitches)
{
    AgentParameters p;
    p.Version = "3";
    EXPECT_EQ(MakeViewerCommandLine(p, "/TRmon_History"), "Rmon /I /t /v3 /d /m /n /l /a /p /A /P /c /TRmon_History");
    EXPECT_EQ(MakeViewerCommandLine(AgentParameters{}, "/TRmon_History"), "Rmon /I /R /W /TRmon_History");
}

// The name is the text after "/T" up to the first underscore, and later underscores are ignored.
// It is empty when there is no underscore, no "/T", or nothing between them.
TEST(ViewerLaunch, ProgramIsTheTextBetweenSlashTAndTheFirstUnderscore)
{
    const struct {
        const char* argument;
        const char* program;
    } cases[] = {{"/TMIB_IFTable", "MIB"},
                 {"/TIFMib_LastChangeTable", "IFMib"},
                 {"/TEthernetLike_dot3StatsTable", "EthernetLike"},
                 {"/TRmon_AlarmEvent", "Rmon"},
                 {"/TBridge_TpPortInfo", "Bridge"},
                 {"/TA_B_C", "A"},
                 {"/T_x", ""},
                 {"/TNoUnderscore", ""},
                 {"_x", ""},
                 {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(ViewerProgramName(c.argument), c.program) << c.argument;
}

// Values are not quoted, so a value with blanks becomes several words, and a run of blanks yields
// no empty word.
TEST(ViewerLaunch, ValuesWithBlanksArriveSplit)
{
    AgentParameters p = V1Parameters();
    p.ReadCommunity = "my  community";
    const QString line = MakeViewerCommandLine(p, "/TMIB_Info") + " ";
    EXPECT_EQ(line, "MIB /Ia.b.c.d /Rmy  community /WW /TMIB_Info ");
    EXPECT_EQ(SplitViewerCommandLine(line), QStringList({"MIB", "/Ia.b.c.d", "/Rmy", "community", "/WW", "/TMIB_Info"}));
}

TEST(ViewerLaunch, MissingProgramIsReportedNotSilent)
{
    const QString before = ViewerAgentAddress();
    QString error;
    EXPECT_FALSE(LaunchViewer(V1Parameters(), "/TNoSuchViewerProgram_X", "", &error));
    EXPECT_TRUE(error.contains("NoSuchViewerProgram")) << error.toStdString();
    EXPECT_FALSE(LaunchViewer(V1Parameters(), "/TNoUnderscore", "", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ViewerAgentAddress(), before);
}

// A stand-in viewer found on PATH writes the arguments it was given, one per line.
class ViewerOnPath : public ::testing::Test {
protected:
    // The script writes each argument on its own line into a ".part" file, then renames it.
    // ReceivedArguments waits only for the final name, so it never reads a half-written list. The
    // temporary folder goes first on PATH, with ':' as the separator, and TearDown restores the
    // saved PATH.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_output = QDir(m_dir.path()).filePath("arguments.txt");
        QFile script(QDir(m_dir.path()).filePath("Rmon"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1.part'\n"
                                    "mv '%1.part' '%1'\n")
                         .arg(m_output)
                         .toUtf8());
        script.close();
        ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        m_path = qgetenv("PATH");
        qputenv("PATH", QDir::toNativeSeparators(m_dir.path()).toLocal8Bit() + ":" + m_path);
    }
    void TearDown() override { qputenv("PATH", m_path); }

    QStringList ReceivedArguments()
    {
        // The marker entries make a failed comparison show what went wrong instead of an empty
        // list.
        if (!WaitFor([&] { return QFileInfo::exists(m_output); }, 10000))
            return {"(viewer never ran)"};
        QFile f(m_output);
        if (!f.open(QIODevice::ReadOnly))
            return {"(unreadable)"};
        // SkipEmptyParts drops the empty part after the final newline.
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir m_dir;
    QString m_output;
    QByteArray m_path;
};

// The read community holds ';' and "$( )" around a command that would create the marker file. The
// viewer receiving those pieces split only on blanks, and the marker never appearing, show no
// shell read the line.
TEST_F(ViewerOnPath, StartsTheNamedProgramWithTheSplitArgumentsAndNoShell)
{
    AgentParameters p = V1Parameters();
    p.Address = "127.0.0.1";
    const QString marker = QDir(m_dir.path()).filePath("shell-ran");
    p.ReadCommunity = "pub;touch " + marker + ";$(touch " + marker + ")";
    p.WriteCommunity = "private";
    QString error;
    ASSERT_TRUE(LaunchViewer(p, "/TRmon_AlarmEvent", "", &error)) << error.toStdString();
    EXPECT_EQ(ReceivedArguments(),
              QStringList({"/I127.0.0.1", "/Rpub;touch", marker + ";$(touch", marker + ")", "/Wprivate",
                           "/TRmon_AlarmEvent"}));
    EXPECT_FALSE(QFileInfo::exists(marker));
    EXPECT_EQ(ViewerAgentAddress(), "127.0.0.1");
}

// TRX_SETTINGS_FILE is unset before the launch, so the value the script prints must come from
// LaunchViewer and must equal Registry::StoreFile(). It is restored before the assertions so a
// failure cannot leave it unset.
TEST_F(ViewerOnPath, TheViewerReadsTheModulesSettingsStoreWhereverItIsInstalled)
{
    QFile script(QDir(m_dir.path()).filePath("Bridge"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$TRX_SETTINGS_FILE\" > '%1.part'\nmv '%1.part' '%1'\n")
                     .arg(m_output)
                     .toUtf8());
    script.close();
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray saved = qgetenv("TRX_SETTINGS_FILE");
    qunsetenv("TRX_SETTINGS_FILE");
    const QString store = Registry::StoreFile();
    QString error;
    const bool started = LaunchViewer(V1Parameters(), "/TBridge_Forwarding", "", &error);
    qputenv("TRX_SETTINGS_FILE", saved);
    ASSERT_TRUE(started) << error.toStdString();
    EXPECT_EQ(ReceivedArguments(), QStringList({store}));
}

// The switches arrive as separate arguments in line order, without the program name.
TEST_F(ViewerOnPath, SnmpV3ArgumentsArriveInOrder)
{
    QString error;
    ASSERT_TRUE(LaunchViewer(V3Parameters(), "/TRmon_Statistics", "", &error)) << error.toStdString();
    EXPECT_EQ(ReceivedArguments(),
              QStringList({"/I192.0.2.10", "/t161", "/v3", "/d800007e5017f000001", "/m3", "/nadmin", "/l3", "/a2",
                           "/p2", "/Aauthpass1", "/Pprivpass1", "/cctx", "/TRmon_Statistics"}));
}

// An installed tree: the module in bin/, the viewers in the module's library folder.
// Programs are found in the module's own folder first, then there, then on PATH.
TEST(ViewerLaunch, ViewersAreFoundBesideTheModuleThenInItsLibraryFolderThenOnPath)
{
    // The search order is the executable's folder, then ../lib/trx5500module/ relative to it.
    EXPECT_EQ(ViewerDirectories(), QStringList({ExecutableDir(), ExecutableDir() + "../lib/trx5500module/"}));
    EXPECT_EQ(InstallLayout::ViewerDirFromBin(), "../lib/trx5500module/");

    // Bridge in both folders resolves to bin's copy, and Rmon only in lib resolves there. Env
    // exists only on PATH, and an unknown name gives an empty string. Paths are compared after
    // cleanPath because lib contains "..".
    QTemporaryDir root;
    const QString bin = root.filePath("usr/bin/");
    const QString lib = root.filePath("usr/bin/") + InstallLayout::ViewerDirFromBin();
    ASSERT_TRUE(QDir().mkpath(bin));
    ASSERT_TRUE(QDir().mkpath(lib));
    const auto program = [](const QString& dir, const QString& name) {
        QFile f(dir + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    program(bin, "Bridge");
    program(lib, "Bridge");
    program(lib, "Rmon");
    program(lib, "sh");  // a viewer of ours comes before a system program of that name
    const QStringList dirs = {bin, lib};

    const struct {
        const char* name;
        QString found;
    } cases[] = {
        {"Bridge", QDir::cleanPath(bin + "Bridge")},
        {"Rmon", QDir::cleanPath(lib + "Rmon")},
        {"sh", QDir::cleanPath(lib + "sh")},
        {"env", QStandardPaths::findExecutable("env")},
        {"NoSuchViewerProgram", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QDir::cleanPath(FindProgramIn(dirs, c.name)), QDir::cleanPath(c.found)) << c.name;
    // Without env on PATH, the env case would compare two empty strings and prove nothing.
    EXPECT_FALSE(QStandardPaths::findExecutable("env").isEmpty());
}

} // namespace
