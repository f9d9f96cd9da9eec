#pragma once

#include "windows/TableForm.h"

// The VLAN settings of each port. Asynchronous without `ready`: Refresh and Set refuse
// while the binding is busy; Set keeps the edited port selected once the table is read
// again.
class TVLanPortInfomationForm : public TableForm {
    Q_OBJECT
public:
    explicit TVLanPortInfomationForm(QWidget* owner = nullptr);

    QLineEdit* PortVLanID;
    QComboBox *AcceptableFrameTypes, *IngressFiltering, *GvrpStatus;

    void RefreshClick() override;
    void EditClick() override;

protected:
    void ReadEnded(KvSNMPRequest2Edits& binding, const KvSNMPError& record) override;

private:
    bool Busy();
    // The port to select again once the table has been read after a Set.
    QString m_reselect;
};
