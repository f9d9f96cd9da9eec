#pragma once

#include "StackPort.h"
#include "windows/TableForm.h"

class QTabWidget;

// Trunk groups: a master port and two to eight member ports each. Synchronous, with a
// request time-out of 3 s. The master port is entered as a port of its unit; the hidden
// ED_MasterPort holds the device's number for it.
class TPortTrunkForm : public TableForm {
    Q_OBJECT
public:
    explicit TPortTrunkForm(QWidget* owner = nullptr);

    QLineEdit *ED_Index, *ED_MasterPort, *UnitEdit, *PortEdit;
    QComboBox *Combo_Type, *Combo_State;
    QLabel* ST_FloodingPort;
    QTabWidget* PageControl1;
    const QList<StackPort::UnitInformation> UnitInformationTrunkList;

    void DeleteClick() override;

protected:
    void ClearFields() override;
    void RowStateChanged(bool selected) override;
    bool CheckAdd() override;
    bool CheckEdit() override;

private:
    // The master port of UnitEdit and PortEdit ("set valid master port" otherwise), put
    // into ED_MasterPort once its member box is ticked.
    bool CheckMasterPort(const QString& emptyMessage, int& master);
    bool CheckMasterTicked(int master);
    // Two to eight members; a ninth ticked box is unticked.
    bool CheckMembers();
    bool MasterPortListed(int master) const;
};
