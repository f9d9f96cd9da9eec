/*
 * Drives AgentConfiguration::ProcessArguments with command-line switches and an optional agent
 * file for the address, then checks both the resulting SessionDefaults and the texts recorded in
 * AgentParameters. A second table expects a KvException whenever a value is not an integer. Each
 * case gets its own temporary config directory and freshly reset defaults, so the order of cases
 * does not matter. Further tests point TRX_SETTINGS_FILE at a temporary store to check the
 * directories derived from it, and check the port counts in the model table.
 */
#include "startup/AgentConfiguration.h"
#include "platform/KvException.h"
#include "snmp/SessionDefaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    const char* configFile;  // contents of <ConfigDirectory>192.0.2.10.cfg, or null
    QStringList arguments;
    std::function<void(const KvSNMPSessionDefaults&, const AgentParameters&)> check;
};

// ASSERT_TRUE only returns from this helper when it fails, so the caller keeps running after a
// file that did not open; the file is flushed and closed when f goes out of scope.
void WriteFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A minimal agent file: port 161, version 3, model 3, and every level and protocol field set to
// zero.
const char* const kV3File =
    "[Program Information]\n"
    "AgentPort=161\nVersion=3\nSecurityModel=3\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n";

class AgentConfigurationTest : public ::testing::TestWithParam<Case> {};

TEST_P(AgentConfigurationTest, SessionDefaultsAndTexts)
{
    const Case& c = GetParam();
    QTemporaryDir dir;
    // The directory is passed as a prefix ending in '/', the same way the agent file's path is
    // built here.
    const QString configDirectory = dir.path() + '/';
    if (c.configFile)
        WriteFile(configDirectory + "192.0.2.10.cfg", c.configFile);
    // SessionDefaults is global; resetting it stops one case's values from leaking into the next.
    ResetSessionDefaults();
    AgentParameters texts;
    AgentConfiguration::ProcessArguments(c.arguments, configDirectory, texts);
    c.check(SessionDefaults, texts);
}

INSTANTIATE_TEST_SUITE_P(Cases, AgentConfigurationTest, ::testing::Values(
    Case{"AddressAndCommunities", nullptr, {"/I192.0.2.10", "/Rpub", "/Wpriv"},
         [](auto& d, auto& t) {
             EXPECT_EQ(d.Device.Address, "192.0.2.10");
             EXPECT_EQ(d.Device.Port, 161);
             EXPECT_EQ(d.Security.Version, 0);
             EXPECT_EQ(d.Security.ReadCommunity, "pub");
             EXPECT_EQ(d.Security.WriteCommunity, "priv");
             EXPECT_EQ(t.Address, "192.0.2.10");
             EXPECT_EQ(t.ReadCommunity, "pub");
             EXPECT_EQ(t.WriteCommunity, "priv");
             EXPECT_TRUE(t.Version.isEmpty());
         }},
    Case{"V3SwitchesAfterV3", nullptr, {"/I192.0.2.10", "/v3", "/nadmin", "/l3"},
         [](auto& d, auto& t) {
             EXPECT_EQ(d.Security.Version, 3);
             EXPECT_EQ(d.Security.SecurityName, "admin");
             EXPECT_EQ(d.Security.SecurityLevel, 3);
             EXPECT_EQ(t.SecurityName, "admin");
             EXPECT_EQ(t.SecurityLevel, "3");
             EXPECT_TRUE(t.Version.isEmpty()) << "/v never sets the text";
         }},
    Case{"V3SwitchBeforeV3IsIgnored", nullptr, {"/I192.0.2.10", "/nadmin", "/v3", "/t1161"},
         [](auto& d, auto& t) {
             EXPECT_TRUE(d.Security.SecurityName.isEmpty());
             EXPECT_TRUE(t.SecurityName.isEmpty());
             EXPECT_EQ(d.Device.Port, 1161);
             EXPECT_EQ(t.AgentPort, "1161");
         }},
    Case{"PortIgnoredWithoutV3", nullptr, {"/I192.0.2.10", "/t1161", "/Rpub"},
         [](auto& d, auto& t) {
             EXPECT_EQ(d.Device.Port, 161);
             EXPECT_TRUE(t.AgentPort.isEmpty());
         }},
    Case{"LastSwitchBeatsFile", kV3File, {"/I192.0.2.10", "/v3", "/t1161"},
         [](auto& d, auto& t) {
             EXPECT_EQ(d.Device.Port, 1161);
             EXPECT_EQ(t.AgentPort, "1161");
             EXPECT_EQ(t.Version, "3");
         }},
    Case{"FileReadAgainForLaterArgument", kV3File, {"/I192.0.2.10", "/v3", "/t1161", "/Rpub"},
         [](auto& d, auto& t) {
             EXPECT_EQ(d.Device.Port, 161);
             EXPECT_EQ(t.AgentPort, "161");
             EXPECT_EQ(d.Security.ReadCommunity, "pub");
         }},
    Case{"AddressSwitchFoundFirst", nullptr, {"/I192.0.2.10", "/Rab/I198.51.100.1"},
         [](auto& d, auto& t) {
             EXPECT_EQ(d.Device.Address, "198.51.100.1");
             EXPECT_EQ(t.Address, "198.51.100.1");
             EXPECT_EQ(d.Security.ReadCommunity, DefaultReadCommunity());
             EXPECT_TRUE(t.ReadCommunity.isEmpty());
         }},
    Case{"FirstSwitchFoundDecides", nullptr, {"/I192.0.2.10", "/Rx/Wy", "x/Wz"},
         [](auto& d, auto& t) {
             EXPECT_EQ(d.Security.ReadCommunity, "x/Wy");
             EXPECT_EQ(d.Security.WriteCommunity, "z");
             EXPECT_EQ(t.WriteCommunity, "z");
         }},
    Case{"LevelZeroKeepsText", nullptr, {"/I192.0.2.10", "/v3", "/l0", "/a0", "/A"},
         [](auto& d, auto& t) {
             EXPECT_EQ(d.Security.SecurityLevel, 0);
             EXPECT_TRUE(t.SecurityLevel.isEmpty());
             EXPECT_EQ(d.Security.AuthProtocol, 0);
             EXPECT_TRUE(t.AuthProtocol.isEmpty());
             EXPECT_TRUE(t.AuthPassword.isEmpty());
         }},
    Case{"FileZeroesKeepBuiltIns", kV3File, {"/I192.0.2.10", "/Rpub"},
         [](auto& d, auto& t) {
             EXPECT_EQ(d.Security.Version, 3);
             EXPECT_EQ(d.Security.SecurityLevel, 1);
             EXPECT_EQ(d.Security.AuthProtocol, 1);
             EXPECT_EQ(d.Security.PrivProtocol, 1);
             EXPECT_TRUE(t.SecurityLevel.isEmpty());
             EXPECT_TRUE(t.AuthProtocol.isEmpty());
             EXPECT_TRUE(t.PrivProtocol.isEmpty());
         }},
    Case{"FileCountsFromZero",
         "[Program Information]\nAgentPort= 16161 \nVersion=3\nSecurityModel=3\nSecurityLevel=2\n"
         "AuthProtocol=1\nPrivProtocol=1\nSecurityName=  admin  \nAuthPassword=authpass\nPrivPassword=privpass\n"
         "ContextName=ctx\n",
         {"/I192.0.2.10", "/Rpub"},
         [](auto& d, auto& t) {
             EXPECT_EQ(d.Device.Port, 16161);
             EXPECT_EQ(t.AgentPort, "16161");
             EXPECT_EQ(d.Security.SecurityModel, 3);
             EXPECT_EQ(d.Security.SecurityLevel, 3);
             EXPECT_EQ(d.Security.AuthProtocol, 2);
             EXPECT_EQ(d.Security.PrivProtocol, 2);
             EXPECT_EQ(t.SecurityLevel, "3");
             EXPECT_EQ(t.AuthProtocol, "2");
             EXPECT_EQ(t.PrivProtocol, "2");
             EXPECT_EQ(d.Security.SecurityName, "admin");
             EXPECT_EQ(d.Security.AuthPassword, "authpass");
             EXPECT_EQ(d.Scope.ContextName, "ctx");
         }},
    Case{"ArgumentsBeforeAddressReadNoAgentFile", kV3File, {"/Rpub", "/I192.0.2.10"},
         [](auto& d, auto& t) {
             EXPECT_EQ(d.Security.Version, 0);
             EXPECT_TRUE(t.Version.isEmpty());
             EXPECT_EQ(d.Security.ReadCommunity, "pub");
         }}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    const char* configFile;
    QStringList arguments;
};

class AgentConfigurationErrorTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(AgentConfigurationErrorTest, ConversionErrorEndsTheStart)
{
    const BadCase& c = GetParam();
    QTemporaryDir dir;
    const QString configDirectory = dir.path() + '/';
    if (c.configFile)
        WriteFile(configDirectory + "192.0.2.10.cfg", c.configFile);
    ResetSessionDefaults();
    AgentParameters texts;
    // Any other exception type escapes this catch and also fails the test; the message must carry
    // the integer-conversion text.
    try {
        AgentConfiguration::ProcessArguments(c.arguments, configDirectory, texts);
        FAIL() << "no conversion error";
    } catch (const KvException& e) {
        EXPECT_TRUE(e.Message().contains("is not a valid integer value")) << e.Message().toStdString();
    }
}

// The file cases show that a missing or empty key is a conversion error, just like a non-numeric
// one.
INSTANTIATE_TEST_SUITE_P(Cases, AgentConfigurationErrorTest, ::testing::Values(
    BadCase{"VersionSwitch", nullptr, {"/I192.0.2.10", "/vx"}},
    BadCase{"PortSwitchUnderV3", nullptr, {"/I192.0.2.10", "/v3", "/t16x"}},
    BadCase{"NonNumericAgentPort",
            "[Program Information]\nAgentPort=abc\nVersion=1\nSecurityModel=2\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n",
            {"/I192.0.2.10", "/Rpub"}},
    BadCase{"MissingVersionKey",
            "[Program Information]\nAgentPort=161\nSecurityModel=2\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n",
            {"/I192.0.2.10", "/Rpub"}},
    BadCase{"EmptySecurityLevel",
            "[Program Information]\nAgentPort=161\nVersion=1\nSecurityModel=2\nAuthProtocol=0\nPrivProtocol=0\n",
            {"/I192.0.2.10", "/Rpub"}}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

// Points the settings store at a file in a fresh temporary directory for each test and restores
// the variable afterwards, so the store chosen by the test main is left untouched.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = qgetenv("TRX_SETTINGS_FILE");
        m_file = m_dir.path() + "/settings.ini";
        qputenv("TRX_SETTINGS_FILE", m_file.toUtf8());
    }
    void TearDown() override { qputenv("TRX_SETTINGS_FILE", m_previous); }

    QTemporaryDir m_dir;
    QString m_file;
    QByteArray m_previous;
};

TEST_F(SettingsStoreTest, CatalogDirectoryDropsTheLastTwelveCharacters)
{
    // The help path loses its last twelve characters, the length of "TRX5500M.hlp", which leaves
    // its directory; a value of exactly twelve characters leaves an empty string.
    WriteFile(m_file, "[SOFTWARE\\Kelvane\\Modules\\HelpPath]\n" TRX_VENDOR_ARC ".10.113.4=/opt/quorra/help/TRX5500M.hlp\n");
    EXPECT_EQ(AgentConfiguration::CatalogDirectory(), "/opt/quorra/help/");
    WriteFile(m_file, "[SOFTWARE\\Kelvane\\Modules\\HelpPath]\n" TRX_VENDOR_ARC ".10.113.4=123456789012\n");
    EXPECT_EQ(AgentConfiguration::CatalogDirectory(), "");
}

TEST_F(SettingsStoreTest, HelpPathKeyIsCreatedWhenAbsent)
{
    // Reading the catalog directory from a store that lacks the key writes the key's group into
    // the file.
    EXPECT_EQ(AgentConfiguration::CatalogDirectory(), "");
    QFile f(m_file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("[SOFTWARE\\Kelvane\\Modules\\HelpPath]"));
}

TEST_F(SettingsStoreTest, ConfigDirectoryFromExePathThenMibFile)
{
    WriteFile(m_file, "[SOFTWARE\\Kelvane\\Quorra5.1\\ExePath]\nPath=/opt/quorra/bin/\n");
    // Without a MibFile path, the config directory is the ExePath followed by a relative part
    // written with backslashes; a MibFile path replaces that whole result.
    EXPECT_EQ(AgentConfiguration::ConfigDirectory(), "/opt/quorra/bin/..\\Conf\\MBF\\");
    WriteFile(m_file, "[SOFTWARE\\Kelvane\\Quorra5.1\\ExePath]\nPath=/opt/quorra/bin/\n"
                      "[SOFTWARE\\Kelvane\\Quorra5.1\\MibFile]\nPath=/srv/mbf/\n");
    EXPECT_EQ(AgentConfiguration::ConfigDirectory(), "/srv/mbf/");
}

TEST_F(SettingsStoreTest, UnreadableStoreLeavesDirectoriesEmpty)
{
    // A directory where the file should be cannot be read as a store.
    ASSERT_TRUE(QDir().mkpath(m_file));
    EXPECT_EQ(AgentConfiguration::CatalogDirectory(), "");
    EXPECT_EQ(AgentConfiguration::ConfigDirectory(), "");
}

// Model names must match exactly, including case; unknown or empty names give 0 ports.
TEST(ModelTable, PortsByExactName)
{
    EXPECT_EQ(AgentConfiguration::ModelPorts("TRX-5501"), 10);
    EXPECT_EQ(AgentConfiguration::ModelPorts("TRX-5504L"), 28);
    EXPECT_EQ(AgentConfiguration::ModelPorts("TRX-5505"), 26);
    EXPECT_EQ(AgentConfiguration::ModelPorts("trx-5504l"), 0);
    EXPECT_EQ(AgentConfiguration::ModelPorts(""), 0);
}

} // namespace
