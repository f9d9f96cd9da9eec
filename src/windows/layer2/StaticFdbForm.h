#pragma once

#include "windows/TableForm.h"

// The windows of static forwarding entries (static unicast and multicast filters, NLB
// unicast and multicast entries): a table keyed by VLAN and MAC address, or by the MAC
// address alone, with the entry's ports in a grid and a status selector the user never
// sees, read and written asynchronously. A subclass opens its table with OpenFdbTable,
// makes its key edits, HiddenStatus and port grid, its buttons, then LayOut.
//
// What it shares: "Get data not complete" for a write while a read runs, a Refresh that
// waits for the running read, the row count "Samples", the reset that also leaves the
// status selector without selection, and the check of the keys before a write.
class StaticFdbForm : public TableForm {
    Q_OBJECT
public:
    void RefreshClick() override;

protected:
    explicit StaticFdbForm(QWidget* owner = nullptr);

    void OpenFdbTable(const UISnmpVar* table, int indexCount);
    // The status selector, bound and kept off screen.
    QComboBox* HiddenStatus(int variable, const char* name);
    // Every key edit filled (else `emptyMessage`), and the MAC address twelve hexadecimal
    // digits: a shorter or longer one would address another entry than the one typed.
    bool CheckKeys(const QList<QLineEdit*>& keys, QLineEdit* mac, const QString& emptyMessage);
    // The list column of this variable is hidden once the first read has ended, and the
    // others are fitted to what they show.
    void HideColumnAfterFirstRead(int variable) { m_hiddenColumnVariable = variable; }
    // The receive-port index as an edit the user never sees, always "0": entries are made
    // for traffic from any port, so a new entry's instance is VLAN.MAC.0. Its list column
    // is hidden after the first read.
    QLineEdit* AnyReceivePort(int variable, const char* name);
    // Refresh, Add, the edit button when named (Edit, or Set with its caption), Delete, Close.
    void MakeFdbButtons(const char* editName = nullptr, const QString& editCaption = QString());

    void ClearFields() override;
    void ReadEnded(KvSNMPRequest2Edits& binding, const KvSNMPError& record) override;

private:
    QComboBox* m_status = nullptr;
    QLineEdit* m_receivePort = nullptr;
    int m_hiddenColumnVariable = -1;
    bool m_columnsRebuilt = false;
};
