#include "Agent.h"

#include "NetSnmp.h"

#include <arpa/inet.h>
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
