// What net-snmp reports, mapped to the library result codes of the catalogs.
#include "Engine.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include "EngineErrors.h"

// Builds the rows once, on the first call, as a function-local static, so every later call returns
// the same vector. Several net-snmp codes share one result code: SNMPERR_BAD_SENDTO and
// SNMPERR_BAD_RECVFROM both give -22. The engine's own kEngine* codes sit in the same table, so
// one lookup covers both sources.
const std::vector<EngineErrorRow>& EngineErrorTable()
{
    // One row per outcome seen from net-snmp; the right column is what the user reads
    // through LookupError. Report PDUs of SNMPv3 arrive as the SNMPERR_ codes that
    // snmpv3_get_report_type gives; local USM failures as SNMPERR_USM_*.
    static const std::vector<EngineErrorRow> rows = {
        {SNMPERR_GENERR, -1, "generic failure"},
        {SNMPERR_TIMEOUT, -5, "no answer within time-out and retries"},
        {SNMPERR_BAD_SENDTO, -22, "sendto failed"},
        {SNMPERR_BAD_RECVFROM, -22, "recvfrom failed"},
        {SNMPERR_NO_SOCKET, -2, "no socket"},
        {SNMPERR_BAD_ADDRESS, -18, "unknown host"},
        {SNMPERR_TOO_LONG, -11, "message too long"},
        {SNMPERR_BAD_ASN1_BUILD, -11, "PDU cannot be encoded"},
        {SNMPERR_BAD_COMMUNITY, -12, "no community for v1/v2c"},
        {SNMPERR_UNKNOWN_SEC_MODEL, -1402, "report: unknown security model"},
        {SNMPERR_INVALID_MSG, -1405, "report: invalid message"},
        {SNMPERR_UNKNOWN_ENG_ID, 1410, "report: usmStatsUnknownEngineIDs"},
        {SNMPERR_UNKNOWN_USER_NAME, 1404, "report: usmStatsUnknownUserNames"},
        {SNMPERR_UNSUPPORTED_SEC_LEVEL, 1403, "report: usmStatsUnsupportedSecLevels"},
        {SNMPERR_AUTHENTICATION_FAILURE, 1408, "report: usmStatsWrongDigests"},
        {SNMPERR_NOT_IN_TIME_WINDOW, 1411, "report: usmStatsNotInTimeWindows"},
        {SNMPERR_DECRYPTION_ERR, 1406, "report: usmStatsDecryptionErrors"},
        {SNMPERR_UNKNOWN_REPORT, 1401, "report of another kind"},
        {SNMPERR_USM_GENERICERROR, 1401, "USM: generic error"},
        {SNMPERR_USM_UNKNOWNSECURITYNAME, 1404, "USM: unknown security name"},
        {SNMPERR_USM_UNSUPPORTEDSECURITYLEVEL, 1403, "USM: unsupported security level"},
        {SNMPERR_USM_ENCRYPTIONERROR, 1405, "USM: encryption error"},
        {SNMPERR_USM_AUTHENTICATIONFAILURE, 1408, "USM: authentication failure"},
        {SNMPERR_USM_PARSEERROR, 1409, "USM: parse error"},
        {SNMPERR_USM_UNKNOWNENGINEID, 1410, "USM: unknown engine ID"},
        {SNMPERR_USM_NOTINTIMEWINDOW, 1411, "USM: not in time window"},
        {SNMPERR_USM_DECRYPTIONERROR, 1406, "USM: decryption error"},
        {kEngineAuthKeyFailure, 1407, "authentication key cannot be made from the password"},
        {kEnginePrivKeyFailure, 1405, "privacy key cannot be made from the password"},
        {kEngineBadOid, -17, "an OID of the request is malformed"},
        {kEngineUnsupportedModel, -1402, "security model other than USM"},
        {kEngineUnsupportedLevel, 1403, "security level outside 1 to 3"},
        {kEngineUnsupportedAuth, 1412, "authentication protocol other than MD5 or SHA"},
        {kEngineUnsupportedPriv, 1413, "privacy protocol other than DES"},
        {kEngineBadVersion, -12, "version code other than 0, 1 or 3"},
    };
    // The reference stays valid for the rest of the program, and the rows never change after they
    // are built.
    return rows;
}

// Searches the rows in table order and returns the first match. If a code appeared twice, only its
// first row would count. For example, SNMPERR_TIMEOUT matches the second row and gives -5, which
// LookupError turns into the time-out message.
int MapEngineError(int netsnmpError)
{
    for (const EngineErrorRow& row : EngineErrorTable()) {
        if (row.netsnmpError == netsnmpError)
            return row.resultCode;
    }
    // Any code without a row, including SNMPERR_SUCCESS, falls to -1. That is the same result
    // SNMPERR_GENERR maps to explicitly.
    return -1;
}
