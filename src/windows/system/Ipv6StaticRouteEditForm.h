#pragma once

#include "windows/FieldDialog.h"

class QLineEdit;

// The IPv6 static route window's dialog: a route to a destination (mode 1) or the default
// route (mode 2), created with its next hop and an optional metric.
class TIpv6StaticRouteEditForm : public FieldDialog {
    Q_OBJECT
public:
    explicit TIpv6StaticRouteEditForm(DedicatedForm* form);

    int mode = 1;

protected:
    void Activate() override;
    bool CheckAction() override;

private:
    bool CheckIpv6Address(QLineEdit* edit);
};
