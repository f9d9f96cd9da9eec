/*
 * Builds an ordered list of value and label entries from tables ended by a null label, or from an
 * initializer list, and translates between values and labels in both directions. The kind set at
 * construction decides how values are stored and matched: okNumeric compares 32-bit integers,
 * okText compares whole strings, and okPrefix matches an entry whose value or label starts the
 * text and carries the rest of the text across. Either translation returns its input unchanged
 * when nothing matches. The widget helpers fill a combo box or radio group with the labels in
 * entry order, then select by label first and by value second.
 */
#include "KvOptionList.h"

#include "platform/RadioGroup.h"

#include <QComboBox>
#include <limits>

namespace {

Qt::CaseSensitivity Sensitivity(bool caseSensitive)
{
    return caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

// Whole-text match of labels and text values. Qt's case-insensitive comparison folds
// case by Unicode rules, which is the locale-independent part of the platform's
// locale-aware comparison; equality is all the look-ups need.
bool SameText(const QString& a, const QString& b, bool caseSensitive)
{
    return QString::compare(a, b, Sensitivity(caseSensitive)) == 0;
}

bool HasPrefix(const QString& text, const QString& prefix, bool caseSensitive)
{
    // An empty prefix matches any text, so an entry with an empty label or value catches every
    // look-up that reaches it.
    return text.size() >= prefix.size() && text.startsWith(prefix, Sensitivity(caseSensitive));
}

// A value text as a 32-bit integer; blanks around it are tolerated.
bool ToInt32(const QString& text, std::intptr_t& out)
{
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok, 10);
    // Values are limited to the 32-bit range even when intptr_t is wider; "4294967296" is refused.
    if (!ok || v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return false;
    out = std::intptr_t(v);
    return true;
}

} // namespace

KvOptionList::KvOptionList(const OptionRow* table, OptionKind kind, bool caseSensitive)
    : m_kind(kind), m_caseSensitive(caseSensitive)
{
    AddEntries(table);
}

KvOptionList::KvOptionList(const OptionTextRow* table, OptionKind kind, bool caseSensitive)
    : m_kind(kind), m_caseSensitive(caseSensitive)
{
    AddEntries(table);
}

KvOptionList::KvOptionList(std::initializer_list<OptionRow> rows)
    : m_kind(okNumeric), m_caseSensitive(false)
{
    m_entries.reserve(rows.size());
    for (const OptionRow& row : rows) {
        // As with the table constructors, the first row with a null label ends the list. The
        // entries get no value text because the kind is okNumeric.
        if (!row.label)
            break;
        OptionEntry e;
        e.number = row.value;
        e.label = QString::fromUtf8(row.label);
        m_entries.push_back(std::move(e));
    }
}

int KvOptionList::CountEntries(const OptionRow* table)
{
    int n = 0;
    if (table) {
        // The terminating row is not counted, and a null table gives 0.
        while (table[n].label)
            ++n;
    }
    return n;
}

int KvOptionList::CountEntries(const OptionTextRow* table)
{
    int n = 0;
    if (table) {
        while (table[n].label)
            ++n;
    }
    return n;
}

void KvOptionList::AddEntries(const OptionRow* table)
{
    const int n = CountEntries(table);
    // Entries are appended, so AddEntries can add a second table after construction.
    m_entries.reserve(m_entries.size() + std::size_t(n));
    for (int i = 0; i < n; ++i) {
        OptionEntry e;
        e.number = table[i].value;
        // A numeric row in a text list: its value is the number's decimal text.
        if (m_kind != okNumeric)
            e.value = QString::number(qlonglong(table[i].value));
        e.label = QString::fromUtf8(table[i].label);
        m_entries.push_back(std::move(e));
    }
}

void KvOptionList::AddEntries(const OptionTextRow* table)
{
    const int n = CountEntries(table);
    m_entries.reserve(m_entries.size() + std::size_t(n));
    for (int i = 0; i < n; ++i) {
        OptionEntry e;
        e.value = table[i].value ? QString::fromUtf8(table[i].value) : QString();
        // A text row in a numeric list: a value that is no integer never matches by value.
        if (m_kind == okNumeric && !ToInt32(e.value, e.number))
            e.number = std::numeric_limits<std::intptr_t>::min();
        e.label = QString::fromUtf8(table[i].label);
        m_entries.push_back(std::move(e));
    }
}

QString KvOptionList::ValueText(int index) const
{
    const OptionEntry& e = Entry(index);
    return m_kind == okNumeric ? QString::number(qlonglong(e.number)) : e.value;
}

QStringList KvOptionList::Labels() const
{
    QStringList labels;
    labels.reserve(qsizetype(m_entries.size()));
    for (const OptionEntry& e : m_entries)
        labels.append(e.label);
    return labels;
}

int KvOptionList::IndexOfLabel(const QString& text) const
{
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const QString& label = m_entries[i].label;
        // The first matching entry wins. With the labels "port" and "port1" in that order,
        // "port12" matches "port" in an okPrefix list.
        const bool match = m_kind == okPrefix ? HasPrefix(text, label, m_caseSensitive)
                                              : SameText(text, label, m_caseSensitive);
        if (match)
            return int(i);
    }
    return -1;
}

int KvOptionList::IndexOfValue(const QString& text) const
{
    if (m_kind == okNumeric) {
        if (text == QLatin1String("(NULL)"))
            return -1;
        std::intptr_t v = 0;
        if (!ToInt32(text, v))
            return -1;
        // With duplicate numbers, only the first entry with that number is ever found.
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].number == v)
                return int(i);
        }
        return -1;
    }
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const QString& value = m_entries[i].value;
        const bool match = m_kind == okPrefix ? HasPrefix(text, value, m_caseSensitive)
                                              : SameText(text, value, m_caseSensitive);
        if (match)
            return int(i);
    }
    return -1;
}

QString KvOptionList::ValueToLabel(const QString& value) const
{
    const int i = IndexOfValue(value);
    if (i < 0)
        return value;
    const OptionEntry& e = Entry(i);
    if (m_kind == okPrefix)
        return e.label + value.mid(e.value.size());
    return e.label;
}

QString KvOptionList::LabelToValue(const QString& label) const
{
    const int i = IndexOfLabel(label);
    if (i < 0)
        return label;
    const OptionEntry& e = Entry(i);
    switch (m_kind) {
    case okNumeric:
        // The value comes back in normalised decimal, whatever form the entry was added with.
        return QString::number(qlonglong(e.number));
    case okPrefix:
        // The reverse swap: "Ethernet 3" gives "eth3".
        return e.value + label.mid(e.label.size());
    case okText:
        break;
    }
    // For numeric rows added to a text list, this value is the decimal text that AddEntries
    // stored.
    return e.value;
}

void KvOptionList::FillComboBox(QComboBox* combo) const
{
    if (!combo)
        return;
    // Clearing first makes item i correspond to entry i.
    combo->clear();
    combo->addItems(Labels());
}

void KvOptionList::SelectInComboBox(QComboBox* combo, const QString& text) const
{
    if (!combo)
        return;
    int i = IndexOfLabel(text);
    if (i < 0)
        i = IndexOfValue(text);
    // Entry indexes equal item indexes only when the box was filled from this list.
    combo->setCurrentIndex(i < combo->count() ? i : -1);
}

void KvOptionList::FillRadioGroup(RadioGroup* group) const
{
    if (!group)
        return;
    group->SetItems(Labels());
}

void KvOptionList::SelectInRadioGroup(RadioGroup* group, const QString& text) const
{
    if (!group)
        return;
    int i = IndexOfLabel(text);
    if (i < 0)
        i = IndexOfValue(text);
    // A -1 from both look-ups passes through unchanged, and an index past the group's count also
    // becomes -1.
    group->SetItemIndex(i < group->Count() ? i : -1);
}
