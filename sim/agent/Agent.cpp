#include "Agent.h"

#include "NetSnmp.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>

extern "C" netsnmp_session* main_session;

// Debian's agent library asks TCP wrappers about every packet; a simulator on loopback
// has no use for /etc/hosts.allow, and the call costs a quarter of the time per request.
extern "C" int hosts_ctl(char*, char*, char*, char*)
{
    return 1;
}

namespace trxsim {

namespace Agent {
namespace {

const char* const kAppName = "trxsim";

void Remember(const std::string& line)
{
    netsnmp_config_remember(const_cast<char*>(line.c_str()));
}

std::string BoundAddress(const std::string& host, int fallbackPort)
{
    if (main_session) {
        netsnmp_session* sp = main_session;
        void* internal = snmp_sess_pointer(sp);
        netsnmp_transport* t = internal ? snmp_sess_transport(internal) : nullptr;
        sockaddr_in addr {};
        socklen_t len = sizeof addr;
        if (t && getsockname(t->sock, reinterpret_cast<sockaddr*>(&addr), &len) == 0 && addr.sin_family == AF_INET)
            return host + ":" + std::to_string(ntohs(addr.sin_port));
    }
    return host + ":" + std::to_string(fallbackPort);
}

// The agent library's UDP transport asks the socket for its own address (getsockname)
// on every packet it receives, and whether it is bound to a device (getsockopt) on every
// packet it sends: two of five system calls per request, and system calls are most of the
// simulator's time. Neither answer changes while the socket lives, so they are learnt
// once and each packet costs recvmsg and sendmsg alone, with the same addresses as before.
namespace Udp {

sockaddr_in g_local{};
bool g_boundToDevice = false;

// As the library's receive: the sender, the address the request went to (from
// IP_PKTINFO), and that interface; the pair is the library's to free.
int Receive(netsnmp_transport* t, void* buf, int size, void** opaque, int* olength)
{
    auto* pair = static_cast<netsnmp_indexed_addr_pair*>(std::calloc(1, sizeof(netsnmp_indexed_addr_pair)));
    *opaque = pair;
    *olength = pair ? int(sizeof *pair) : 0;
    if (!pair || !t || t->sock < 0)
        return -1;
    iovec iov{buf, std::size_t(size)};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo))];
    msghdr msg{};
    msg.msg_name = &pair->remote_addr;
    msg.msg_namelen = sizeof pair->remote_addr;
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    int rc = -1;
    do
        rc = int(recvmsg(t->sock, &msg, MSG_DONTWAIT));
    while (rc < 0 && errno == EINTR);
    if (rc < 0)
        return rc;
    std::memcpy(&pair->local_addr.sin, &g_local, sizeof g_local);
    for (cmsghdr* cm = CMSG_FIRSTHDR(&msg); cm; cm = CMSG_NXTHDR(&msg, cm)) {
        if (cm->cmsg_level == SOL_IP && cm->cmsg_type == IP_PKTINFO) {
            in_pktinfo info{};
            std::memcpy(&info, CMSG_DATA(cm), sizeof info);
            pair->local_addr.sin.sin_addr = info.ipi_addr;
            pair->if_index = info.ipi_ifindex;
        }
    }
    return rc;
}

// As the library's send: to the sender, from the address the request went to, on the
// interface it came in by only when the socket is bound to a device.
int Send(netsnmp_transport* t, const void* buf, int size, void** opaque, int* olength)
{
    const netsnmp_indexed_addr_pair* pair = nullptr;
    if (opaque && *opaque && olength && *olength == int(sizeof(netsnmp_indexed_addr_pair)))
        pair = static_cast<const netsnmp_indexed_addr_pair*>(*opaque);
    else if (t && t->data && t->data_length == int(sizeof(netsnmp_indexed_addr_pair)))
        pair = static_cast<const netsnmp_indexed_addr_pair*>(t->data);
    if (!pair || !t || t->sock < 0)
        return -1;
    iovec iov{const_cast<void*>(buf), std::size_t(size)};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo))] = {};
    msghdr msg{};
    msg.msg_name = const_cast<sockaddr*>(&pair->remote_addr.sa);
    msg.msg_namelen = sizeof(sockaddr_in);
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    const in_addr source = pair->local_addr.sin.sin_addr;
    if (source.s_addr != htonl(INADDR_ANY)) {
        msg.msg_control = control;
        msg.msg_controllen = sizeof control;
        cmsghdr* cm = CMSG_FIRSTHDR(&msg);
        cm->cmsg_level = SOL_IP;
        cm->cmsg_type = IP_PKTINFO;
        cm->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
        in_pktinfo info{};
        info.ipi_ifindex = g_boundToDevice ? pair->if_index : 0;
        info.ipi_spec_dst = source;
        std::memcpy(CMSG_DATA(cm), &info, sizeof info);
    }
    int rc = -1;
    do
        rc = int(sendmsg(t->sock, &msg, MSG_NOSIGNAL | MSG_DONTWAIT));
    while (rc < 0 && errno == EINTR);
    if (rc < 0 && errno == EINVAL && msg.msg_control) {
        // A source the kernel refuses (a broadcast request): let it choose, as the
        // library does.
        msg.msg_control = nullptr;
        msg.msg_controllen = 0;
        rc = int(sendmsg(t->sock, &msg, MSG_NOSIGNAL | MSG_DONTWAIT));
    }
    return rc;
}

// Takes over the listening socket's packet functions; false leaves the library's.
bool Install()
{
    if (!main_session)
        return false;
    void* internal = snmp_sess_pointer(main_session);
    netsnmp_transport* t = internal ? snmp_sess_transport(internal) : nullptr;
    if (!t || t->sock < 0
        || netsnmp_oid_equals(t->domain, t->domain_length, netsnmpUDPDomain, netsnmpUDPDomain_len) != 0)
        return false;
    socklen_t len = sizeof g_local;
    if (getsockname(t->sock, reinterpret_cast<sockaddr*>(&g_local), &len) != 0 || g_local.sin_family != AF_INET)
        return false;
    char device[64] = {};
    socklen_t deviceLen = sizeof device;
    g_boundToDevice = getsockopt(t->sock, SOL_SOCKET, SO_BINDTODEVICE, device, &deviceLen) == 0 && deviceLen > 0;
    t->f_recv = &Receive;
    t->f_send = &Send;
    return true;
}

} // namespace Udp

} // namespace

bool Start(const Setup& setup, StoreHandler& handler, std::string& bound, std::string& error)
{
    snmp_enable_stderrlog();
    setenv("MIBS", "", 1);
    setenv("MIBDIRS", "", 1);
    netsnmp_set_mib_directory("");
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_LOAD_HOST_FILES, 1);
    // Alarms (the delay fault) run from the select loop, not from SIGALRM.
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_ALARM_DONT_USE_SIG, 1);
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_PERSISTENT_DIR, setup.stateDir.c_str());
    netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_ROLE, 0);
    netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_DONT_LOG_TCPWRAPPERS_CONNECTS, 1);
    netsnmp_ds_set_int(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_MAX_GETBULKRESPONSES, 1000);
    const std::string ports = "udp:" + setup.listenHost + ":" + std::to_string(setup.listenPort);
    netsnmp_ds_set_string(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_PORTS, ports.c_str());

    for (const SimCommunity& c : setup.communities)
        Remember(std::string(c.write ? "rwcommunity " : "rocommunity ") + c.name + " default");
    for (const SimUser& u : setup.users) {
        std::string line = "createUser " + u.name;
        if (!u.authProtocol.empty())
            line += " " + u.authProtocol + " " + u.authPassword;
        if (!u.privProtocol.empty())
            line += " " + u.privProtocol + " " + u.privPassword;
        Remember(line);
        Remember("rwuser -s usm " + u.name + " " + u.Level());
    }
    // A fixed engine ID; the persistent file is never read back, so the boots come from
    // the state directory through the caller.
    Remember("exactEngineID 0x" + setup.engineId);
    Remember("oldEngineID 0x" + setup.engineId);
    Remember("engineBoots " + std::to_string(setup.engineBoots));

    add_to_init_list(const_cast<char*>("-smux"));
    if (init_agent(kAppName) != 0) {
        error = "the agent library did not start";
        return false;
    }
    if (!handler.Register(error))
        return false;
    init_snmp(kAppName);
    if (init_master_agent() != 0) {
        error = "cannot listen on " + setup.listenHost + ":" + std::to_string(setup.listenPort);
        return false;
    }
    bound = BoundAddress(setup.listenHost, setup.listenPort);
    Udp::Install();
    return true;
}

void Run(const volatile std::sig_atomic_t& stop)
{
    while (!stop)
        agent_check_and_process(1);
}

void Shutdown()
{
    snmp_shutdown(kAppName);
    shutdown_agent();
}

} // namespace Agent

} // namespace trxsim
