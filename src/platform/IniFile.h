#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// An ini file in memory: sections of name=value lines. Section and key names compare
// without regard to case, as the platform's profile functions do; the first of
// duplicates wins. Shared by the ini reader and the settings store.
class IniFile {
public:
    // Parses the file; false when it exists but cannot be read (a missing file is empty).
    // The reason of a failure is in Error().
    bool Load(const QString& fileName);
    // Keeps what it can read; false when some line is no ini line (see WellFormed).
    bool Parse(const QByteArray& data);

    bool Exists() const { return m_exists; }
    // Every line blank, a comment, a section header or a key=value line inside a
    // section, and the text valid UTF-8 without NUL bytes.
    bool WellFormed() const { return m_wellFormed; }
    QString Error() const { return m_error; }

    bool HasSection(const QString& section) const;
    // The value text, trimmed of blanks and of one pair of enclosing quotes; found is
    // false for an absent section or key.
    QString Value(const QString& section, const QString& key, bool* found = nullptr) const;

    // Adds an empty section at the end of the loaded file and writes it back: every byte
    // that was there stays as it was, the line ends follow the file's own. The file is
    // written through a temporary file that replaces it, so that it is never half
    // written. False (nothing written) for a file that is not well formed or cannot be
    // written.
    bool AppendSection(const QString& fileName, const QString& section);

private:
    struct Entry { QString key; QString value; };
    struct Section { QString name; std::vector<Entry> entries; };
    const Section* Find(const QString& section) const;

    std::vector<Section> m_sections;
    QByteArray m_data;
    bool m_exists = false;
    bool m_wellFormed = true;
    QString m_error;
};
