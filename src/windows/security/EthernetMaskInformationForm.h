#pragma once

#include "windows/TableForm.h"

// Ethernet masks (access profiles of Ethernet rules): created and destroyed, never changed
// (its Set button is not shown). Synchronous. The CPU filtering Ethernet mask window is
// this window on its own table.
class TEthernetMaskInformationForm : public TableForm {
    Q_OBJECT
public:
    explicit TEthernetMaskInformationForm(QWidget* owner = nullptr);

    QLineEdit* IDEdit;
    QComboBox* UseVLanComBo;
    QComboBox* MacMaskStateComBo;
    QLineEdit* MacAddMaskSourceEdit;
    QLineEdit* MacMaskDstEdit;
    QComboBox* Use8021pComBo;
    QComboBox* UseEthTypeCombo;
    QLineEdit* edt_vlanmask = nullptr;
    QComboBox* RowStatusComBo;

protected:
    // The same window over another mask table of the same columns, with or without the
    // VLAN mask column before the Row Status.
    TEthernetMaskInformationForm(QWidget* owner, const UISnmpVar* table, const QString& idFormat, bool vlanMask);

    void StartValues() override;
    bool CheckFields() override;
    void ComposeFields() override;
};
