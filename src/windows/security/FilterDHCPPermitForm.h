#pragma once

#include "windows/TableForm.h"

// DHCP server screening: the DHCP servers (by address and client MAC) whose offers the
// ports let through. Rows are added and deleted, never changed. Synchronous.
class TFilterDHCPPermitForm : public TableForm {
    Q_OBJECT
public:
    explicit TFilterDHCPPermitForm(QWidget* owner = nullptr);

    QLineEdit *edtIpAddr, *edtMacAddr;
    QComboBox* ComboStatus;

protected:
    bool CheckAdd() override;
};
