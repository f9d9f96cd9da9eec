// trxsim as another SNMP tool sees it: reads over every version and security level,
// error answers, walks to the end of the view, SETs and their error statuses.
#include "support/SimFixture.h"

#include <QFile>
#include <QRegularExpression>

namespace {

const QString kSysDescr = QStringLiteral("1.3.6.1.2.1.1.1.0");
const QString kSysName = QStringLiteral("1.3.6.1.2.1.1.5.0");
const QString kVlanStatic = QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1");

QStringList V2c(const char* community = "public")
{
    return {QStringLiteral("-v2c"), QStringLiteral("-c"), QString::fromLatin1(community), QStringLiteral("-On")};
}

QStringList V3(const SimV3User& u)
{
    QStringList o {QStringLiteral("-v3"), QStringLiteral("-On"), QStringLiteral("-u"), QString::fromLatin1(u.name)};
    if (!u.authProtocol)
        return o << QStringLiteral("-l") << QStringLiteral("noAuthNoPriv");
    o << QStringLiteral("-a") << QString::fromLatin1(u.authProtocol) << QStringLiteral("-A") << QString::fromLatin1(u.authPassword);
    if (!u.privProtocol)
        return o << QStringLiteral("-l") << QStringLiteral("authNoPriv");
    return o << QStringLiteral("-l") << QStringLiteral("authPriv") << QStringLiteral("-x") << QString::fromLatin1(u.privProtocol)
             << QStringLiteral("-X") << QString::fromLatin1(u.privPassword);
}

// Objects of the device profile in OID order, as the data file lists them.
QStringList ProfileOids()
{
    QFile f(SimProcess::DeviceProfile());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList oids;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (!line.isEmpty() && !line.startsWith('#'))
            oids << QString::fromLatin1(line.left(line.indexOf('|')));
    }
    return oids;
}

} // namespace

class SimProtocolTest : public SimTest {};

struct ReadCase {
    const char* name;
    QStringList options;
};

TEST_F(SimProtocolTest, ReadsOverEveryVersionAndSecurityLevel)
{
    const ReadCase cases[] = {
        {"v1", {QStringLiteral("-v1"), QStringLiteral("-c"), QStringLiteral("public"), QStringLiteral("-On")}},
        {"v2c", V2c()},
        {"v2c write community", V2c("private")},
        {"v3 MD5+DES", V3(SimUsers::Md5Des)},
        {"v3 SHA+DES", V3(SimUsers::ShaDes)},
        {"v3 authNoPriv MD5", V3(SimUsers::Md5Auth)},
        {"v3 authNoPriv SHA", V3(SimUsers::ShaAuth)},
        {"v3 noAuthNoPriv", V3(SimUsers::NoAuth)},
    };
    for (const ReadCase& c : cases) {
        const SnmpToolResult r = Sim().Tool(QStringLiteral("snmpget"), c.options, {kSysDescr, kSysName});
        EXPECT_TRUE(r.Ok()) << c.name << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("STRING: \"TRX-5504L Gigabit"))) << c.name << ": " << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral(".1.3.6.1.2.1.1.5.0 = STRING: \"TRX-5504L\""))) << c.name;
    }
}

TEST_F(SimProtocolTest, WrongCommunityGetsNoAnswer)
{
    const SnmpToolResult r = Sim().Tool(QStringLiteral("snmpget"),
                                        V2c("guess") << QStringLiteral("-t") << QStringLiteral("0.3") << QStringLiteral("-r")
                                                     << QStringLiteral("0"),
                                        {kSysDescr});
    EXPECT_TRUE(r.finished);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Timeout"))) << r.err.toStdString();
}

TEST_F(SimProtocolTest, WrongV3PasswordIsAnAuthenticationFailure)
{
    SimV3User wrong = SimUsers::Md5Des;
    wrong.authPassword = "not-the-password";
    const SnmpToolResult r = Sim().Tool(QStringLiteral("snmpget"), V3(wrong), {kSysDescr});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Authentication failure"))) << r.err.toStdString();
}

TEST_F(SimProtocolTest, WalkOfTheWholeStoreEndsAtTheEndOfTheView)
{
    const QStringList oids = ProfileOids();
    ASSERT_GT(oids.size(), 1000);
    const SnmpToolResult walk = Sim().Tool(QStringLiteral("snmpwalk"), V2c(), {QStringLiteral(".1")});
    ASSERT_TRUE(walk.Ok()) << walk.err.toStdString();
    QStringList lines = walk.out.split('\n', Qt::SkipEmptyParts);
    lines.removeIf([](const QString& l) { return !l.startsWith('.'); });   // continuation lines of hex dumps
    // A walk of the whole tree shows the end of the view as its last line.
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().contains(QStringLiteral("No more variables left in this MIB View"))) << lines.last().toStdString();
    lines.removeLast();
    QStringList walked;
    for (const QString& line : lines)
        walked << line.section(' ', 0, 0).mid(1);
    const QString last = walked.last();
    // Everything of the profile, in its order; what the agent adds itself (the SNMP engine
    // group, and the RMON history buckets, one more per interval) is left out of both, as
    // the profile may list the engine group too.
    const auto addedByAgent = [](const QString& o) {
        return o.startsWith(QStringLiteral("1.3.6.1.6.3.10.2.1.")) || o.startsWith(QStringLiteral("1.3.6.1.2.1.16.2.2.1."));
    };
    walked.removeIf(addedByAgent);
    QStringList served = oids;
    served.removeIf(addedByAgent);
    ASSERT_EQ(walked.size(), served.size());
    for (qsizetype i = 0; i < served.size(); ++i)
        ASSERT_EQ(walked[i].toStdString(), served[i].toStdString()) << "position " << i;

    // GETBULK walks the same objects; SNMPv1 walks all but the Counter64 ones.
    const SnmpToolResult bulk = Sim().Tool(QStringLiteral("snmpbulkwalk"), V2c() << QStringLiteral("-Cr25"), {QStringLiteral(".1")});
    ASSERT_TRUE(bulk.Ok()) << bulk.err.toStdString();
    EXPECT_EQ(bulk.out.count(QStringLiteral("\n.")), walk.out.count(QStringLiteral("\n.")));
    const SnmpToolResult v1Walk = Sim().Tool(QStringLiteral("snmpwalk"),
                                             {QStringLiteral("-v1"), QStringLiteral("-c"), QStringLiteral("public"), QStringLiteral("-On")},
                                             {QStringLiteral(".1")});
    ASSERT_TRUE(v1Walk.Ok()) << v1Walk.err.toStdString();
    EXPECT_FALSE(v1Walk.out.contains(QStringLiteral("Counter64")));
    EXPECT_EQ(v1Walk.out.count(QStringLiteral("\n.")) + walk.out.count(QStringLiteral("Counter64:")),
              walk.out.count(QStringLiteral("\n.")) - 1);   // the v2c walk's last line is the end of the view

    const SnmpToolResult v2 = Sim().Tool(QStringLiteral("snmpgetnext"), V2c(), {last});
    EXPECT_TRUE(v2.out.contains(QStringLiteral("No more variables left in this MIB View"))) << v2.out.toStdString();
    const SnmpToolResult v1 = Sim().Tool(QStringLiteral("snmpgetnext"),
                                         {QStringLiteral("-v1"), QStringLiteral("-c"), QStringLiteral("public")}, {last});
    EXPECT_TRUE(v1.err.contains(QStringLiteral("noSuchName"))) << v1.err.toStdString();
}
