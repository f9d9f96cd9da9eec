#include "DeviceActions.h"

#include "MainFormUnit.h"
#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "platform/InstallLayout.h"
#include "platform/Paths.h"
#include "snmp/KvSNMPRequest.h"

#include <QDir>
#include <QFileInfo>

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
    return HelpFilePathFor(ExecutableDir());
}

QString HelpFilePathFor(const QString& executableDir)
{
    // Beside the executable in the build tree (and where a host copies it), in the data
    // folder of an installation.
    const QString file = QStringLiteral("TRX-5500-04L 1-2 20100115.hlp");
    const auto hasPages = [&](const QString& dir) {
        return QFileInfo::exists(dir + file) || QFileInfo::exists(dir + HelpFileName());
    };
    const QString installed =
        QDir::cleanPath(executableDir + InstallLayout::DataDirFromBin() + QStringLiteral("help")) + QLatin1Char('/');
    if (!hasPages(executableDir) && hasPages(installed))
        return installed + file;
    return executableDir + file;
}

void Help2Click(TMainForm& main)
{
    ShowHelpContents(HelpFilePath(), &main);
}
