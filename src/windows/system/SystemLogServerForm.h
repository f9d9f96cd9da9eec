#pragma once

#include "windows/TableForm.h"

// The remote syslog hosts, up to four. Asynchronous without `ready`: a write's read arrives
// after the handler has reset the fields. Add leaves out the optional fields left empty.
class TSystemLogServerForm : public TableForm {
    Q_OBJECT
public:
    explicit TSystemLogServerForm(QWidget* owner = nullptr);

    QLineEdit *Ed_Index, *Ed_IP, *Ed_Port;
    QComboBox *CBox_Facility, *CBox_Severity, *CBox_State, *CBox_RowStatus;

protected:
    void ClearFields() override;
    bool CheckAdd() override;
    bool CheckFields() override;
    void ComposeAdd() override;

private:
    bool CheckPort();
};
