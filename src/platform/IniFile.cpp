/*
 * Loads an ini file into memory and can append a section to it. Load resets all state, reads the
 * whole file and hands the bytes to Parse, which keeps them in m_data and builds the ordered
 * section list. Lookups search that list without regard to case and return the first match.
 * AppendSection rewrites m_data plus a new header, so it needs an earlier Load of the same file.
 */
#include "IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

bool IniFile::Load(const QString& fileName)
{
    m_sections.clear();
    m_data.clear();
    m_wellFormed = true;
    m_error.clear();
    QFileInfo info(fileName);
    // A dangling symbolic link counts as present, so it fails to open instead of passing for a
    // missing file.
    m_exists = info.exists() || info.isSymLink();
    // A missing file leaves an empty, well-formed file and succeeds.
    if (!m_exists)
        return true;
    if (info.isDir()) {
        m_error = QStringLiteral("a directory stands in its place");
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = file.errorString();
        return false;
    }
    const QByteArray data = file.readAll();
    // Catches a read that fails partway through readAll.
    if (file.error() != QFileDevice::NoError) {
        m_error = file.errorString();
        return false;
    }
    Parse(data);
    return true;
}

bool IniFile::Parse(const QByteArray& data)
{
    m_sections.clear();
    m_data = data;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(data);
    m_wellFormed = !utf8.hasError() && !data.contains('\0');
    Section* current = nullptr;
    // The text is split on '\n' only, and trimming removes the '\r' of CRLF lines.
    for (const QStringView raw : QStringView(text).split(u'\n')) {
        const QString line = raw.trimmed().toString();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            if (close < 0)
                m_wellFormed = false;
            // "[ Net ]x" gives close 5, then mid(1, 4) is " Net " and the name is "Net"; any text
            // after ']' is ignored.
            const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            // A repeated header reopens the earlier section, and its entries are added there.
            current = const_cast<Section*>(Find(name));
            if (!current) {
                m_sections.push_back({name, {}});
                // This pointer stays valid because m_sections grows only at the next header, where
                // current is set again.
                current = &m_sections.back();
            }
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        // A line before any section, a line without '=', or a line such as "=x" with an empty key
        // is dropped.
        if (!current || eq <= 0) {
            m_wellFormed = false;
            continue;
        }
        // "Port = a=b" gives key "Port" and value "a=b"; duplicate keys are all kept, and Value
        // returns the first.
        current->entries.push_back({line.left(eq).trimmed(), line.mid(eq + 1).trimmed()});
    }
    return m_wellFormed;
}

bool IniFile::AppendSection(const QString& fileName, const QString& section)
{
    if (!m_wellFormed)
        return false;
    // If the file holds any CRLF, the new lines use CRLF.
    const QByteArray eol = m_data.contains("\r\n") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    QByteArray out = m_data;
    if (!out.isEmpty() && !out.endsWith('\n'))
        out += eol;
    // "[a]\r\nk=v" becomes "[a]\r\nk=v\r\n[New]\r\n".
    out += '[' + section.toUtf8() + ']' + eol;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit()) {
        m_error = file.errorString();
        return false;
    }
    m_data = out;
    m_exists = true;
    if (!HasSection(section))
        m_sections.push_back({section, {}});
    return true;
}

const IniFile::Section* IniFile::Find(const QString& section) const
{
    for (const Section& s : m_sections) {
        if (s.name.compare(section, Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

bool IniFile::HasSection(const QString& section) const
{
    return Find(section) != nullptr;
}

QString IniFile::Value(const QString& section, const QString& key, bool* found) const
{
    if (found)
        *found = false;
    const Section* s = Find(section);
    if (!s)
        return QString();
    for (const Entry& e : s->entries) {
        if (e.key.compare(key, Qt::CaseInsensitive) != 0)
            continue;
        if (found)
            *found = true;
        QString v = e.value;
        // Matching quotes are stripped: "'abc'" gives abc, while "\"abc'" stays as it is.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.mid(1, v.size() - 2);
        return v;
    }
    return QString();
}
