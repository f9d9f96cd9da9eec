/*
 * SNMPv3 reads of the device name, using the simulator's users at each security level, plus
 * failures from a wrong password, an unknown user and unsupported protocols. UseV3 copies a
 * simulator user into the request's security fields. ReadName then performs one synchronous and
 * one asynchronous read on that request. The report from OnError and the report from the
 * completion are kept apart, so each test checks both paths.
 */
#include "RequestFixture.h"

namespace {

const UISnmpVar kName[] = {
    {"1.3.6.1.2.1.1.5", "Name", Syntax::DisplayString, Access::Read},
    {nullptr, nullptr, 0, 0},
};

// Test parameter. name becomes the suffix of each instance's name.
struct Level {
    const char* name;
    SimV3User user;
    int level;
};

void UseV3(KvSNMPRequest& r, const SimV3User& user, int level)
{
    r.Security.Version = 3;
    r.Security.SecurityModel = 3;
    r.Security.SecurityName = QString::fromLatin1(user.name);
    r.Security.SecurityLevel = level;
    // Auth protocol code 1 is used when the user has no auth protocol, 2 for "MD5", and 3 for any
    // other protocol. The privacy code is 2 when the user has a privacy protocol and 1 otherwise.
    r.Security.AuthProtocol = !user.authProtocol ? 1 : QByteArray(user.authProtocol) == "MD5" ? 2 : 3;
    r.Security.AuthPassword = QString::fromLatin1(user.authPassword);
    r.Security.PrivProtocol = user.privProtocol ? 2 : 1;
    r.Security.PrivPassword = QString::fromLatin1(user.privPassword);
}

// Reads the device name synchronously and asynchronously; returns the two reports.
std::pair<KvSNMPError, KvSNMPError> ReadName(KvSNMPRequest& r, QString& syncValue, QString& asyncValue)
{
    std::pair<KvSNMPError, KvSNMPError> result;
    // result.first holds whatever OnError last received. If nothing was reported it stays
    // default-constructed, which the tests read as Code 0.
    r.OnError = [&](const KvSNMPError& e) { result.first = e; };
    r.Vars.Assign(KvSNMPVarList(kName, ListKind::ScalarGroup, 0));
    bool more = false;
    r.Read(true, more);
    syncValue = r.Vars.Entry(0).Value;
    // The value is cleared so that asyncValue can only come from the asynchronous read.
    r.Vars.Entry(0).Value.clear();
    bool done = false;
    if (r.ReadAsync(
            true,
            [&](void*, const KvSNMPError& e, KvSNMPVarList& vars) {
                result.second = e;
                asyncValue = vars.Entry(0).Value;
                done = true;
            },
            nullptr))
        WaitFor([&] { return done; }, 10000);
    return result;
}

class RequestV3Test : public SimTest, public ::testing::WithParamInterface<Level> {};

TEST_P(RequestV3Test, ReadsAtEveryLevel)
{
    KvSNMPRequest r;
    UseV3(r, GetParam().user, GetParam().level);
    QString syncValue, asyncValue;
    const auto [syncError, asyncError] = ReadName(r, syncValue, asyncValue);
    EXPECT_EQ(syncError.Code, 0) << syncError.Message.toStdString();
    EXPECT_EQ(asyncError.Code, 0) << asyncError.Message.toStdString();
    EXPECT_EQ(syncValue, "TRX-5504L");
    EXPECT_EQ(asyncValue, "TRX-5504L");
}

// The last argument names each instance after Level::name, for example "ShaAuthNoPriv".
INSTANTIATE_TEST_SUITE_P(Users, RequestV3Test,
                         ::testing::Values(Level{"Md5AuthPriv", SimUsers::Md5Des, 3},
                                           Level{"ShaAuthPriv", SimUsers::ShaDes, 3},
                                           Level{"Md5AuthNoPriv", SimUsers::Md5Auth, 2},
                                           Level{"ShaAuthNoPriv", SimUsers::ShaAuth, 2},
                                           Level{"NoAuthNoPriv", SimUsers::NoAuth, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

class RequestV3FailureTest : public SimTest {};

TEST_F(RequestV3FailureTest, WrongPasswordThenTheRightOneAtOnce)
{
    // A copy of the SHA user that differs only in its auth password.
    SimV3User wrong = SimUsers::ShaAuth;
    wrong.authPassword = "not-the-password";
    {
        KvSNMPRequest r;
        UseV3(r, wrong, 2);
        QString syncValue, asyncValue;
        const auto [syncError, asyncError] = ReadName(r, syncValue, asyncValue);
        for (const KvSNMPError& e : {syncError, asyncError}) {
            EXPECT_EQ(e.Code, -308);
            EXPECT_EQ(e.Message, "(SNMPv3USM) Authentication failure!");
        }
        // ErrorCount is 1 even though both reads failed.
        EXPECT_EQ(r.ErrorCount, 1u);
    }
    // The corrected password counts on the next request.
    KvSNMPRequest r;
    UseV3(r, SimUsers::ShaAuth, 2);
    QString syncValue, asyncValue;
    const auto [syncError, asyncError] = ReadName(r, syncValue, asyncValue);
    EXPECT_EQ(syncError.Code, 0);
    EXPECT_EQ(asyncError.Code, 0);
    EXPECT_EQ(asyncValue, "TRX-5504L");
}

TEST_F(RequestV3FailureTest, UnknownUser)
{
    SimV3User nobody = SimUsers::Md5Auth;
    // A copy of a known user, renamed to a name the simulator does not have.
    nobody.name = "nobody";
    KvSNMPRequest r;
    UseV3(r, nobody, 2);
    QString syncValue, asyncValue;
    const auto [syncError, asyncError] = ReadName(r, syncValue, asyncValue);
    for (const KvSNMPError& e : {syncError, asyncError}) {
        EXPECT_EQ(e.Code, -304);
        EXPECT_EQ(e.Message, "(SNMPv3USM) Unknown SecurityName!");
    }
}

TEST_F(RequestV3FailureTest, UnsupportedProtocolsAreRefusedBeforeSending)
{
    KvSNMPRequest r;
    UseV3(r, SimUsers::Md5Des, 3);
    // Privacy code 1 combined with security level 3 is refused with -313 before any packet is
    // sent.
    r.Security.PrivProtocol = 1;
    QString syncValue, asyncValue;
    const auto [syncError, asyncError] = ReadName(r, syncValue, asyncValue);
    EXPECT_EQ(syncError.Code, -313);
    EXPECT_EQ(syncError.Message, "(SNMPv3USM) Unsupported PrivProtocol!");
    EXPECT_EQ(r.ErrorCount, 2u);  // the asynchronous send was refused as well
}

} // namespace
