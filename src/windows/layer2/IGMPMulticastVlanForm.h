#pragma once

#include "windows/TableForm.h"

class TIGMPMulticastVLANGroupAddForm;

// The address ranges of the multicast VLANs. Asynchronous without `ready`. Its fields are
// the Add dialog's: Add shows the dialog, which creates a range; Delete destroys the
// selected one.
class TIGMPMulticastVlanForm : public TableForm {
    Q_OBJECT
public:
    explicit TIGMPMulticastVlanForm(QWidget* owner = nullptr);

    TIGMPMulticastVLANGroupAddForm* GroupAddForm;
    QPushButton* btnAdd;

    void RefreshClick() override;
    void AddClick() override;
    void DeleteClick() override;
    // The dialog's Add: the range its fields name, created (createAndGo alone).
    void AddGroup();

protected:
    void RowStateChanged(bool selected) override;

private:
    // Stops a running walk and waits (bounded) until the binding is idle.
    bool StopWalk();
};
