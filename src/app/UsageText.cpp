/*
 * Answers the module's -h and --help with a fixed usage text: one function detects the switch
 * among the arguments, and the other returns the text.
 */
#include "UsageText.h"

#include <cstring>

bool HelpRequested(int argc, const char* const* argv)
{
    // argv[0] is skipped. The switch may appear anywhere, but only as an exact, whole argument.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return true;
    }
    return false;
}

const char* ModuleUsage()
{
    // A raw string literal, so the text is printed exactly as laid out here, including the final
    // newline.
    return R"(Usage: trx5500module /IADDRESS /RCOMMUNITY /WCOMMUNITY [/vVERSION] [SNMPv3 switches]

Shows and configures one TRX-5500-04L switch over SNMP. The management station starts
it; each switch is followed directly by its value, without a blank (/I192.0.2.10, /v3).
Switches are case-sensitive.

  /I  agent address or DNS name     /R, /W  read and write community
  /v  version: 0 SNMPv1, 1 SNMPv2c, 3 SNMPv3
SNMPv3 only, once /v3 is given:
  /t  UDP port (default 161)        /n  security (user) name
  /m  security model: 1 v1, 2 v2c, 3 USM
  /l  security level: 1 noAuthNoPriv, 2 authNoPriv, 3 authPriv
  /a  authentication: 1 none, 2 HMAC-MD5, 3 HMAC-SHA
  /p  privacy: 1 none, 2 DES        /A, /P  authentication and privacy password
  /c  context name                  /d  context engine ID

Other settings come from the per-agent file ADDRESS.cfg in the configuration folder and
from the settings store ($TRX_SETTINGS_FILE, else /etc/trx5500module.ini when installed).
Without arguments the module says "No parameter input" and ends. trx5500module-demo
starts it against a simulated switch. More in trx5500module(1).

  -h, --help  this text, then exit
)";
}
