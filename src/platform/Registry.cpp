#include "Registry.h"

#include "IniFile.h"
#include "Paths.h"

namespace {

QString Normalized(QString keyPath)
{
    keyPath.replace('/', '\\');
    while (keyPath.startsWith('\\'))
        keyPath.remove(0, 1);
    while (keyPath.endsWith('\\'))
        keyPath.chop(1);
    return keyPath;
}

} // namespace

QString Registry::StoreFile()
{
    const QString env = qEnvironmentVariable("TRX_SETTINGS_FILE");
    return env.isEmpty() ? ExecutableDir() + "trx5500module.ini" : env;
}

bool Registry::OpenKey(const QString& keyPath, bool canCreate)
{
    CloseKey();
    const QString key = Normalized(keyPath);
    IniFile store;
    if (!store.Load(StoreFile()))
        return false;
    if (!store.HasSection(key)) {
        if (!canCreate)
            return false;
        store.AddSection(key);
        if (!store.Save(StoreFile()))
            return false;
    }
    m_key = key;
    m_open = true;
    return true;
}

void Registry::CloseKey()
{
    m_open = false;
    m_key.clear();
}

bool Registry::ValueExists(const QString& name) const
{
    if (!m_open)
        return false;
    IniFile store;
    bool found = false;
    if (store.Load(StoreFile()))
        store.Value(m_key, name, &found);
    return found;
}

QString Registry::ReadString(const QString& name) const
{
    if (!m_open)
        return QString();
    IniFile store;
    if (!store.Load(StoreFile()))
        return QString();
    return store.Value(m_key, name);
}
