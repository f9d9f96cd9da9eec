#pragma once

#include "windows/TableForm.h"

class QTabWidget;
class TStackingPortUitForm;

// The IGMP groups the switch has learned, read-only. Its grids have 32 places, of which
// the TRX-5504L's 28 ports are shown, and can never be ticked.
class TIGMP_SnoopingGroupTableForm : public TableForm {
    Q_OBJECT
public:
    explicit TIGMP_SnoopingGroupTableForm(QWidget* owner = nullptr);

    QLabel *stVlanID, *stSourceAddress, *stGroupAddress;
    QLineEdit *InputUpTime, *InputExpiryTime, *txtReportCount;
    QTabWidget* PageControl1;
};
