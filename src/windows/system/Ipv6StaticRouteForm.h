#pragma once

#include "windows/TableForm.h"

class TIpv6StaticRouteEditForm;

// The IPv6 static routes: created in TIpv6StaticRouteEditForm ("Add", "Add Default"),
// destroyed from the list, never changed. Synchronous.
class TIpv6StaticRouteForm : public TableForm {
    Q_OBJECT
public:
    explicit TIpv6StaticRouteForm(QWidget* owner = nullptr);

    TIpv6StaticRouteEditForm* dialog = nullptr;
    QLineEdit *edtDst, *edtPrefix, *edtInterface, *edtNextHop, *edtMetric, *edtProtocol;
    QComboBox* cbxStatus;

    void AddClick() override;
    void AddDefaultClick();
    void DeleteClick() override;
    // The dialog's "Set".
    void DialogSetClick();

private:
    void ShowDialog(int mode, const QString& caption);
};
