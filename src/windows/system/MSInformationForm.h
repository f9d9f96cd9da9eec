#pragma once

#include "windows/TableForm.h"

class TMSEditForm;

// The member switches of the single-IP cluster, listed read only; added in TMSEditForm and
// deleted from the list, both through the dialog's own binding (one row, the member switch
// ID as instance). Synchronous.
class TMSInformationForm : public TableForm {
    Q_OBJECT
public:
    explicit TMSInformationForm(QWidget* owner = nullptr);

    TMSEditForm* dialog = nullptr;
    QLineEdit *MSIDEdit, *KeyIDEdit, *MS_Password;
    QComboBox* Row_Status;

    void AddClick() override;
    void DeleteClick() override;
    // The dialog's "Set".
    void DialogSetClick();

    KvSNMPRequest2Edits* DialogBinding() const { return Closing() ? nullptr : m_dialogBinding; }

private:
    KvSNMPRequest2Edits* m_dialogBinding = nullptr;
};
