#pragma once

#include "windows/TableForm.h"

// The base of the LLDP table windows: after its first read the window widens (never
// narrows) until its list shows every column, within reason for the screen: LLDP rows
// are wide (names of bits, descriptions of neighbours).
class LldpTableForm : public TableForm {
    Q_OBJECT
protected:
    explicit LldpTableForm(QWidget* owner) : TableForm(owner) {}

    void ReadEnded(KvSNMPRequest2Edits& binding, const KvSNMPError& record) override;

private:
    bool m_widened = false;
};
