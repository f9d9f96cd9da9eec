// The TLV dialogs of the LLDP port configuration windows, opened for a port that sends two
// of its TLVs.
#include "Screenshot.h"

#include "windows/layer2/LLDPDot3PortConfigurationForm.h"

#include <QLineEdit>

namespace {

template <class Dialog>
QImage TlvDialogShot(const char* selection)
{
    QLineEdit tlvs(QString::fromLatin1(selection));
    Dialog dialog(nullptr, &tlvs);
    const QImage client = GrabWindow(dialog);
    return WithCaption(client, dialog.windowTitle());
}

} // namespace

TRX_SCREENSHOT("TLLDPPortConfigurationForm", "TLV dialog of the LLDP port configuration",
               [] { return TlvDialogShot<TLLDPPortConfigurationForm>(" Port Description,System Capabilities"); });
TRX_SCREENSHOT("TLLDPDot3PortConfigurationForm", "TLV dialog of the LLDP dot3 port configuration",
               [] { return TlvDialogShot<TLLDPDot3PortConfigurationForm>(" macPhyConfigStatus,maxFrameSize"); });
