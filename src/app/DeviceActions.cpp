#include "DeviceActions.h"

#include "MainFormUnit.h"
#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "platform/Paths.h"
#include "snmp/KvSNMPRequest.h"

namespace {

constexpr int kRebootTimeout = 500;  // hundredths of a second
const char* const kWarmStart = "3";

} // namespace

void Reboot1Click(TMainForm& main)
{
    KvSNMPRequest request;
    request.Vars.AddEntry(QStringLiteral(TRX_VENDOR_ARC ".12.1.2.3"), QString(), Syntax::Integer, Access::ReadWrite);
    request.Vars.Entry(0).Value = QString::fromLatin1(kWarmStart);
    if (MessageBox(&main, QStringLiteral("Are you sure to reboot the device?"), QStringLiteral("Reboot"),
                   DialogButtons::YesNo, DialogKind::Confirmation)
        != DialogButton::Yes)
        return;
    request.Timeout = kRebootTimeout;
    try {
        request.Write();
    } catch (...) {
        // A device that restarts at once never answers; nothing is reported.
    }
}

QString HelpFilePath()
{
    return ExecutableDir() + QStringLiteral("TRX-5500-04L 1-2 20100115.hlp");
}

void Help2Click(TMainForm& main)
{
    ShowHelpContents(HelpFilePath(), &main);
}
