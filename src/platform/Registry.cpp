/*
 * Reads a settings ini file through IniFile and loads it afresh on every call instead of caching
 * it. OpenKey only records a normalized section name, and ValueExists and ReadString look values
 * up in that section each time.
 */
#include "Registry.h"

#include "IniFile.h"
#include "InstallLayout.h"
#include "Paths.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Turns a key path into its section name: slashes become backslashes, and leading and trailing
// ones go, so "/SOFTWARE/A/" becomes "SOFTWARE\A".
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
    // The environment variable overrides every other location.
    const QString env = qEnvironmentVariable("TRX_SETTINGS_FILE");
    if (!env.isEmpty())
        return env;
    // An installed program keeps no settings among the programs (/usr/bin), but in the
    // configuration folder of its prefix (/etc), unless a file beside it says otherwise.
    const QString beside = ExecutableDir() + "trx5500module.ini";
    if (InstallLayout::IsInstalled() && !QFileInfo::exists(beside))
        return QDir::cleanPath(ExecutableDir() + InstallLayout::ConfigDirFromBin() + "trx5500module.ini");
    return beside;
}

QString Registry::StoreProblem()
{
    IniFile store;
    if (store.Load(StoreFile()))
        return QString();
    return QStringLiteral("The settings file %1 could not be read (%2); built-in settings are used.")
        .arg(StoreFile(), store.Error());
}

bool Registry::OpenKey(const QString& keyPath, bool canCreate)
{
    // Closing first means that a failed open leaves no key open from before.
    CloseKey();
    const QString key = Normalized(keyPath);
    IniFile store;
    if (!store.Load(StoreFile()))
        return false;
    // An absent section is appended to the file only when canCreate is set; if appending fails,
    // the key stays closed.
    if (!store.HasSection(key) && !(canCreate && store.AppendSection(StoreFile(), key)))
        return false;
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
