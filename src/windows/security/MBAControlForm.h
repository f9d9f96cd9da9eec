#pragma once

#include "windows/DedicatedForm.h"

// MAC-based access: its state, method and local password, and the guest VLAN that hosts
// which fail it join, with its member ports. Four scalar lists: the settings, the guest
// VLAN, its delete action and the guest VLAN name as the device holds it. A guest VLAN
// that has a name keeps it until deleted. The password is a secret: never echoed.
// Synchronous, 3 s time-out.
class TMBAControlForm : public DedicatedForm {
    Q_OBJECT
public:
    explicit TMBAControlForm(QWidget* owner = nullptr);

    QComboBox *Cbox_State, *Cbox_Method;
    QLineEdit *edtPassWord, *edtName;
    QComboBox *Cbox_ClearAllAction, *cbxDel;
    QLineEdit* Edit1;   // the guest VLAN name as read

    void SetBtnClick();
    void DelBtnClick();

protected:
    void FormShow() override;
    void Refresh() override;

private:
    // Reads the lists in order; a list still busy ends the round.
    void ReadInOrder(const QList<KvSNMPRequest2Edits*>& lists);

    KvSNMPRequest2Edits *m_settings, *m_guestVlan, *m_delete, *m_currentName;
};
