/*
 * Checks that ProcessArguments refuses an agent port outside 1 to 65535, taken from either the /t
 * switch or the AgentPort entry of the agent's settings file, and throws a KvException naming the
 * value. A port inside the range ends up in SessionDefaults.Device.Port.
 */
#include "startup/AgentConfiguration.h"
#include "platform/KvException.h"
#include "snmp/SessionDefaults.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A port outside 1..65535 would wrap round to another port (99999 to 34463) and reach
// whatever listens there: the start is refused, naming the value.
struct PortCase {
    const char* name;
    const char* agentPort;  // AgentPort of the agent's file, or null for no file
    QStringList arguments;
    const char* refused;    // the value named, or null when the port is taken
    int port;
};

// The /I argument names the agent, and its settings file is looked for as that address plus ".cfg"
// in the configuration directory.
const QStringList kV3 = {"/I192.0.2.10", "/v3"};

class PortRange : public ::testing::TestWithParam<PortCase> {};

TEST_P(PortRange, OutsideOneTo65535IsRefusedNamingTheValue)
{
    const PortCase& c = GetParam();
    QTemporaryDir dir;
    const QString configDirectory = dir.path() + '/';
    if (c.agentPort) {
        QFile f(configDirectory + "192.0.2.10.cfg");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("[Program Information]\nAgentPort=") + c.agentPort
                + "\nVersion=1\nSecurityModel=2\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n");
    }
    // SessionDefaults is shared, so it is reset first and a port from an earlier case cannot pass
    // for this one.
    ResetSessionDefaults();
    AgentParameters texts;
    if (!c.refused) {
        AgentConfiguration::ProcessArguments(c.arguments, configDirectory, texts);
        EXPECT_EQ(SessionDefaults.Device.Port, c.port);
        return;
    }
    try {
        AgentConfiguration::ProcessArguments(c.arguments, configDirectory, texts);
        // Reaching this line means no exception was thrown, so the port that was taken is reported
        // instead.
        FAIL() << "accepted; port " << SessionDefaults.Device.Port;
    } catch (const KvException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Port '%1' is outside the range 1 to 65535").arg(c.refused))
            << e.Message().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PortRange, ::testing::Values(
    PortCase{"SwitchAboveTheRange", nullptr, kV3 + QStringList{"/t99999"}, "99999", 0},
    PortCase{"SwitchOneAbove", nullptr, kV3 + QStringList{"/t65536"}, "65536", 0},
    PortCase{"SwitchZero", nullptr, kV3 + QStringList{"/t0"}, "0", 0},
    PortCase{"SwitchNegative", nullptr, kV3 + QStringList{"/t-161"}, "-161", 0},
    PortCase{"FileAboveTheRange", "70000", {"/I192.0.2.10", "/Rpublic"}, "70000", 0},
    PortCase{"FileZero", "0", {"/I192.0.2.10", "/Rpublic"}, "0", 0},
    PortCase{"SwitchHighestPort", nullptr, kV3 + QStringList{"/t65535"}, nullptr, 65535},
    PortCase{"FileLowestPort", "1", {"/I192.0.2.10", "/Rpublic"}, nullptr, 1}),
    [](const ::testing::TestParamInfo<PortCase>& info) { return std::string(info.param.name); });

} // namespace
