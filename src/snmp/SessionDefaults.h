#pragma once

#include <QString>
#include <cstdint>

// Addressing of a request: plain value classes, copied by every request at creation.
class KvSNMPDevice {
public:
    QString Address = QStringLiteral("127.0.0.1");
    std::uint16_t Port = 161;
};

class KvSNMPScope {
public:
    QString ContextEngineID;
    QString ContextName;
};

class KvSNMPSecurity {
public:
    std::uint8_t Version = 0;           // 0 SNMPv1, 1 SNMPv2c, 3 SNMPv3
    QString ReadCommunity;
    QString WriteCommunity;
    std::int32_t SecurityModel = 1;     // 1 SNMPv1, 2 SNMPv2c, 3 USM
    std::int32_t SecurityLevel = 1;     // 1 noAuthNoPriv, 2 authNoPriv, 3 authPriv
    QString SecurityName;
    QString AuthPassword;
    QString PrivPassword;
    std::int32_t AuthProtocol = 1;      // 1 none, 2 HMAC-MD5, 3 HMAC-SHA
    std::int32_t PrivProtocol = 1;      // 1 none, 2 DES
};

struct KvSNMPSessionDefaults {
    KvSNMPDevice Device;
    KvSNMPScope Scope;
    KvSNMPSecurity Security;
    std::int32_t Timeout = 100;         // hundredths of a second
};

// The one global record of session defaults: filled at start-up, copied by every request.
extern KvSNMPSessionDefaults SessionDefaults;

// Sets every member to its built-in value. The default communities are settings of the
// installation (settings store key SOFTWARE\Kelvane\Modules\TRX-5500-04L, values
// "DefaultReadCommunity" and "DefaultWriteCommunity"), "rdgate" and "wrgates" unless set.
void ResetSessionDefaults();

// The default communities as the settings store gives them.
QString DefaultReadCommunity();
QString DefaultWriteCommunity();
