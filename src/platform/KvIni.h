#pragma once

#include <QString>

// The ini reader of the per-agent configuration file.
class KvIni {
public:
    explicit KvIni(QString fileName) : m_fileName(std::move(fileName)) {}

    // The key's value trimmed of surrounding blanks (at most 4,095 characters), or the
    // default unchanged when the key is absent or empty.
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;

    const QString& FileName() const { return m_fileName; }

private:
    QString m_fileName;
};
