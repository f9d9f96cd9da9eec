#pragma once

#include "EthernetMaskInformationForm.h"

// Ethernet masks of the CPU interface filtering: the Ethernet mask window on the CPU mask
// table, profile IDs 1 to 3, no VLAN mask; a new mask starts on "createAndGo".
class TCPUEthernetInformationForm : public TEthernetMaskInformationForm {
    Q_OBJECT
public:
    explicit TCPUEthernetInformationForm(QWidget* owner = nullptr);

protected:
    void StartValues() override;
};
