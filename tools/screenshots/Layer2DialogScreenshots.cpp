// The protocol VLAN port window's dialog, as Add leaves it once a port, a group and a VID
// are typed.
#include "Screenshot.h"

#include "windows/layer2/dot1vProtocolPortEdit.h"
#include "windows/layer2/dot1vProtocolPortForm.h"

#include <QComboBox>
#include <QLineEdit>

TRX_SCREENSHOT("Tdot1vProtocolPortEdit", "Add dialog of the protocol VLAN port window", [] {
    Tdot1vProtocolPortForm window;
    Tdot1vProtocolPortEdit& dialog = *window.dialog;
    dialog.setWindowTitle(QStringLiteral("Protocol VLAN Port Add Table"));
    window.edt_baseport->setText(QStringLiteral("3"));
    window.edt_groupid->setText(QStringLiteral("5"));
    window.edt_groupvid->setText(QStringLiteral("20"));
    window.edt_grouppri->setCurrentIndex(window.edt_grouppri->findText(QStringLiteral("-")));
    return WithCaption(GrabWindow(dialog), dialog.windowTitle());
});
