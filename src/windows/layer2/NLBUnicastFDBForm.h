#pragma once

#include "StaticFdbForm.h"

class QGroupBox;

// Layer 2 > NLB > Unicast FDB Settings: the forwarding entries of load-balanced clusters
// that share a unicast MAC address, keyed by the MAC address alone, with their egress
// ports. RowStatus rows: Add creates (createAndGo), Set changes the ports, Delete destroys.
class TNLBUnicastFDBForm : public StaticFdbForm {
    Q_OBJECT
public:
    explicit TNLBUnicastFDBForm(QWidget* owner = nullptr);

    QLineEdit* UnicastAddress;
    QComboBox* UStatus;
    QGroupBox* GroupBox1;

protected:
    bool CheckAdd() override;
};
