#pragma once

#include "windows/DedicatedForm.h"

#include <array>

// The SSL state, the cipher suites the device offers and its session cache timeout. The
// suites are the high four bits of one byte, carried by a hidden edit as two hexadecimal
// digits and shown as four selectors. Asynchronous.
class TSSLManagementForm : public DedicatedForm {
    Q_OBJECT
public:
    explicit TSSLManagementForm(QWidget* owner = nullptr);

    QComboBox* cbxSSLVersion;
    QLineEdit *edtciphersuites, *edtCacheTimeOut;
    std::array<QComboBox*, 4> cbxciphersuites{};
    QPushButton *btnGet, *btnSet;

    void btnSetClick();

protected:
    // After a read without error: the selectors from the byte's first digit.
    void ReadEnded(KvSNMPRequest2Edits& binding, const KvSNMPError& record) override;
};
