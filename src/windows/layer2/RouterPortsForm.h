#pragma once

#include "windows/TableForm.h"

class QTabWidget;
class TStackingPortUitForm;

// The base of the IGMP and MLD router-port windows: per VLAN the static, dynamic and
// forbidden router ports on three pages. Asynchronous (kind 2). The dynamic ports are
// learned by the switch and never changed here: their grid stays disabled; the static
// and forbidden grids are enabled once a read has ended. Refresh is ignored until then.
// A window passes its table (index, static, dynamic, forbidden port lists) and adds its
// buttons, then LayOut.
class RouterPortsForm : public TableForm {
    Q_OBJECT
public:
    QLabel* stVlanID;
    QTabWidget* PageControl1;
    TStackingPortUitForm *staticGrid, *dynamicGrid, *forbiddenGrid;

    void RefreshClick() override;

protected:
    RouterPortsForm(const UISnmpVar* table, QWidget* owner);

    void ReadEnded(KvSNMPRequest2Edits& binding, const KvSNMPError& record) override;
};
