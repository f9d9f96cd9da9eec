#pragma once

#include "windows/FieldDialog.h"

// The member switch window's dialog ("MS Add"): a new member switch, created with its
// candidate ID and password through the dialog's own single-row binding.
class TMSEditForm : public FieldDialog {
    Q_OBJECT
public:
    explicit TMSEditForm(DedicatedForm* form);

    // "add".
    QString mode;

protected:
    void Activate() override;
    bool CheckAction() override;
};
