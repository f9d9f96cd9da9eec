#include "IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool IniFile::Load(const QString& fileName)
{
    m_sections.clear();
    QFileInfo info(fileName);
    if (!info.exists())
        return true;
    QFile file(fileName);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    Parse(data);
    return true;
}

void IniFile::Parse(const QByteArray& data)
{
    m_sections.clear();
    Section* current = nullptr;
    for (const QByteArray& raw : data.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            current = Find(name);
            if (!current) {
                m_sections.push_back({name, {}});
                current = &m_sections.back();
            }
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (!current || eq <= 0)
            continue;
        current->entries.push_back({line.left(eq).trimmed(), line.mid(eq + 1).trimmed()});
    }
}

bool IniFile::Save(const QString& fileName) const
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray out;
    for (const Section& s : m_sections) {
        out += '[' + s.name.toUtf8() + "]\n";
        for (const Entry& e : s.entries)
            out += e.key.toUtf8() + '=' + e.value.toUtf8() + '\n';
        out += '\n';
    }
    file.write(out);
    return file.commit();
}

const IniFile::Section* IniFile::Find(const QString& section) const
{
    for (const Section& s : m_sections) {
        if (s.name.compare(section, Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

IniFile::Section* IniFile::Find(const QString& section)
{
    return const_cast<Section*>(std::as_const(*this).Find(section));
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
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.mid(1, v.size() - 2);
        return v;
    }
    return QString();
}

void IniFile::AddSection(const QString& section)
{
    if (!Find(section))
        m_sections.push_back({section, {}});
}

void IniFile::SetValue(const QString& section, const QString& key, const QString& value)
{
    AddSection(section);
    Section* s = Find(section);
    for (Entry& e : s->entries) {
        if (e.key.compare(key, Qt::CaseInsensitive) == 0) {
            e.value = value;
            return;
        }
    }
    s->entries.push_back({key, value});
}
