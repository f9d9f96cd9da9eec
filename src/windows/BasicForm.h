#pragma once

#include "TableForm.h"

class TStackingPortUitForm;

// The window base of the packet content rule, CPU IPv6 rule and update files windows: a
// table window that grows by a quarter on screens without 96 pixels per inch and keeps
// the port index list of 64 ports. A subclass makes its stacking port grid with
// CreatePortPanel and checks it with CheckPortSelection; the empty-field checks and the
// clearing operations are those of every dedicated window (CheckNotEmpty,
// CheckNotEmptyIfTicked, ClearControls, UntickControls).
class TBasicForm : public TableForm {
    Q_OBJECT
public:
    // The numbers 0 to 63 joined with commas.
    const QString portIndexList;

protected:
    explicit TBasicForm(QWidget* owner = nullptr);

    // A TStackingPortUitForm of unit "Unit1" with 64 ports in the panel of that name, bound
    // to the port-bitmap variable of the table. When the grid cannot be made the window says
    // "Memory alloc problem!" and closes.
    TStackingPortUitForm* CreatePortPanel(int variable, const char* panelName);
    // At least one of the 64 port check boxes ticked, else "You must choose at least 1 port!".
    bool CheckPortSelection();
};
