// The viewers read the line the module's viewer launch builds with the module's own
// start-up parsing; these cases go from the launch's line to SessionDefaults.
#include "ViewerCommandLine.h"
#include "ViewerCatalog.h"
#include "app/ViewerLaunch.h"
#include "snmp/SessionDefaults.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every SNMPv3 setting is filled, with a non-default port and a password holding a blank, so the
// split and rejoin of values on the line are exercised.
AgentParameters V3Parameters()
{
    AgentParameters p;
    p.Address = "192.0.2.10";
    p.AgentPort = "16161";
    p.Version = "3";
    p.ContextEngineID = "800007e5017f000001";
    p.SecurityModel = "3";
    p.SecurityName = "admin";
    p.SecurityLevel = "3";
    p.AuthProtocol = "3";
    p.PrivProtocol = "2";
    p.AuthPassword = "auth pass";     // a blank: the launch splits it
    p.PrivPassword = "privpass1";
    p.ContextName = "ctx";
    return p;
}

// Parsing writes into the shared SessionDefaults, so it is reset before and after each test to
// keep one test's values out of the next.
class ViewerCommandLine : public ::testing::Test {
protected:
    void SetUp() override { ResetSessionDefaults(); }
    void TearDown() override { ResetSessionDefaults(); }

    // The launch's line for the parameters, split as the viewer receives it.
    ViewerStart Parse(const AgentParameters& p, const QString& viewerArgument, const QString& program = "MIB")
    {
        // The first word, the program name, is dropped as a viewer's own argument list does. The
        // folder with its trailing slash is where the parser looks for the agent's .cfg file.
        QStringList words = SplitViewerCommandLine(MakeViewerCommandLine(p, viewerArgument) + ' ');
        words.removeFirst();
        return ParseViewerCommandLine(program, words, m_dir.path() + '/');
    }
    void WriteConfig(const QByteArray& text)
    {
        // The file is named after the agent's address plus ".cfg", in the folder Parse hands to
        // the parser.
        QFile f(m_dir.path() + "/192.0.2.10.cfg");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    QTemporaryDir m_dir;
};

// The port is kept even though /t stands before /v3 on the line. Every v3 setting lands in
// SessionDefaults, and the texts in start.texts equal the module's own strings, with the split
// password joined again.
TEST_F(ViewerCommandLine, SnmpV3SettingsComeFromTheLineAloneWhereverV3Stands)
{
    const AgentParameters p = V3Parameters();
    const ViewerStart start = Parse(p, "/TMIB_IFTable");
    ASSERT_TRUE(start.error.isEmpty()) << start.error.toStdString();
    ASSERT_NE(start.view, nullptr);
    EXPECT_EQ(start.view->name, "MIB_IFTable");
    const auto& d = SessionDefaults;
    EXPECT_EQ(d.Device.Address, "192.0.2.10");
    EXPECT_EQ(d.Device.Port, 16161) << "/t comes before /v3 on the line";
    EXPECT_EQ(d.Security.Version, 3);
    EXPECT_EQ(d.Security.SecurityModel, 3);
    EXPECT_EQ(d.Security.SecurityName, "admin");
    EXPECT_EQ(d.Security.SecurityLevel, 3);
    EXPECT_EQ(d.Security.AuthProtocol, 3);
    EXPECT_EQ(d.Security.PrivProtocol, 2);
    EXPECT_EQ(d.Security.AuthPassword, "auth pass");
    EXPECT_EQ(d.Security.PrivPassword, "privpass1");
    EXPECT_EQ(d.Scope.ContextEngineID, "800007e5017f000001");
    EXPECT_EQ(d.Scope.ContextName, "ctx");
    // The texts a viewer keeps are the module's (Version comes from a file only).
    EXPECT_EQ(start.texts.AgentPort, p.AgentPort);
    EXPECT_EQ(start.texts.SecurityLevel, p.SecurityLevel);
    EXPECT_EQ(start.texts.AuthPassword, p.AuthPassword);
}

// Settings left empty arrive as bare switches and are not stored. Port then reads 161, and level,
// auth and priv protocols read 1.
TEST_F(ViewerCommandLine, SettingsTheModuleDidNotHoldArriveBareAndAreLeftOut)
{
    AgentParameters p;
    p.Address = "192.0.2.10";
    p.Version = "3";
    p.SecurityModel = "3";
    p.SecurityName = "noauth";
    const ViewerStart start = Parse(p, "/TRmon_History", "Rmon");
    ASSERT_TRUE(start.error.isEmpty()) << start.error.toStdString();
    EXPECT_EQ(SessionDefaults.Device.Port, 161);
    EXPECT_EQ(SessionDefaults.Security.Version, 3);
    EXPECT_EQ(SessionDefaults.Security.SecurityName, "noauth");
    EXPECT_EQ(SessionDefaults.Security.SecurityLevel, 1);
    EXPECT_EQ(SessionDefaults.Security.AuthProtocol, 1);
    EXPECT_EQ(SessionDefaults.Security.PrivProtocol, 1);
}

// Without Version "3" the line carries only the address and communities, so the port and version
// come from the [Program Information] section of the agent's .cfg file.
TEST_F(ViewerCommandLine, CommunityVersionsTakePortAndVersionFromTheAgentsFile)
{
    WriteConfig("[Program Information]\nAgentPort=16200\nVersion=1\nSecurityModel=2\nSecurityLevel=0\n"
                "AuthProtocol=0\nPrivProtocol=0\n");
    AgentParameters p;
    p.Address = "192.0.2.10";
    p.ReadCommunity = "my  read community";
    p.WriteCommunity = "private";
    const ViewerStart start = Parse(p, "/TBridge_Forwarding", "trxviewer");
    ASSERT_TRUE(start.error.isEmpty()) << start.error.toStdString();
    EXPECT_EQ(SessionDefaults.Device.Port, 16200);
    EXPECT_EQ(SessionDefaults.Security.Version, 1);
    // Runs of blanks arrive as one: the parts are joined with one.
    EXPECT_EQ(SessionDefaults.Security.ReadCommunity, "my read community");
    EXPECT_EQ(SessionDefaults.Security.WriteCommunity, "private");
}

// With two /T arguments, the earlier one is reported as an unknown switch, with its 1-based
// position. Without it, the view is named from the single /T argument.
TEST_F(ViewerCommandLine, TheViewerArgumentIsTheLastOneThatBeginsWithSlashT)
{
    const ViewerStart start =
        ParseViewerCommandLine("trxviewer", {"/I192.0.2.10", "/TMIB_Info", "/Rpublic", "/TRmon_Statistics"},
                               m_dir.path() + '/');
    EXPECT_TRUE(start.error.contains("Unknown switch \"/T\" (argument 2)")) << start.error.toStdString();
    const ViewerStart ok = ParseViewerCommandLine("trxviewer", {"/I192.0.2.10", "/Rpublic", "/TRmon_Statistics"},
                                                  m_dir.path() + '/');
    ASSERT_NE(ok.view, nullptr);
    EXPECT_EQ(ok.view->name, "Rmon_Statistics");
}

} // namespace
