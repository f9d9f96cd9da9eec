#pragma once

// Outcomes of our own in the engine's error table, beside net-snmp's SNMPERR_ codes (far
// below them, so they never collide).
enum : int {
    kEngineAuthKeyFailure = -10001,
    kEnginePrivKeyFailure = -10002,
    kEngineBadOid = -10003,
    kEngineUnsupportedModel = -10004,
    kEngineUnsupportedLevel = -10005,
    kEngineUnsupportedAuth = -10006,
    kEngineUnsupportedPriv = -10007,
    kEngineBadVersion = -10008,
};
