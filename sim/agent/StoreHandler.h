#pragma once

#include "LiveObjects.h"
#include "core/DeviceActions.h"
#include "core/ProfileRules.h"
#include "core/Snmprec.h"

#include <string>
#include <vector>

// The agent library's types, declared here so that only the .cpp includes its headers.
struct netsnmp_mib_handler_s;
struct netsnmp_handler_registration_s;
struct netsnmp_agent_request_info_s;
struct netsnmp_request_info_s;
struct variable_list;

namespace trxsim {

// Serves the store through one agent handler per top-level arc: GET, GETNEXT (and with it
// GETBULK) and an atomic SET (checked and planned in RESERVE1, applied with an undo log in
// ACTION, reverted in UNDO). Device actions are written to the action log on COMMIT.
class StoreHandler {
public:
    StoreHandler(ObjectMap& store, const ProfileRules& rules, const DeviceActions& actions, const LiveObjects& live,
                 std::string actionLog);

    // Registers the handlers; false with a message when the agent refuses one.
    bool Register(std::string& error);

    void SetRepeatOid(bool on) { m_repeatOid = on; }
    void SetWrongType(std::vector<OidVec> prefixes) { m_wrongType = std::move(prefixes); }
    void SetEndOfView(OidVec oid) { m_endOfView = std::move(oid); }
    // Appends one line per request to the file (empty: none): "get OID ...",
    // "getnext OID ..." or "set OID=VALUE ...", as the request arrived.
    void SetRequestLog(std::string file) { m_requestLog = std::move(file); }

private:
    struct Plan;
    static int Handle(::netsnmp_mib_handler_s* handler, ::netsnmp_handler_registration_s* reg,
                      ::netsnmp_agent_request_info_s* reqinfo, ::netsnmp_request_info_s* requests);
    void Get(::netsnmp_agent_request_info_s* reqinfo, ::netsnmp_request_info_s* requests) const;
    void GetNext(::netsnmp_handler_registration_s* reg, ::netsnmp_request_info_s* requests) const;
    void Set(int mode, ::netsnmp_agent_request_info_s* reqinfo, ::netsnmp_request_info_s* requests);
    void Serve(::variable_list* vb, const OidVec& key, const Value& stored) const;
    void Record(const std::vector<std::string>& records) const;
    void LogRequest(int mode, ::netsnmp_request_info_s* requests) const;

    ObjectMap& m_store;
    const ProfileRules& m_rules;
    const DeviceActions& m_actions;
    const LiveObjects& m_live;
    std::string m_actionLog;
    std::string m_requestLog;
    bool m_repeatOid = false;
    std::vector<OidVec> m_wrongType;
    OidVec m_endOfView;
};

} // namespace trxsim
