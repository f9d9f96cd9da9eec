#pragma once

#include "SimOptions.h"
#include "StoreHandler.h"

#include <csignal>
#include <string>

namespace trxsim {

// The net-snmp agent around the store: configured from the command line only (no
// configuration or MIB files are read), persistent state only in the state directory.
namespace Agent {

struct Setup {
    std::string listenHost;
    int listenPort = 0;
    std::vector<SimCommunity> communities;
    std::vector<SimUser> users;
    std::string stateDir;
    std::string engineId;   // hexadecimal
    long engineBoots = 1;
};

// Starts the agent and registers the store's handler; on success `bound` holds the
// address and port it answers on.
bool Start(const Setup& setup, StoreHandler& handler, std::string& bound, std::string& error);
// Serves until `stop` is set (by a signal handler).
void Run(const volatile std::sig_atomic_t& stop);
void Shutdown();

} // namespace Agent

} // namespace trxsim
