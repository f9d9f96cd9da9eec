#pragma once

#include "windows/TableForm.h"

class Tdot1vProtocolPortEdit;

// The protocol VLAN groups of the ports, with the vendor's priority of each. Asynchronous.
// Add and Edit go through the dialog: a new row is created with its priority first
// (createAndGo), then given its VID; Edit writes the VID and the priority; Delete destroys
// the selected row.
class Tdot1vProtocolPortForm : public TableForm {
    Q_OBJECT
public:
    explicit Tdot1vProtocolPortForm(QWidget* owner = nullptr);

    Tdot1vProtocolPortEdit* dialog;
    QLineEdit *edt_baseport, *edt_groupid, *edt_groupvid;
    QComboBox *edt_grouppri, *state;
    QPushButton *btn_Get, *Btn_Add, *Btu_Edit, *Btn_Delete, *Btn_Close;
    // 0 while adding, 1 while editing.
    int mode = 0;

    void AddClick() override;
    void EditClick() override;
    void DeleteClick() override;
    // The dialog's Set.
    void DialogSetClick();

private:
    // Stops a running walk and waits (bounded) until the binding is idle.
    bool StopWalk();
};
