/*
 * Turns trxsim's command line into a SimOptions value and supplies the help text. ParseSimOptions
 * walks the arguments once, left to right, and takes each option's value from the argument after
 * it. It stops at the first bad argument with a message for the user in `error`. Values of --user
 * go through ParseUser, which splits them on colons and checks protocols and passwords. PlainToken
 * is also declared for use outside this file and guards every name, address and password that can
 * end up in the agent's configuration lines. When no --community was given, the default
 * communities are filled in after the loop.
 */
#include "SimOptions.h"

#include <cctype>
#include <charconv>

namespace trxsim {

// Rejects an empty word and any byte at or below a blank (control characters and the blank
// itself), from DEL upwards (all non-ASCII), both quotes and "#". For example "public" passes and
// "pub lic" fails.
bool PlainToken(const std::string& s)
{
    if (s.empty())
        return false;
    for (unsigned char c : s) {
        if (c <= ' ' || c >= 0x7f || c == '"' || c == '\'' || c == '#')
            return false;
    }
    return true;
}

namespace {

// The whole text must be consumed, so "12x" and " 12" fail, and the range is inclusive at both
// ends. On a range failure `out` already holds the parsed number, but every caller returns an
// error then.
bool ParseInt(const std::string& text, int min, int max, int& out)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size() && out >= min && out <= max;
}

// Always returns at least one part and keeps empty fields: "a::b" gives {"a", "", "b"} and ""
// gives {""}.
std::vector<std::string> SplitColon(const std::string& s)
{
    std::vector<std::string> parts;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t c = s.find(':', pos);
        parts.push_back(s.substr(pos, c == std::string::npos ? std::string::npos : c - pos));
        if (c == std::string::npos)
            return parts;
        pos = c + 1;
    }
}

std::string Upper(std::string s)
{
    // The cast to unsigned char keeps bytes above 0x7f from reaching toupper as negative values.
    for (char& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The usage message is set before any check so that every early false carries it; it is cleared
// only on success. Because every colon splits, a password containing ':' changes the field count
// and is rejected. For example "bob:sha:secret12" gives user bob with SHA, password "secret12" and
// level "auth".
bool ParseUser(const std::string& text, SimUser& user, std::string& error)
{
    const std::vector<std::string> f = SplitColon(text);
    error = "--user " + text + ": expected NAME, NAME:MD5|SHA:AUTHPASS or NAME:MD5|SHA:AUTHPASS:DES:PRIVPASS";
    if (f.size() != 1 && f.size() != 3 && f.size() != 5)
        return false;
    if (!PlainToken(f[0]))
        return false;
    // The reset ensures that fields from an earlier use of `user` never leak into a shorter form
    // such as a bare NAME.
    user = SimUser();
    user.name = f[0];
    if (f.size() >= 3) {
        user.authProtocol = Upper(f[1]);
        user.authPassword = f[2];
        if (user.authProtocol != "MD5" && user.authProtocol != "SHA")
            return false;
    }
    if (f.size() == 5) {
        user.privProtocol = Upper(f[3]);
        user.privPassword = f[4];
        if (user.privProtocol != "DES")
            return false;
    }
    // net-snmp refuses pass phrases shorter than 8 characters; blanks would split the
    // configuration line the agent is given.
    const auto badPassword = [](const std::string& p) { return !PlainToken(p) || p.size() < 8; };
    // Passwords are checked only for the protocols that were given, so a bare NAME needs none.
    if ((!user.authProtocol.empty() && badPassword(user.authPassword))
        || (!user.privProtocol.empty() && badPassword(user.privPassword))) {
        error = "--user " + user.name + ": passwords need at least 8 characters without blanks or quotes";
        return false;
    }
    error.clear();
    return true;
}

} // namespace

// `o` is reset first, so a call never accumulates options from an earlier one. `communitiesGiven`
// records whether any --community appeared, because the defaults must be added only when none did.
bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& o, std::string& error)
{
    o = SimOptions();
    bool communitiesGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Advances `i` past the consumed value, so the value is never parsed as an option itself.
        // Some options overwrite this lambda's "needs a value" message with their own.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Parsing goes on after --help, so a later bad argument still fails the whole call.
            o.help = true;
        } else if (a == "--listen") {
            if (!value(v))
                return false;
            // The last colon splits, so the host may itself contain colons: "::1:16161" gives host
            // "::1" and port 16161. A colon at position 0 means an empty host and is refused.
            const std::size_t colon = v.rfind(':');
            if (colon == std::string::npos || colon == 0 || !ParseInt(v.substr(colon + 1), 0, 65535, o.listenPort)) {
                error = "--listen " + v + ": expected ADDRESS:PORT, for example 127.0.0.1:16161 (port 0 picks a free one)";
                return false;
            }
            o.listenHost = v.substr(0, colon);
            if (!PlainToken(o.listenHost)) {
                error = "--listen " + v + ": bad address";
                return false;
            }
        } else if (a == "--data") {
            if (!value(v))
                return false;
            o.dataFiles.push_back(v);
        } else if (a == "--community") {
            if (!value(v))
                return false;
            // Without a colon the community is read-only. For example "ops:rw" gives the writable
            // community "ops".
            const std::size_t colon = v.rfind(':');
            const std::string mode = colon == std::string::npos ? "ro" : v.substr(colon + 1);
            const std::string name = colon == std::string::npos ? v : v.substr(0, colon);
            if (!PlainToken(name) || (mode != "ro" && mode != "rw")) {
                error = "--community " + v + ": expected NAME:ro or NAME:rw (no blanks or quotes)";
                return false;
            }
            communitiesGiven = true;
            o.communities.push_back({name, mode == "rw"});
        } else if (a == "--user") {
            if (!value(v))
                return false;
            SimUser user;
            if (!ParseUser(v, user, error))
                return false;
            o.users.push_back(user);
        } else if (a == "--state-dir") {
            if (!value(o.stateDir))
                return false;
        } else if (a == "--engine-id") {
            if (!value(v))
                return false;
            // The optional "0x" or "0X" prefix is removed. The check then needs an even count of
            // 10 to 64 hex digits, which is 5 to 32 octets. For example "0x8000" leaves 4 digits
            // and is refused. The ID is stored without the prefix and with its letters' case
            // unchanged.
            if (v.rfind("0x", 0) == 0 || v.rfind("0X", 0) == 0)
                v = v.substr(2);
            bool hex = v.size() % 2 == 0 && v.size() >= 10 && v.size() <= 64;
            for (char c : v)
                hex = hex && std::isxdigit(static_cast<unsigned char>(c));
            if (!hex) {
                error = "--engine-id: expected 5 to 32 octets in hexadecimal";
                return false;
            }
            o.engineId = v;
        } else if (a == "--delay-ms") {
            if (!value(v) || !ParseInt(v, 0, 600000, o.delayMs)) {
                error = "--delay-ms: expected milliseconds (0 to 600000)";
                return false;
            }
        } else if (a == "--drop-every") {
            // Zero is accepted here and means the fault is off.
            if (!value(v) || !ParseInt(v, 0, 1000000, o.dropEvery)) {
                error = "--drop-every: expected a count (0 turns it off)";
                return false;
            }
        } else if (a == "--request-log") {
            o.requestLog = true;
        } else if (a == "--repeat-oid") {
            o.repeatOid = true;
        } else if (a == "--wrong-type") {
            OidVec oid;
            if (!value(v) || !ParseOid(v, oid)) {
                error = "--wrong-type: expected an OID";
                return false;
            }
            // --wrong-type accumulates prefixes, while a repeated --end-of-view keeps only the
            // last OID.
            o.wrongType.push_back(oid);
        } else if (a == "--end-of-view") {
            if (!value(v) || !ParseOid(v, o.endOfView)) {
                error = "--end-of-view: expected an OID";
                return false;
            }
        } else {
            error = "unknown argument \"" + a + "\" (see --help)";
            return false;
        }
    }
    // The flag tells later code that this list was not chosen by the user.
    if (!communitiesGiven) {
        o.defaultCommunities = true;
        o.communities = {{"public", false}, {"private", true}};
    }
    return true;
}

// Returned verbatim; the text sits in a raw string, so its quotes and line breaks need no escapes.
std::string SimUsage()
{
    return R"(Usage: trxsim [options]

A TRX-5504L switch for tests and demonstrations: an SNMP agent (v1, v2c, v3 with USM)
serving the objects of its data files. Runs in the foreground until SIGTERM or SIGINT.

  --listen ADDRESS:PORT   where to answer (default 127.0.0.1:16161; port 0 picks a free
                          one). Once ready, trxsim prints
                          "trxsim: listening on ADDRESS:PORT" on standard output.
  --data FILE             an .snmprec data file ("OID|TYPE|VALUE" lines); repeatable, later
                          files override earlier ones. FILE's rules (which objects are
                          writable, RowStatus columns, table indexes) are read from the
                          file of the same name ending in ".rules" when there is one.
                          Default: the TRX-5504L device profile next to the program,
                          or in the data folder of its installation
                          (../share/trx5500module/ from the program's folder).
  --community NAME:ro|rw  an SNMPv1/v2c community; repeatable. Default: public:ro and
                          private:rw, plus the module's default read and write communities
                          (settings store, "rdgate" and "wrgates" unless configured).
  --user NAME             an SNMPv3 user without authentication (noAuthNoPriv)
  --user NAME:MD5|SHA:AUTHPASS
                          ... with authentication (authNoPriv)
  --user NAME:MD5|SHA:AUTHPASS:DES:PRIVPASS
                          ... with authentication and DES privacy (authPriv).
                          Passwords have at least 8 characters. Each user may read and write
                          at its own security level.
  --state-dir DIR         the only directory trxsim writes to (default: a temporary one,
                          removed at exit). It holds:
                            actions.log   one line per device action started by a SET:
                                          "TIME NAME VALUE", NAME one of save, reboot,
                                          arp-clear, fdb-clear, trusted-host-delete-all,
                                          acl-mask-delete-all, ipv6-neighbor-delete,
                                          smtp-test-mail, vlan-multiply, cable-test
                                          (with the port), ...
                            engine-boots  the SNMPv3 engine boot counter
                            requests.log  with --request-log: one line per request as
                                          it arrived, "get OID ...", "getnext OID ..."
                                          or "set OID=VALUE ..." (numbers and addresses
                                          as they print, octet strings in hexadecimal)
  --request-log           keep requests.log in the state directory
  --engine-id HEX         the SNMPv3 engine ID (default: derived from the data files, so the
                          same data gives the same engine ID)

Fault switches, for reliability tests:
  --delay-ms N            answer every request N milliseconds late
  --drop-every N          do not answer every Nth request
  --repeat-oid            GETNEXT and GETBULK answer with the OID that was asked for
  --wrong-type OID        objects at or below OID are answered with a wrong type
                          (numbers as OCTET STRING, everything else as INTEGER); repeatable
  --end-of-view OID       GETNEXT and GETBULK end at OID: nothing from OID on is returned,
                          a walk gets endOfMibView (SNMPv1: noSuchName) there

  --help                  this text
)";
}

} // namespace trxsim
