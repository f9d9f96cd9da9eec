#pragma once

#include "windows/TableForm.h"

#include <array>

// The base of the login and enable method list windows: a list name and four methods,
// each a type and the server group that only the type "server-group" uses. The device
// tries the methods in order and stops at "local" ("local-enable") or "none", so methods
// after those are never tried: the window asks before writing them, and leaves them out
// when the user keeps them. Synchronous. A subclass names its controls and messages.
class AacMethodListForm : public TableForm {
    Q_OBJECT
public:
    static constexpr int kMethods = 4;

    QLineEdit* nameEdit = nullptr;
    std::array<QComboBox*, kMethods> typeSelectors{};
    std::array<QLineEdit*, kMethods> serverGroupEdits{};
    QComboBox* RowComboBox = nullptr;

protected:
    struct Names {
        const char* name;
        std::array<const char*, kMethods> types;
        std::array<const char*, kMethods> serverGroups;
        QString nameMissing;   // "... Name must be set."
        QString duplicate;
    };
    AacMethodListForm(QWidget* owner, const UISnmpVar* table, const Names& names);

    void StartValues() override;
    void RowStateChanged(bool selected) override;
    bool CheckAdd() override;
    bool CheckEdit() override;
    void ComposeAdd() override;
    void ComposeEdit() override;

private:
    // A type's server group is on for "server-group" only; emptied unless it keeps a
    // selected row's name.
    void TypeChange(int method, bool keepName);
    bool Unset(int method) const;
    // False when methods follow a "local" or "none" and the user goes back to change them;
    // otherwise sets which methods the write carries.
    bool ConfirmMethods();
    void ComposeMethods();

    QString m_nameMissing;
    int m_methodsWritten = kMethods;
};
