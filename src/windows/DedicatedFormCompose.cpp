// What a write of a dedicated window leaves out: the steps a window's compose calls
// while Write has the access flags saved.
#include "DedicatedForm.h"

#include "binding/KvSNMPRequest2Edits.h"

#include <QCheckBox>
#include <QComboBox>

void DedicatedForm::Exclude(int variable)
{
    // Does nothing when no write is under way (m_writing null) or the index lies outside the
    // request's variables.
    if (m_writing && variable >= 0 && variable < m_writing->request.Vars.Count())
        m_writing->request.Vars.Entry(variable).Access = Access::Excluded;
}

void DedicatedForm::Include(int variable)
{
    // Bounded by the saved flags, so a variable is only ever put back to the value Write recorded
    // for it.
    if (m_writing && variable >= 0 && std::size_t(variable) < m_savedAccessFlags.size())
        m_writing->request.Vars.Entry(variable).Access = m_savedAccessFlags[std::size_t(variable)];
}

void DedicatedForm::ExcludeUnticked(bool disabledCountsAsUnticked)
{
    for (const Field& f : m_fields) {
        // Only fields of the binding being written that have a check box count; free fields
        // (binding null) never match during a write.
        if (f.binding != m_writing || !f.check)
            continue;
        if (!f.check->isChecked() || (disabledCountsAsUnticked && !f.check->isEnabled()))
            Exclude(f.variable);
    }
}

void DedicatedForm::ExcludeEmpty()
{
    for (const Field& f : m_fields) {
        // Key columns are kept even when empty, and fields with a check box are left to
        // ExcludeUnticked.
        if (f.binding == m_writing && !f.check && !f.key && IsEmpty(f.control))
            Exclude(f.variable);
    }
}

void DedicatedForm::ExcludeAllBut(const QList<int>& kept)
{
    if (!m_writing)
        return;
    // Example: with five variables and kept {1, 3}, variables 0, 2 and 4 are excluded.
    for (int i = 0; i < m_writing->request.Vars.Count(); ++i) {
        if (!kept.contains(i))
            Exclude(i);
    }
}

void DedicatedForm::ExcludeBySelection(const QComboBox* selector, SelectionRules rules)
{
    // Every rule whose label equals the selector's current text applies, so repeated labels add
    // their lists together.
    for (const auto& [label, leftOut] : rules) {
        if (selector->currentText() == QLatin1String(label)) {
            for (int v : leftOut)
                Exclude(v);
        }
    }
}
