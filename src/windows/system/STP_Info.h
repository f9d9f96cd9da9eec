#pragma once

#include "windows/DedicatedForm.h"

class ListView;

// The spanning tree version and bridge timers. Under MSTP Hello Time is not the device's
// to keep: the field is off and the group is written without it (through the one-row
// list). A version change while the protocol runs is covered by the progress window.
//
// The program-wide record of the version is the main window's ST_Version, which the window
// reads and writes; opened without the main window it keeps a record of its own.
class TSTP_Info : public DedicatedForm {
    Q_OBJECT
public:
    explicit TSTP_Info(QWidget* owner = nullptr);

    QComboBox* Combo_STPVersion = nullptr;
    QLineEdit *ET_AgingTime, *ET_HelloTime, *ET_ForwardDelay, *ET_Priority, *ED_TxHoldCount;
    QComboBox* Combo_BPDU = nullptr;
    QLabel* lbMSTPState = nullptr;
    ListView* ListView1 = nullptr;

    QLabel* ST_Version() const;

    void Combo_STPVersionChange();
    void BT_GetClick();
    void BT_SetClick();

protected:
    void FormShow() override;
    void ShowError(const QString& message) override;

private:
    bool Mstp() const;
    void SwitchHelloTime(bool on);
    // A check message in status panel 0; false.
    bool Status(const QString& message);
    bool WriteWithoutHelloTime();

    KvSNMPRequest2Edits* m_list = nullptr;
    KvSNMPRequest2Edits* m_state = nullptr;
    KvSNMPRequest2Edits* m_settings = nullptr;
    QLabel* m_ownVersion = nullptr;
};
