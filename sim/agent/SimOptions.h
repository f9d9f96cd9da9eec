#pragma once

#include "core/Oid.h"

#include <string>
#include <vector>

namespace trxsim {

struct SimCommunity {
    std::string name;
    bool write = false;
};

struct SimUser {
    std::string name;
    std::string authProtocol;   // empty, "MD5" or "SHA"
    std::string authPassword;
    std::string privProtocol;   // empty or "DES"
    std::string privPassword;
    const char* Level() const { return authProtocol.empty() ? "noauth" : privProtocol.empty() ? "auth" : "priv"; }
};

// The command line of trxsim.
struct SimOptions {
    std::string listenHost = "127.0.0.1";
    int listenPort = 16161;
    std::vector<std::string> dataFiles;
    std::vector<SimCommunity> communities;
    bool defaultCommunities = false;         // no --community: public, private and the module's
    std::vector<SimUser> users;
    std::string stateDir;                    // empty: a temporary one
    std::string engineId;                    // hexadecimal; empty: derived from the data
    int delayMs = 0;
    int dropEvery = 0;
    bool repeatOid = false;
    std::vector<OidVec> wrongType;
    OidVec endOfView;                        // empty: the view ends after the last object
    bool requestLog = false;                 // requests.log in the state directory
    bool help = false;
};

// A word that the agent's configuration lines take as it stands: printable ASCII without
// blanks, quotes or "#".
bool PlainToken(const std::string& s);

// False with a message for the user on a bad command line.
bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& options, std::string& error);
std::string SimUsage();

} // namespace trxsim
