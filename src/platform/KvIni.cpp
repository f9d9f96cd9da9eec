/*
 * Each call loads and parses the file anew, so edits show on the next read, and an unreadable file
 * gives the default.
 */
#include "KvIni.h"

#include "IniFile.h"
#include "Paths.h"

QString KvIni::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    IniFile ini;
    if (!ini.Load(NativePath(m_fileName)))
        return defaultValue;
    bool found = false;
    QString value = ini.Value(section, key, &found);
    if (!found)
        value = defaultValue;
    value.truncate(4095);
    value = value.trimmed();
    return value.isEmpty() ? defaultValue : value;
}
