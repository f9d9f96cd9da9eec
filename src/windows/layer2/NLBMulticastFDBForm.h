#pragma once

#include "StaticFdbForm.h"

class QGroupBox;

// Layer 2 > NLB > Multicast FDB Settings: the forwarding entries of load-balanced clusters
// that share a multicast MAC address, keyed by VLAN and MAC address, with their egress
// ports. RowStatus rows: Add creates (createAndGo), Set changes the ports, Delete destroys.
class TNLBMulticastFDBForm : public StaticFdbForm {
    Q_OBJECT
public:
    explicit TNLBMulticastFDBForm(QWidget* owner = nullptr);

    QLineEdit *ED_MulticastVID, *MulticastAddress;
    QComboBox* UStatus;
    QGroupBox* GroupBox1;

protected:
    bool CheckAdd() override;
};
