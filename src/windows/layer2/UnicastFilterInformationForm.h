#pragma once

#include "StaticFdbForm.h"

class QGroupBox;

// VLAN > 802.1Q > Static Filtering > Unicast Information: the bridge's static unicast
// entries, each a VLAN and a MAC address allowed to go to one port (or to none: dropped).
// Entries are made for any receive port (0); Delete sets the entry invalid. Delete stays
// enabled without a selection and then says which entry it needs.
class TUnicastFilterInformationForm : public StaticFdbForm {
    Q_OBJECT
public:
    explicit TUnicastFilterInformationForm(QWidget* owner = nullptr);

    QLineEdit *ED_UnicastVID, *UnicastAddress, *ReceiveEdit;
    QComboBox* UStatus;
    QGroupBox* GroupBox1;

    void DeleteClick() override;

protected:
    void RowStateChanged(bool selected) override;
    bool CheckAdd() override;
};
