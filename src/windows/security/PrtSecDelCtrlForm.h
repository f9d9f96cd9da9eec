#pragma once

#include "windows/DedicatedForm.h"

#include <memory>
#include <utility>

// Deletes one address that port security has locked: a VLAN name, a port and a MAC
// address, and "start". The device numbers ports across the stack, (unit - 1) x 64 +
// port; the user types the port within the unit and the window keeps the stack's units
// (one, the TRX-5504L) to check it. Synchronous.
class TPrtSecDelCtrlForm : public DedicatedForm {
    Q_OBJECT
public:
    explicit TPrtSecDelCtrlForm(QWidget* owner = nullptr);
    ~TPrtSecDelCtrlForm() override;

    QLineEdit *edtVlan, *edtPort, *edtMac, *UnitEdit, *PortEdit;
    QComboBox* cbxOper;

    void btnSetClick();

    // A stack-wide port number as unit and port within the unit; 0 is unit 0, port 0.
    static std::pair<int, int> SplitPort(int globalPort);
    // The port count of a unit from the unit list; -1 for a unit outside 1..64 or not in it.
    int UnitPortCount(int unit) const;

    // A record of the unit list: a singly linked list of the stack's units.
    struct SecurityEreaseLockUnitInfo {
        int unit = 0;
        int portCount = 0;
        QString model;
        std::unique_ptr<SecurityEreaseLockUnitInfo> next;
    };

protected:
    void Refresh() override;

private:
    void SplitReadPort();
    std::unique_ptr<SecurityEreaseLockUnitInfo> m_units;   // SecurityEreaseLockUnitInfoList
};
