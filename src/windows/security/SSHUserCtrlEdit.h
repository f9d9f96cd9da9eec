#pragma once

#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

// The edit window of one SSH user. Its fields belong to the user list's binding, which
// fills them from the selected row; Set hands the write back to the list window, then
// the window closes. Only host-based authentication uses the host name and address.
class TSSHUserCtrlEdit : public QDialog {
    Q_OBJECT
public:
    explicit TSSHUserCtrlEdit(QWidget* owner = nullptr);

    QLineEdit* edtUserName;
    QComboBox* cbbAuthMode;
    QLineEdit *edtHostName, *edtHostIPAddr;
    QPushButton *btnSet, *btnClose;

    // What Set writes: given by the list window.
    std::function<void()> onSet;

    // "hostbased" (the first mode) turns the host fields on, the other modes off.
    void cbbAuthModeChange();
    void btnSetClick();
};
