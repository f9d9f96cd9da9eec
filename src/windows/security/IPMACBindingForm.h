#pragma once

#include "windows/TableForm.h"

#include <functional>

// IP-MAC bindings: an IP address bound to a MAC address on a set of ports. The binding's
// mode has no field (Edit sends it back as read); its ACL status is the device's and is
// never written. Nothing but Close acts while the table is read. Synchronous.
class TIPMACBindingForm : public TableForm {
    Q_OBJECT
public:
    explicit TIPMACBindingForm(QWidget* owner = nullptr);

    QLineEdit *edtIpAddr, *edtMacAddr;
    QComboBox *cbxActive, *ComboStatus;

    void RefreshClick() override;
    void AddClick() override;
    void EditClick() override;
    void DeleteClick() override;

protected:
    void StartValues() override;
    void RowStateChanged(bool selected) override;
    bool CheckFields() override;

private:
    bool Busy() const;
    // A write; after a failure the table is read again when asked, and the error stays
    // in the status line.
    void WriteBinding(const std::function<void()>& compose, bool refreshAfterError);
};
