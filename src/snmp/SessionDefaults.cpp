/*
 * Holds the global SessionDefaults record and fills its two community strings from the
 * installation's settings store, falling back to built-in texts.
 */
#include "SessionDefaults.h"

#include "platform/Registry.h"

namespace {

const char* const kSettingsKey = "\\SOFTWARE\\Kelvane\\Modules\\TRX-5500-04L";

QString Setting(const char* name, const char* fallback)
{
    Registry registry;
    // A key that cannot be opened, or a value stored empty, gives the fallback.
    if (registry.OpenKey(QString::fromLatin1(kSettingsKey), false)) {
        const QString value = registry.ReadString(QString::fromLatin1(name));
        if (!value.isEmpty())
            return value;
    }
    return QString::fromLatin1(fallback);
}

} // namespace

KvSNMPSessionDefaults SessionDefaults;

QString DefaultReadCommunity()
{
    return Setting("DefaultReadCommunity", "rdgate");
}

QString DefaultWriteCommunity()
{
    return Setting("DefaultWriteCommunity", "wrgates");
}

void ResetSessionDefaults()
{
    // Every member gets its built-in value first, so only the two communities depend on the
    // settings store.
    SessionDefaults = KvSNMPSessionDefaults();
    SessionDefaults.Security.ReadCommunity = DefaultReadCommunity();
    SessionDefaults.Security.WriteCommunity = DefaultWriteCommunity();
}
