#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// An ini file in memory: sections of name=value lines. Section and key names compare
// without regard to case, as the platform's profile functions do; the first of
// duplicates wins. Shared by the ini reader and the settings store.
class IniFile {
public:
    // Parses the file; false when it exists but cannot be read (a missing file is empty).
    bool Load(const QString& fileName);
    bool Save(const QString& fileName) const;
    void Parse(const QByteArray& data);

    bool HasSection(const QString& section) const;
    // The value text, trimmed of blanks and of one pair of enclosing quotes; found is
    // false for an absent section or key.
    QString Value(const QString& section, const QString& key, bool* found = nullptr) const;
    void AddSection(const QString& section);
    void SetValue(const QString& section, const QString& key, const QString& value);

private:
    struct Entry { QString key; QString value; };
    struct Section { QString name; std::vector<Entry> entries; };
    const Section* Find(const QString& section) const;
    Section* Find(const QString& section);

    std::vector<Section> m_sections;
};
