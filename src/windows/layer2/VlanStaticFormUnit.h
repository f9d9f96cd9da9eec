#pragma once

#include "windows/TableForm.h"

class QTabWidget;

// The static VLANs and their member ports. Asynchronous: `ready` guards the buttons and
// the close. Add leaves the forbidden ports out; Set changes a VLAN with one request per
// column, in the order name, egress, forbidden, untagged ports, Row Status.
class TVlanStaticForm : public TableForm {
    Q_OBJECT
public:
    explicit TVlanStaticForm(QWidget* owner = nullptr);

    QLineEdit *ED_VLANID, *ED_VLANName;
    QComboBox* Status;
    QLabel* NextFreeLocalVlanIndex;
    QTabWidget* PageControl1;

    void RefreshClick() override;
    void AddClick() override;
    void EditClick() override;
    void StopClick() override;

protected:
    void ClearFields() override;
};
