#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <vector>

class QComboBox;
class RadioGroup;

// How an option list stores and matches its values.
enum OptionKind { okNumeric = 1, okText = 2, okPrefix = 3 };

// Static initialiser rows; a table ends with a row whose label is null.
struct OptionRow {
    std::intptr_t value;
    const char* label;
};
struct OptionTextRow {
    const char* value;
    const char* label;
};

// Translates between the raw value of an enumerated object and the label users see.
// Entries keep the order of the initialiser rows; indexes are positions in that order
// and equal the item indexes of a combo box or radio group filled from the list.
class KvOptionList {
public:
    struct OptionEntry {
        std::intptr_t number = 0;  // okNumeric
        QString value;             // okText, okPrefix
        QString label;
    };

    explicit KvOptionList(const OptionRow* table, OptionKind kind = okNumeric, bool caseSensitive = false);
    KvOptionList(const OptionTextRow* table, OptionKind kind, bool caseSensitive = false);
    // Numeric list written inline: KvOptionList list{{2, "disabled"}, {3, "enabled"}}.
    KvOptionList(std::initializer_list<OptionRow> rows);

    void AddEntries(const OptionRow* table);
    void AddEntries(const OptionTextRow* table);
    static int CountEntries(const OptionRow* table);
    static int CountEntries(const OptionTextRow* table);

    OptionKind Kind() const { return m_kind; }
    bool CaseSensitive() const { return m_caseSensitive; }
    int Count() const { return int(m_entries.size()); }
    const OptionEntry& Entry(int index) const { return m_entries[std::size_t(index)]; }
    // The entry's value as text (decimal for okNumeric).
    QString ValueText(int index) const;
    QStringList Labels() const;

    int IndexOfLabel(const QString& text) const;
    int IndexOfValue(const QString& text) const;
    QString ValueToLabel(const QString& value) const;
    QString LabelToValue(const QString& label) const;

    void FillComboBox(QComboBox* combo) const;
    void SelectInComboBox(QComboBox* combo, const QString& text) const;
    void FillRadioGroup(RadioGroup* group) const;
    void SelectInRadioGroup(RadioGroup* group, const QString& text) const;

private:
    OptionKind m_kind;
    bool m_caseSensitive;
    std::vector<OptionEntry> m_entries;
};
