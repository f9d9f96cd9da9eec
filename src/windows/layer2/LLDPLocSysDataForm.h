#pragma once

#include "windows/DedicatedForm.h"

#include <QList>

// The switch's own LLDP identity: chassis ID, name, description and capabilities, shown
// read-only; the capabilities as the names of their bits. Asynchronous.
class TLLDPLocSysDataForm : public DedicatedForm {
    Q_OBJECT
public:
    explicit TLLDPLocSysDataForm(QWidget* owner = nullptr);

    // The fields shown, in the order of the variables.
    QList<QLineEdit*> Shown() const { return m_shown; }

protected:
    // Copies the values read into the fields shown.
    void ReadEnded(KvSNMPRequest2Edits& binding, const KvSNMPError& record) override;

private:
    QList<QLabel*> m_read;
    QList<QLineEdit*> m_shown;
};
