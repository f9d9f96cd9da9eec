#pragma once

#include "StackPort.h"
#include "windows/DedicatedForm.h"

// Port mirroring: the ports whose received and sent frames are copied, the port they are
// copied to, and whether mirroring is on. Synchronous.
class TPortMirrorForm : public DedicatedForm {
    Q_OBJECT
public:
    explicit TPortMirrorForm(QWidget* owner = nullptr);

    QLineEdit *UnitEdit, *PortEdit;
    QCheckBox* CK_Status;
    const QList<StackPort::UnitInformation> UnitInformationMirrorList;

    void BT_RefreshClick();
    // Three writes: everything, then the received ports alone, then the sent ports alone.
    void BT_SetClick();
};
