// GETNEXT rate of one client walking 5,000 objects on trxsim and, in the same run, on the
// stock snmpd serving the same 5,000 objects (its "override" objects, held in memory like
// trxsim's store). Both are walked by the same synchronous client of the net-snmp library.
// Prints "key: value" lines ending with trxsim_vs_snmpd (trxsim's rate over snmpd's).
#include "support/SimFixture.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Each walk sends exactly this many GETNEXTs, one per object written for each agent, so a walk
// that leaves the subtree early fails instead of reading fewer objects.
constexpr int kObjects = 5000;
constexpr int kRounds = 5;
// Common prefix of every object written below (1.3.6.1.4.1.32473.99.i.0); walks start from it, and
// each answer must still begin with it.
const oid kSubtree[] = {1, 3, 6, 1, 4, 1, 32473, 99};
const char* const kSnmpd = "/usr/sbin/snmpd";

// Binds port 0 on loopback so the kernel picks a free UDP port, reads the number back with
// getsockname and closes the socket; returns 0 when any step fails, which main treats as an error.
// The port is only known free at that moment, and snmpd binds it later.
int FreeUdpPort()
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    int port = 0;
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0
        && getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    if (fd >= 0)
        close(fd);
    return port;
}

class Client {
public:
    // Opens a net-snmp single session for v2c with community public; the timeout is in
    // microseconds, so 1 s per try with 3 retries lets one unanswered GETNEXT take about 4 s.
    explicit Client(int port)
    {
        netsnmp_session s;
        snmp_sess_init(&s);
        s.version = SNMP_VERSION_2c;
        static char community[] = "public";
        s.community = reinterpret_cast<u_char*>(community);
        s.community_len = std::strlen(community);
        m_peer = "udp:127.0.0.1:" + std::to_string(port);
        s.peername = m_peer.data();
        s.timeout = 1000000;
        s.retries = 3;
        m_session = snmp_sess_open(&s);
    }
    ~Client()
    {
        if (m_session)
            snmp_sess_close(m_session);
    }
    // WaitUntilAnswers checks this before it calls Next.
    bool Ok() const { return m_session != nullptr; }

    // One GETNEXT; false on a timeout or an error.
    bool Next(std::vector<oid>& name)
    {
        // Sends the current name with a null value and, on success, replaces name with the OID
        // returned, so repeated calls step through the agent in OID order; on failure name is left
        // as it was. The response is freed whether or not it was accepted.
        netsnmp_pdu* pdu = snmp_pdu_create(SNMP_MSG_GETNEXT);
        snmp_add_null_var(pdu, name.data(), name.size());
        netsnmp_pdu* response = nullptr;
        const int status = snmp_sess_synch_response(m_session, pdu, &response);
        const bool ok = status == STAT_SUCCESS && response && response->errstat == SNMP_ERR_NOERROR && response->variables;
        if (ok)
            name.assign(response->variables->name, response->variables->name + response->variables->name_length);
        if (response)
            snmp_free_pdu(response);
        return ok;
    }

    // Seconds for a walk of the subtree, one GETNEXT per object; negative on failure.
    double Walk()
    {
        // Starting from the bare prefix, the first GETNEXT answers the first object below it; any
        // answer with a shorter name or another prefix ends the walk with -1. Only the loop is
        // timed.
        std::vector<oid> name(std::begin(kSubtree), std::end(kSubtree));
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kObjects; ++i) {
            if (!Next(name) || name.size() < std::size(kSubtree)
                || !std::equal(std::begin(kSubtree), std::end(kSubtree), name.begin()))
                return -1;
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::string m_peer;
    void* m_session = nullptr;
};

// Polls up to 100 times, 100 ms apart, and returns true on the first answer; a try that times out
// adds up to the client's 4 s on top of the sleep.
bool WaitUntilAnswers(int port)
{
    Client probe(port);
    std::vector<oid> name(std::begin(kSubtree), std::end(kSubtree));
    for (int i = 0; i < 100; ++i) {
        if (probe.Ok() && probe.Next(name))
            return true;
        QThread::msleep(100);
    }
    return false;
}

// Keeps the client library from loading MIBs, configuration files or persistent state outside the
// temporary directory; main calls it before any Client is made.
void InitClientLibrary(const QString& dir)
{
    qputenv("MIBS", "");
    netsnmp_set_mib_directory("");
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
    set_persistent_directory(QDir(dir).filePath(QStringLiteral("client")).toLocal8Bit().constData());
    set_configuration_directory(QDir(dir).filePath(QStringLiteral("client")).toLocal8Bit().constData());
    init_snmp("trxbench");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("client"));
    QDir(dir.path()).mkpath(QStringLiteral("snmpd"));
    InitClientLibrary(dir.path());

    // The same 5,000 INTEGER objects for both agents.
    QFile data(dir.filePath(QStringLiteral("bench.snmprec")));
    QFile conf(dir.filePath(QStringLiteral("snmpd.conf")));
    // Chosen before the configuration is written, because its agentaddress line carries the port.
    const int snmpdPort = FreeUdpPort();
    if (!data.open(QIODevice::WriteOnly) || !conf.open(QIODevice::WriteOnly) || snmpdPort == 0) {
        std::fprintf(stderr, "cannot write the benchmark's files\n");
        return 1;
    }
    conf.write(QStringLiteral("agentaddress udp:127.0.0.1:%1\nrocommunity public 127.0.0.1\n"
                              "dontLogTCPWrappersConnects yes\n").arg(snmpdPort).toLatin1());
    // Each object i is written twice, as a trxsim record line and as an snmpd override line, both
    // with the value i, so both agents serve the same OIDs and values.
    for (int i = 1; i <= kObjects; ++i) {
        data.write(QStringLiteral("1.3.6.1.4.1.32473.99.%1.0|2|%1\n").arg(i).toLatin1());
        conf.write(QStringLiteral("override .1.3.6.1.4.1.32473.99.%1.0 integer %1\n").arg(i).toLatin1());
    }
    data.close();
    conf.close();

    SimProcess trxsim({.dataFiles = {data.fileName()}, .communities = {QStringLiteral("public:ro")}});
    if (!trxsim.Start()) {
        std::fprintf(stderr, "trxsim: %s\n", qPrintable(trxsim.Error()));
        return 1;
    }
    QProcess snmpd;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MIBS"), QString());
    snmpd.setProcessEnvironment(env);
    // stdout and stderr go to one log; stderr opens in append mode so that it adds to the file
    // stdout already uses.
    snmpd.setStandardOutputFile(dir.filePath(QStringLiteral("snmpd.log")));
    snmpd.setStandardErrorFile(dir.filePath(QStringLiteral("snmpd.log")), QIODevice::Append);
    // Foreground, log to stdout, only our configuration, private persistent directory,
    // without the SMUX module (it would bind TCP 199).
    snmpd.start(QString::fromLatin1(kSnmpd),
                {QStringLiteral("-f"), QStringLiteral("-Lo"), QStringLiteral("-C"), QStringLiteral("-c"), conf.fileName(),
                 QStringLiteral("--persistentDir=") + dir.filePath(QStringLiteral("snmpd")), QStringLiteral("-I"),
                 QStringLiteral("-smux")});
    // snmpd must have started and both agents must answer a GETNEXT before any walk is timed;
    // otherwise snmpd is killed and the run ends.
    if (!snmpd.waitForStarted(5000) || !WaitUntilAnswers(snmpdPort) || !WaitUntilAnswers(trxsim.Port())) {
        std::fprintf(stderr, "an agent did not answer (snmpd log in %s)\n", qPrintable(dir.filePath(QStringLiteral("snmpd.log"))));
        snmpd.kill();
        snmpd.waitForFinished(2000);
        return 1;
    }

    // Alternate the agents so that both see the same noise; keep each one's best round.
    Client toTrxsim(trxsim.Port());
    Client toSnmpd(snmpdPort);
    // Start far above any real walk time so the first round always replaces them.
    double bestTrxsim = 1e9, bestSnmpd = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        const double t = toTrxsim.Walk();
        const double s = toSnmpd.Walk();
        // A single failed walk on either agent ends the run with exit 1.
        if (t < 0 || s < 0) {
            std::fprintf(stderr, "a walk failed in round %d\n", round + 1);
            return 1;
        }
        bestTrxsim = std::min(bestTrxsim, t);
        bestSnmpd = std::min(bestSnmpd, s);
    }
    snmpd.terminate();
    // If snmpd does not stop within 5 s of terminate, it is killed.
    if (!snmpd.waitForFinished(5000)) {
        snmpd.kill();
        snmpd.waitForFinished(2000);
    }

    // Rates use each agent's best round; for example, a best walk of 0.5 s gives 5000 / 0.5 =
    // 10,000 GETNEXT per second, and trxsim_vs_snmpd above 1 means trxsim answered faster.
    const double trxsimRate = kObjects / bestTrxsim;
    const double snmpdRate = kObjects / bestSnmpd;
    std::printf("objects: %d\n", kObjects);
    std::printf("rounds: %d\n", kRounds);
    std::printf("trxsim_walk_s: %.3f\n", bestTrxsim);
    std::printf("snmpd_walk_s: %.3f\n", bestSnmpd);
    std::printf("trxsim_getnext_per_s: %.0f\n", trxsimRate);
    std::printf("snmpd_getnext_per_s: %.0f\n", snmpdRate);
    std::printf("trxsim_vs_snmpd: %.2f\n", trxsimRate / snmpdRate);
    return 0;
}
