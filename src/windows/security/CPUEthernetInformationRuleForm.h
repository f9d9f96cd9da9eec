#pragma once

#include "EthernetInformationRuleForm.h"

// Ethernet rules of the CPU interface filtering: the Ethernet rule window with the VLAN,
// MAC addresses, 802.1p, Ethernet type, Permit (deny or permit) and the ports of a CPU
// Ethernet mask, mask IDs 1 to 3, access IDs 1 to 5. Synchronous.
class TCPUEthernetInformationRuleForm : public TEthernetInformationRuleForm {
    Q_OBJECT
public:
    explicit TCPUEthernetInformationRuleForm(QWidget* owner = nullptr);
};
