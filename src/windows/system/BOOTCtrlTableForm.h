#pragma once

#include "windows/TableForm.h"

class TNewBootpCtrlForm;

// The DHCP servers each interface relays requests to. The window lists and deletes them;
// its dialog TNewBootpCtrlForm takes a new server, whose two key edits are bound to the
// window's binding (a list click fills them). Asynchronous.
class TBOOTCtrlTableForm : public TableForm {
    Q_OBJECT
public:
    explicit TBOOTCtrlTableForm(QWidget* owner = nullptr);

    TNewBootpCtrlForm* NewBootpCtrlForm = nullptr;
    // Row Status, never shown.
    QComboBox* ComboBox1 = nullptr;

    void AddClick() override;
    // The dialog's write: one set request that creates the row its edits name.
    bool AddServer();

protected:
    void RowStateChanged(bool selected) override;
};
