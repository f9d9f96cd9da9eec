#pragma once

#include "windows/DedicatedForm.h"

// The 802.1X guest VLAN: its name and ports, the name as the device holds it, and the
// action that deletes it. Typing another name replaces the guest VLAN. Synchronous, 3 s
// time-out.
class TGuestVlanForm : public DedicatedForm {
    Q_OBJECT
public:
    explicit TGuestVlanForm(QWidget* owner = nullptr);

    QLineEdit* edtName;
    QLineEdit* Edit1;   // the guest VLAN name as read
    QComboBox* cbxDel;

    void SetBtnClick();
    void DelBtnClick();

protected:
    void FormShow() override;
    void Refresh() override;

private:
    KvSNMPRequest2Edits *m_settings, *m_currentName, *m_delete;
};
