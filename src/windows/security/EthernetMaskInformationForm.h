#pragma once

#include "windows/TableForm.h"

// Ethernet masks (access profiles of Ethernet rules): created and destroyed, never changed
// (its Set button is not shown). Synchronous.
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
    QLineEdit* edt_vlanmask;
    QComboBox* RowStatusComBo;

protected:
    void StartValues() override;
    bool CheckFields() override;
    void ComposeFields() override;
};
