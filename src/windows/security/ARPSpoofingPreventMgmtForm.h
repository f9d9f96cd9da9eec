#pragma once

#include "windows/TableForm.h"

// Gateways that ARP spoofing prevention protects: a gateway's IP and MAC address and the
// ports on which ARP replies must match them. Rows are added and deleted, never changed;
// a row without ports is created without them. Synchronous.
class TARPSpoofingPreventMgmtForm : public TableForm {
    Q_OBJECT
public:
    explicit TARPSpoofingPreventMgmtForm(QWidget* owner = nullptr);

    QLineEdit *edtIpAddr, *edtMacAddr;
    QComboBox* ComboStatus;

    // Which message a refused gateway address gets: a dot followed by no digit has one of
    // its own.
    static QString InvalidIpMessage(const QString& text);

protected:
    bool CheckAdd() override;
    void ComposeAdd() override;
};
